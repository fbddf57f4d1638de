#pragma once

#include <windows.h>

#include "platform/framework/text.h"

#include <optional>

/// A popup menu and its owner. Texts are shown as they stand: '&' makes no mnemonic.
class CMenu {
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() { DestroyMenu(); }

    bool CreatePopupMenu();
    void DestroyMenu();

    bool AppendItem(UINT id, const CString& text, ULONG_PTR data = 0);
    /// On success this menu takes the submenu over.
    bool AppendPopup(CMenu& submenu, const CString& text);

    // Commands are looked for in the submenus too.
    std::optional<CString> GetItemText(UINT id) const;
    std::optional<ULONG_PTR> GetItemData(UINT id) const;

    /// Shows the menu, left-aligned at a point of the screen. The choice is posted to `owner` as WM_COMMAND.
    void TrackPopupMenu(POINT point, HWND owner) const;

private:
    HMENU m_menu = nullptr;
};
