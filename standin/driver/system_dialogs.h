#pragma once

#include "standin/driver/window.h"

/// The windows that belong to Windows itself. Each step first waits for its window.
namespace driver {

/// Presses a button (IDOK, IDYES, ...) of a message box and gives the box's text.
std::wstring AnswerMessageBox(int button = IDOK);

/// Enters full paths into an open-file dialog and confirms. Several files have to lie in one folder.
void ChooseFiles(const Texts& paths);
/// Gives the folder that the dialog was showing.
std::wstring CancelFileDialog();

void ChooseFolder(const std::wstring& path);
/// Gives the title above the browser's tree.
std::wstring CancelFolderBrowser();

/// Whether a popup menu is open now.
bool IsMenuOpen();
/// The texts of the open popup menu, or of the submenu at `path`.
Texts MenuItems(const Texts& path = {});
/// Walks to an item of the open popup menu with the keyboard and chooses it.
void PickMenuItem(const Texts& path);
void CancelMenu();

} // namespace driver
