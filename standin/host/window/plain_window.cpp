#include "standin/host/window/plain_window.h"

#include "platform/framework/ui/gdi.h"

namespace standin {

const wchar_t* PlainWindowClass()
{
    static const ATOM atom = [] {
        WNDCLASSW description{};
        description.style = CS_DBLCLKS;
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.hIcon = LoadIconW(description.hInstance, L"HOST");
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        description.lpszClassName = L"StandinWindow";
        return RegisterClassW(&description);
    }();
    return MAKEINTATOM(atom);
}

HFONT InterfaceFont()
{
    static const CFont font = [] {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        return CFont(CreateFontIndirectW(&metrics.lfMessageFont));
    }();
    return font.get();
}

WindowRef AddControl(HWND parent, const wchar_t* className, DWORD style, const std::wstring& text, int id)
{
    const WindowRef control(CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                            parent, reinterpret_cast<HMENU>(id), nullptr, nullptr));
    control.SetFont(InterfaceFont());
    return control;
}

} // namespace standin
