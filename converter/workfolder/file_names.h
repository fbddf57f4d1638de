#pragma once

#include "platform/framework/text.h"

/// Spells out the characters that a file name cannot hold; a bar becomes '~' unless it is to be kept.
CString EscapeFileName(CString text, bool keepBars = false);

/// The name, without any folder, under which the model at this path is copied into the work folder; empty for an
/// empty path.
CString MakeModelCopyName(const CString& modelPath);
