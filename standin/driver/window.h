#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace driver {

using Texts = std::vector<std::wstring>;

/// A window or control of this thread, as a user sees and handles it. An action on a hidden or disabled one fails.
class Window {
public:
    explicit Window(HWND handle = nullptr) : m_handle(handle) {}

    HWND Handle() const { return m_handle; }
    bool Exists() const;

    /// The control with this identifier, or the first descendant of this class; fails when there is none.
    Window Item(int id) const;
    Window ItemOfClass(const std::wstring& className) const;

    std::wstring Text() const;
    std::wstring ClassName() const;
    bool IsEnabled() const;
    bool IsVisible() const;
    bool IsChecked() const;
    /// Also when the focus is in a part of the control.
    bool HasFocus() const;
    /// In screen coordinates.
    RECT Rect() const;

    void Focus() const;
    /// Presses a button or a check box.
    void Click() const;
    /// The left mouse button at a point of the client area.
    void ClickAt(POINT point) const;
    void DoubleClickAt(POINT point) const;
    /// Characters and keys go through the message queue, to the control or to its part that has the focus.
    void Type(const std::wstring& text) const;
    void PressKey(UINT virtualKey) const;
    /// Selects all the text of an edit or a combo box and types over it.
    void ReplaceText(const std::wstring& text) const;
    /// The close box.
    void Close() const;

    /// The items of a combo box or a list box; the selected one (empty for none); choosing one.
    Texts Items() const;
    std::wstring SelectedItem() const;
    void PickItem(const std::wstring& text) const;

    /// A tree view's items are named by their texts from the root down; the empty path is above the root items.
    Texts TreeChildren(const Texts& path = {}) const;
    Texts SelectedTreePath() const;
    void SelectTreePath(const Texts& path) const;
    void DoubleClickTreePath(const Texts& path) const;

    /// Saves what the window shows as a PNG file.
    void SaveScreenshot(const std::wstring& file) const;

private:
    void RequireUsable() const;

    HWND m_handle;
};

/// The visible top-level windows of this thread, the topmost first.
std::vector<Window> OpenWindows();

/// Waits for a visible, enabled top-level window of this thread with this caption.
Window WaitForWindow(const std::wstring& caption);
/// The same for any other mark; `what` names the window in a failure.
Window WaitForWindow(const std::function<bool(const Window&)>& matches, const std::wstring& what);

} // namespace driver
