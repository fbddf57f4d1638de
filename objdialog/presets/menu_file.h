#pragma once

#include "objmodel/text/string_tree.h"

class CTextFile;

/// The file of preset-value menus, written by hand:
///
///     MENU 3 'Title
///     BEGIN
///         MENUITEM "shown|inserted"
///         POPUP "Submenu"
///         BEGIN
///             MENUITEM "shown and inserted"
///         END
///     END
///
/// Keywords are recognised at the start of a trimmed line; every other line is skipped.

/// Reads one menu into the children of `root`; a file without that menu gives none, and true.
/// False when the file does not open, a block is not closed, or submenus nest beyond all reason.
bool ReadMenuFile(const CString& path, cStringTree& root, int menuNumber);

/// The same from an open text.
bool ReadMenu(CTextFile& file, cStringTree& root, int menuNumber);
