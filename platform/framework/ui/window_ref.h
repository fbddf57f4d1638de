#pragma once

#include <windows.h>

#include "platform/framework/text.h"

inline int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

inline int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// A window handle with the everyday operations. It owns nothing and may be null: operations then do nothing.
class WindowRef {
public:
    WindowRef() = default;
    explicit WindowRef(HWND window) : m_hWnd(window) {}

    HWND GetSafeHwnd() const { return m_hWnd; }
    explicit operator bool() const { return m_hWnd != nullptr; }

    WindowRef GetParent() const;
    WindowRef GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    DWORD GetStyle() const;

    /// SendMessage and PostMessage; a parameter may be a number or a pointer.
    template <class W = WPARAM, class L = LPARAM>
    LRESULT Send(UINT message, W wParam = 0, L lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, (WPARAM)wParam, (LPARAM)lParam);
    }
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    CString GetText() const;
    void SetText(const CString& text) const;
    HFONT GetFont() const;
    void SetFont(HFONT font) const;

    void EnableWindow(bool enable = true) const;
    bool IsWindowEnabled() const;
    void ShowWindow(int command) const;
    bool IsWindowVisible() const;
    void SetFocus() const;
    bool HasFocus() const;

    /// For check boxes and push-like buttons.
    void SetCheck(bool checked) const;
    bool IsChecked() const;

    RECT GetClientRect() const;
    /// In screen coordinates.
    RECT GetWindowRect() const;
    /// The whole window, and its client area, in the client coordinates of its parent.
    RECT GetRectInParent() const;
    RECT GetClientRectInParent() const;
    /// Takes the parent's client coordinates for a child and screen coordinates otherwise; keeps the z-order.
    void MoveWindow(const RECT& rect) const;
    /// Centres a top-level window on its owner, or on the screen, and keeps it inside the work area.
    void CenterWindow() const;

    void Invalidate(bool erase = true) const;
    void InvalidateRect(const RECT& rect, bool erase = true) const;
    /// Paints what is invalid in the window and its children now, without waiting for the message loop.
    void UpdateWindow() const;

protected:
    HWND m_hWnd = nullptr;
};

/// The handle of a window that may be absent.
inline HWND HandleOf(const WindowRef* window)
{
    return window ? window->GetSafeHwnd() : nullptr;
}
