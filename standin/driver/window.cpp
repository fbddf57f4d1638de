/*
 * Lets a script look at and handle windows of its own thread. Queries ask Windows directly, while
 * actions first check that a user could reach the control, then go through Act or the message
 * queue, and return once the program has settled. That keeps modal loops started by an action off
 * the script's fiber. WaitForWindow polls OpenWindows until a window fits.
 */
#include "standin/driver/window.h"

#include "standin/driver/play.h"

#include <algorithm>

namespace driver {
namespace {

// Serves both enumerations below; returning TRUE keeps them going.
BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<Window>*>(windows)->emplace_back(window);
    return TRUE;
}

bool IsComboBox(const Window& window)
{
    return window.ClassName() == L"ComboBox";
}

// The release is queued along with the press, so a control that tracks the mouse in a loop of its
// own finds it there.
void PostClick(HWND window, UINT press, POINT point)
{
    ::PostMessageW(window, press, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ::PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void NotifyParent(HWND control, WORD code)
{
    ::SendMessageW(::GetParent(control), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(control), code),
                   reinterpret_cast<LPARAM>(control));
}

} // namespace

bool Window::Exists() const
{
    return ::IsWindow(m_handle);
}

Window Window::Item(int id) const
{
    // GetDlgItem looks at direct children only, whereas ItemOfClass searches all levels.
    const Window item(::GetDlgItem(m_handle, id));
    if (!item.Exists())
        throw Failure(L"no control " + std::to_wstring(id) + L" in \"" + Text() + L'"');
    return item;
}

Window Window::ItemOfClass(const std::wstring& className) const
{
    std::vector<Window> descendants;
    // Given a null handle, EnumChildWindows would list the top-level windows of the desktop
    // instead.
    if (Exists())
        ::EnumChildWindows(m_handle, Collect, reinterpret_cast<LPARAM>(&descendants));
    const auto found = std::ranges::find(descendants, className, &Window::ClassName);
    if (found == descendants.end())
        throw Failure(L"no " + className + L" in \"" + Text() + L'"');
    return *found;
}

std::wstring Window::Text() const
{
    // One more for the terminating null, which the resize then drops: "OK" needs three characters
    // and keeps two.
    std::wstring text(::GetWindowTextLengthW(m_handle) + 1, L'\0');
    text.resize(::GetWindowTextW(m_handle, text.data(), static_cast<int>(text.size())));
    return text;
}

std::wstring Window::ClassName() const
{
    wchar_t name[256] = {};
    ::GetClassNameW(m_handle, name, std::size(name));
    return name;
}

bool Window::IsEnabled() const
{
    return Exists() && ::IsWindowEnabled(m_handle);
}

bool Window::IsVisible() const
{
    return ::IsWindowVisible(m_handle);
}

bool Window::IsChecked() const
{
    // A check box in the third, undetermined state counts as not checked.
    return ::SendMessageW(m_handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Window::HasFocus() const
{
    const HWND focus = ::GetFocus();
    return focus && (focus == m_handle || ::IsChild(m_handle, focus));
}

RECT Window::Rect() const
{
    RECT rect{};
    ::GetWindowRect(m_handle, &rect);
    return rect;
}

void Window::RequireUsable() const
{
    const Window top(::GetAncestor(m_handle, GA_ROOT));
    // The first obstacle that applies is named, so a destroyed window is "gone" and not "hidden".
    // A modal dialog disables its owner's top-level window but not the controls in it, hence the
    // separate test of `top`.
    const wchar_t* obstacle = !Exists()          ? L"gone"
                              : !IsVisible()     ? L"hidden"
                              : !IsEnabled()     ? L"disabled"
                              : !top.IsEnabled() ? L"under a modal window"
                                                 : nullptr;
    if (obstacle) {
        throw Failure(ClassName() + L' ' + std::to_wstring(::GetDlgCtrlID(m_handle)) + L" of \"" + top.Text() +
                      L"\" is " + obstacle);
    }
}

void Window::Focus() const
{
    RequireUsable();
    // Focus inside a part of the control is left there; moving it to the control itself could
    // close an editor that is open in it.
    if (!HasFocus())
        Act([window = m_handle] { ::SetFocus(window); });
}

void Window::Click() const
{
    RequireUsable();
    // BM_CLICK returns only after the handler has ended, perhaps after a whole modal dialog. Act
    // lets the script go on meanwhile, so the handle is captured by value and does not depend on
    // this object.
    Act([window = m_handle] { ::SendMessageW(window, BM_CLICK, 0, 0); });
}

void Window::ClickAt(POINT point) const
{
    RequireUsable();
    PostClick(m_handle, WM_LBUTTONDOWN, point);
    Settle();
}

void Window::DoubleClickAt(POINT point) const
{
    // Windows reports a double click as press, release, double-click press, release; this is the
    // first pair.
    ClickAt(point);

    // The first click may have put an editor under the mouse.
    const HWND target = ::ChildWindowFromPointEx(m_handle, point, CWP_SKIPINVISIBLE);
    if (target && Window(target).ClassName() == L"Edit")
        return;
    PostClick(m_handle, WM_LBUTTONDBLCLK, point);
    Settle();
}

void Window::Type(const std::wstring& text) const
{
    for (const wchar_t character : text) {
        // Checked again for each character, because the one before may have opened an editor that
        // took the focus, or disabled the control.
        Focus();
        ::PostMessageW(::GetFocus(), WM_CHAR, character, 1);
        Settle();
    }
}

void Window::PressKey(UINT virtualKey) const
{
    constexpr LPARAM kPressed = 1;
    // Repeat count 1, with the two top bits that mark a key which was down and is now released.
    constexpr LPARAM kReleased = static_cast<LPARAM>(0xC0000001);
    Focus();
    // Kept for the release, as the key press may move the focus elsewhere.
    const HWND target = ::GetFocus();
    ::PostMessageW(target, WM_KEYDOWN, virtualKey, kPressed);
    Settle();
    ::PostMessageW(target, WM_KEYUP, virtualKey, kReleased);
    Settle();
}

void Window::ReplaceText(const std::wstring& text) const
{
    Focus();
    ::SendMessageW(::GetFocus(), EM_SETSEL, 0, -1);
    // The backspace deletes the selection, so an empty `text` clears the field.
    Type(L'\b' + text);
}

void Window::Close() const
{
    // The command is posted, so a question asked on closing does not hold up the script.
    RequireUsable();
    ::PostMessageW(m_handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
}

Texts Window::Items() const
{
    // Anything but a ComboBox is asked with the list box messages.
    const bool combo = IsComboBox(*this);
    Texts items(::SendMessageW(m_handle, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].resize(::SendMessageW(m_handle, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0));
        ::SendMessageW(m_handle, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(items[i].data()));
    }
    return items;
}

std::wstring Window::SelectedItem() const
{
    const LRESULT index = ::SendMessageW(m_handle, IsComboBox(*this) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
    // Both messages give -1 when nothing is selected.
    return index < 0 ? std::wstring() : Items().at(index);
}

void Window::PickItem(const std::wstring& text) const
{
    Focus();
    const Texts items = Items();
    const auto found = std::ranges::find(items, text);
    if (found == items.end())
        throw Failure(L"no item \"" + text + L"\" in control " + std::to_wstring(::GetDlgCtrlID(m_handle)));

    // Setting the selection by message does not notify the parent, so the notifications that a
    // user's choice would cause are sent by hand, inside Act because they run the program's
    // handlers.
    Act([window = m_handle, index = found - items.begin(), combo = IsComboBox(*this)] {
        ::SendMessageW(window, combo ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
        if (combo)
            NotifyParent(window, CBN_SELENDOK);
        NotifyParent(window, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
    });
}

std::vector<Window> OpenWindows()
{
    std::vector<Window> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    // Programs keep hidden helper windows, which a user could not see either.
    std::erase_if(windows, [](const Window& window) { return !window.IsVisible(); });
    return windows;
}

Window WaitForWindow(const std::function<bool(const Window&)>& matches, const std::wstring& what)
{
    Window found;
    WaitUntil(
        [&] {
            for (const Window& window : OpenWindows()) {
                // Once a window is found the rest are passed over, so the topmost match wins.
                // Disabled ones are skipped, as they usually lie under a modal window.
                if (!found.Exists() && window.IsEnabled() && matches(window))
                    found = window;
            }
            return found.Exists();
        },
        what);
    return found;
}

Window WaitForWindow(const std::wstring& caption)
{
    return WaitForWindow([&](const Window& window) { return window.Text() == caption; }, L'"' + caption + L'"');
}

} // namespace driver
