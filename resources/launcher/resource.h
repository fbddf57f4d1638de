/// The launcher's resources. The host finds the menu, the toolbar and the bitmaps through the library's exports.
#pragma once

#define ID_EDITOR 1

#define IDR_MENU 4000
/// The toolbar, and the string with its title.
#define IDR_TOOLBAR 4011

#define IDS_NO_DOCUMENT 7030

// A command's bitmap is the base of its size plus the command.
#define IDB_BASE_16 1000
#define IDB_BASE_24 2000
#define IDB_BASE_32 3000
#define IDB_BASE_48 4000
#define IDB_EDITOR_16 1001
#define IDB_EDITOR_24 2001
#define IDB_EDITOR_32 3001
#define IDB_EDITOR_48 4001
