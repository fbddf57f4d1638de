#include "standin/tour/user.h"

#include "standin/driver/play.h"

using standin::Point;

namespace tour {

namespace {

int FindItem(HMENU menu, const std::wstring& wanted)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t buffer[256] = {};
        GetMenuStringW(menu, position, buffer, std::size(buffer), MF_BYPOSITION);
        std::wstring text = buffer;
        std::erase(text, L'&');
        if (text.substr(0, text.find(L'\t')) == wanted)
            return position;
    }
    throw driver::Failure(L"no menu item \"" + wanted + L'"');
}

} // namespace

void User::ChooseMenu(const std::wstring& menu, const std::wstring& item) const
{
    const HMENU bar = GetMenu(m_host.GetSafeHwnd());
    const HMENU popup = GetSubMenu(bar, FindItem(bar, menu));
    const int position = FindItem(popup, item);
    if (!Frame().IsEnabled() || (GetMenuState(popup, position, MF_BYPOSITION) & MF_GRAYED))
        throw driver::Failure(L"the menu item \"" + item + L"\" is disabled");
    m_host.Post(WM_COMMAND, GetMenuItemID(popup, position));
    driver::Settle();
}

void User::PressKey(UINT virtualKey) const
{
    driver::Window(m_host.Sheet().GetSafeHwnd()).PressKey(virtualKey);
}

void User::Mouse(UINT message, WPARAM keys, Point point) const
{
    const standin::SheetView& sheet = m_host.Sheet();
    const POINT pixel = sheet.GetViewport().PixelOf(point);
    const RECT visible = sheet.GetClientRect();
    if (!Frame().IsEnabled() || !PtInRect(&visible, pixel))
        throw driver::Failure(L"the mouse cannot reach " + std::to_wstring(point.x) + L", " + std::to_wstring(point.y));
    sheet.Post(message, keys, MAKELPARAM(pixel.x, pixel.y));
    driver::Settle();
}

void User::MoveTo(Point point) const
{
    Mouse(WM_MOUSEMOVE, 0, point);
}

void User::Click(Point point) const
{
    MoveTo(point);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, point);
    Release(point);
}

void User::CtrlClick(Point point) const
{
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, point);
    Release(point);
}

void User::DoubleClick(Point point) const
{
    Click(point);
    Mouse(WM_LBUTTONDBLCLK, MK_LBUTTON, point);
}

void User::Drag(Point from, Point to) const
{
    MoveTo(from);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, (from + to) * 0.5);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, to);
}

void User::Release(Point point) const
{
    Mouse(WM_LBUTTONUP, 0, point);
}

} // namespace tour
