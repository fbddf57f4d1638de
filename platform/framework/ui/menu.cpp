#include "platform/framework/ui/menu.h"

#include <string>
#include <utility>

namespace {

std::wstring EscapeAmpersands(std::wstring_view text)
{
    std::wstring escaped;
    for (const wchar_t c : text)
        escaped.append(c == L'&' ? 2 : 1, c);
    return escaped;
}

std::wstring UnescapeAmpersands(std::wstring_view escaped)
{
    std::wstring text;
    for (size_t i = 0; i < escaped.size(); i += escaped[i] == L'&' ? 2 : 1)
        text += escaped[i];
    return text;
}

MENUITEMINFOW Fields(UINT mask)
{
    MENUITEMINFOW fields{};
    fields.cbSize = sizeof fields;
    fields.fMask = mask;
    return fields;
}

bool Append(HMENU menu, MENUITEMINFOW fields, std::wstring_view text)
{
    std::wstring escaped = EscapeAmpersands(text);
    fields.fMask |= MIIM_STRING;
    fields.dwTypeData = escaped.data();
    return ::InsertMenuItemW(menu, ::GetMenuItemCount(menu), /*byPosition=*/TRUE, &fields);
}

} // namespace

bool CMenu::CreatePopupMenu()
{
    DestroyMenu();
    m_menu = ::CreatePopupMenu();
    return m_menu != nullptr;
}

void CMenu::DestroyMenu()
{
    if (m_menu)
        ::DestroyMenu(std::exchange(m_menu, nullptr));
}

bool CMenu::AppendItem(UINT id, const CString& text, ULONG_PTR data)
{
    MENUITEMINFOW fields = Fields(MIIM_ID | MIIM_DATA);
    fields.wID = id;
    fields.dwItemData = data;
    return Append(m_menu, fields, text);
}

bool CMenu::AppendPopup(CMenu& submenu, const CString& text)
{
    MENUITEMINFOW fields = Fields(MIIM_SUBMENU);
    fields.hSubMenu = submenu.m_menu;
    if (!Append(m_menu, fields, text))
        return false;
    submenu.m_menu = nullptr;
    return true;
}

std::optional<CString> CMenu::GetItemText(UINT id) const
{
    MENUITEMINFOW fields = Fields(MIIM_STRING);
    if (!::GetMenuItemInfoW(m_menu, id, /*byPosition=*/FALSE, &fields))
        return std::nullopt;
    std::wstring escaped(++fields.cch, L'\0');
    fields.dwTypeData = escaped.data();
    ::GetMenuItemInfoW(m_menu, id, /*byPosition=*/FALSE, &fields);
    return CString(UnescapeAmpersands(escaped.c_str()));
}

std::optional<ULONG_PTR> CMenu::GetItemData(UINT id) const
{
    MENUITEMINFOW fields = Fields(MIIM_DATA);
    if (!::GetMenuItemInfoW(m_menu, id, /*byPosition=*/FALSE, &fields))
        return std::nullopt;
    return fields.dwItemData;
}

void CMenu::TrackPopupMenu(POINT point, HWND owner) const
{
    // WM_COMMAND has only 16 bits for an identifier, so the choice is fetched and posted whole.
    const UINT id = ::TrackPopupMenu(m_menu, TPM_LEFTALIGN | TPM_RETURNCMD, point.x, point.y, 0, owner, nullptr);
    if (id != 0)
        ::PostMessageW(owner, WM_COMMAND, id, 0);
}
