#pragma once

#include "platform/framework/text.h"

/// The library's help file, in the application folder.
CString GetHelpFile();

/// Asks the system's help viewer to show a topic of a help file.
void OpenHelpTopic(const CString& helpFile, const CString& topic);
