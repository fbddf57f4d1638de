#include "platform/framework/ui/window_ref.h"

#include <algorithm>
#include <string>

namespace {

RECT MapRect(RECT rect, HWND from, HWND to)
{
    ::MapWindowPoints(from, to, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

/// Moves a span of `length` so that it lies in [low, high); its start wins when it is too long.
int KeepInside(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

WindowRef WindowRef::GetParent() const
{
    return WindowRef(::GetParent(m_hWnd));
}

WindowRef WindowRef::GetDlgItem(int id) const
{
    return WindowRef(m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr);
}

int WindowRef::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

DWORD WindowRef::GetStyle() const
{
    return ::GetWindowLongW(m_hWnd, GWL_STYLE);
}

void WindowRef::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (m_hWnd)
        ::PostMessageW(m_hWnd, message, wParam, lParam);
}

CString WindowRef::GetText() const
{
    std::wstring text(::GetWindowTextLengthW(m_hWnd) + 1, L'\0');
    text.resize(::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size())));
    return CString(text);
}

void WindowRef::SetText(const CString& text) const
{
    ::SetWindowTextW(m_hWnd, text.GetString());
}

HFONT WindowRef::GetFont() const
{
    return reinterpret_cast<HFONT>(Send(WM_GETFONT));
}

void WindowRef::SetFont(HFONT font) const
{
    Send(WM_SETFONT, font, TRUE);
}

void WindowRef::EnableWindow(bool enable) const
{
    ::EnableWindow(m_hWnd, enable);
}

bool WindowRef::IsWindowEnabled() const
{
    return m_hWnd && ::IsWindowEnabled(m_hWnd);
}

void WindowRef::ShowWindow(int command) const
{
    ::ShowWindow(m_hWnd, command);
}

bool WindowRef::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

void WindowRef::SetFocus() const
{
    if (m_hWnd)
        ::SetFocus(m_hWnd);
}

bool WindowRef::HasFocus() const
{
    return m_hWnd && ::GetFocus() == m_hWnd;
}

void WindowRef::SetCheck(bool checked) const
{
    Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool WindowRef::IsChecked() const
{
    return Send(BM_GETCHECK) == BST_CHECKED;
}

RECT WindowRef::GetClientRect() const
{
    RECT rect{};
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

RECT WindowRef::GetWindowRect() const
{
    RECT rect{};
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

RECT WindowRef::GetRectInParent() const
{
    return MapRect(GetWindowRect(), nullptr, ::GetParent(m_hWnd));
}

RECT WindowRef::GetClientRectInParent() const
{
    return MapRect(GetClientRect(), m_hWnd, ::GetParent(m_hWnd));
}

void WindowRef::MoveWindow(const RECT& rect) const
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, Width(rect), Height(rect), TRUE);
}

void WindowRef::CenterWindow() const
{
    const WindowRef owner(::GetWindow(m_hWnd, GW_OWNER));
    const bool onOwner = owner.IsWindowVisible() && !::IsIconic(owner.m_hWnd);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoW(::MonitorFromWindow(onOwner ? owner.m_hWnd : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor))
        return;

    const RECT work = monitor.rcWork;
    const RECT around = onOwner ? owner.GetWindowRect() : work;
    const RECT own = GetWindowRect();
    const int x = KeepInside(around.left + (Width(around) - Width(own)) / 2, Width(own), work.left, work.right);
    const int y = KeepInside(around.top + (Height(around) - Height(own)) / 2, Height(own), work.top, work.bottom);
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// To the three calls below a null window means every window on the screen.

void WindowRef::Invalidate(bool erase) const
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, erase);
}

void WindowRef::InvalidateRect(const RECT& rect, bool erase) const
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, &rect, erase);
}

void WindowRef::UpdateWindow() const
{
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}
