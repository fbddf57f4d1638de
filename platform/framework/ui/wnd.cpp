#include "platform/framework/ui/wnd.h"

#include "platform/framework/ui/message_box.h"
#include "platform/framework/ui/resources.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

namespace {

constexpr UINT_PTR kSubclassId = 1;

} // namespace

CWnd::~CWnd()
{
    if (m_owned)
        DestroyWindow();
    Detach();
}

CWnd* CWnd::FromHandle(HWND window)
{
    DWORD_PTR object = 0;
    if (!window || !::GetWindowSubclass(window, WindowProc, kSubclassId, &object))
        return nullptr;
    return reinterpret_cast<CWnd*>(object);
}

void CWnd::Attach(HWND window)
{
    Detach();
    m_hWnd = window;
}

HWND CWnd::Detach()
{
    if (m_subclassed)
        ::RemoveWindowSubclass(m_hWnd, WindowProc, kSubclassId);
    m_subclassed = false;
    m_owned = false;
    return std::exchange(m_hWnd, nullptr);
}

bool CWnd::Subclass(HWND window, bool owned)
{
    if (!window || m_hWnd || !::SetWindowSubclass(window, WindowProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    m_hWnd = window;
    m_subclassed = true;
    m_owned = owned;
    return true;
}

bool CWnd::SubclassDlgItem(int id, const WindowRef& parent)
{
    return Subclass(parent.GetDlgItem(id).GetSafeHwnd(), /*owned=*/false);
}

bool CWnd::CreateChild(const wchar_t* className, DWORD style, const RECT& rect, const WindowRef& parent, int id,
                       DWORD exStyle)
{
    if (m_hWnd)
        return false;
    const HWND window =
        ::CreateWindowExW(exStyle, className, L"", style | WS_CHILD, rect.left, rect.top, Width(rect), Height(rect),
                          parent.GetSafeHwnd(), reinterpret_cast<HMENU>(INT_PTR{id}), ui::ThisModule(), nullptr);
    return Subclass(window, /*owned=*/true);
}

void CWnd::DestroyWindow()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    Detach();
}

bool CWnd::PreTranslateMessage(MSG&)
{
    return false;
}

LRESULT CALLBACK CWnd::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR object)
{
    CWnd& self = *reinterpret_cast<CWnd*>(object);
    try {
        LRESULT result = 0;
        if (self.OnWndMsg(message, wParam, lParam, result) && message != WM_NCDESTROY)
            return result;
    } catch (...) {
        // A message box would uncover the window and so bring the failing paint back, without end.
        if (message == WM_PAINT)
            ::ValidateRect(window, nullptr);
        else
            ui::ReportCurrentException();
        if (message != WM_NCDESTROY)
            return 0;
    }
    if (message == WM_NCDESTROY)
        self.Detach();
    return ::DefSubclassProc(window, message, wParam, lParam);
}

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT&)
{
    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_NOTIFY:
        return OnNotify(lParam);
    case WM_PAINT:
        return OnPaint();
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_SHOWWINDOW:
        OnShowWindow(wParam != 0);
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        break;
    case WM_HELP:
        OnHelpInfo();
        break;
    }
    return false;
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const bool fromControl = lParam != 0;
    return RunMappedHandler(WM_COMMAND, LOWORD(wParam), fromControl ? HIWORD(wParam) : BN_CLICKED, lParam);
}

bool CWnd::OnNotify(LPARAM lParam)
{
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
    return RunMappedHandler(WM_NOTIFY, static_cast<int>(header.idFrom), header.code, lParam);
}

bool CWnd::RunMappedHandler(UINT message, int id, UINT code, LPARAM lParam)
{
    for (const MapEntry& entry : m_map) {
        if (entry.message == message && entry.id == id && entry.code == code) {
            entry.handler(lParam);
            return true;
        }
    }
    return false;
}
