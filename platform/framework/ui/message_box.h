#pragma once

#include <windows.h>

#include "platform/framework/text.h"

namespace ui {

/// A message box over the thread's active window, with the application's name (or else the module's) as its caption.
/// Without an icon in `type`, a question gets the question mark and anything else the exclamation mark.
/// Gives the button pressed.
int ShowMessage(const CString& text, UINT type = MB_OK);

/// Tells the user of the exception being handled. Call it only inside a catch block.
void ReportCurrentException() noexcept;

} // namespace ui
