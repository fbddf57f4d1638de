#pragma once

#include <windows.h>

#include "platform/framework/text.h"

#include <optional>
#include <vector>

/// What the libraries ask of the Windows shell.
namespace ui {

// Open-file dialogs for files that exist. `filter` is pairs of a title and a mask, each ended by '|': "Texts|*.txt|".
std::optional<CString> AskForFile(HWND owner, const CString& filter, const CString& initialFolder);
/// Full paths in the dialog's order; none when it was cancelled. `bufferLength` characters hold all the names.
std::vector<CString> AskForFiles(HWND owner, const CString& filter, const CString& initialFolder, size_t bufferLength);

/// The folder browser. Nothing when it was cancelled; an empty text when the chosen item has no path.
std::optional<CString> AskForFolder(HWND owner, const CString& title);

/// The shell's "open". Empty parameters and an empty working folder mean none. False when it failed.
bool ShellOpen(HWND owner, const CString& file, const CString& parameters = {}, const CString& workingFolder = {},
               int show = SW_SHOWNORMAL);

} // namespace ui
