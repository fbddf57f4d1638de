// The calls that concern the host itself, and point requests.
#include <utility>

#include "standin/host/api2d/support.h"
#include "standin/host/model/host.h"
#include "standin/host/session/session.h"

using namespace standin;

HWND __stdcall GetHostMainWindow()
{
    return HostCall(__func__, [] {
        // A reference, so that a new handle is stored in the host and later calls return the same
        // window. If the window has been destroyed meanwhile, IsWindow fails and another one is
        // made. Without WS_VISIBLE it stays hidden.
        HWND& window = TheHost().mainWindow;
        if (!IsWindow(window))
            window = CreateWindowExW(0, L"STATIC", L"Stand-in host", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, nullptr,
                                     nullptr, nullptr, nullptr);
        return window;
    });
}

int __stdcall GetHostFilePath(const wchar_t* key, wchar_t* buffer, int size, HostPathKind kind)
{
    return HostCall(__func__, [&] {
        const std::wstring name = RequiredText(key);
        // For a system file the key is a file name, and the answer is its path in the data folder.
        // Otherwise the only valid key is BLD, for the folder itself.
        if (kind == HostPathKind::SystemFile)
            return PutText(DataFolder() + L'\\' + name, buffer, size);
        Require(kind == HostPathKind::DataFolder && name == L"BLD", "unknown key");
        PutText(DataFolder(), buffer, size);
    });
}

int __stdcall QueryProductFolder(const char* productKey, wchar_t* buffer, int size, int)
{
    return HostCall(__func__, [&] {
        // The string_view makes this a comparison of characters; two char pointers would be
        // compared as addresses.
        Require(std::string_view(&Required(productKey)) == "Quarto", "unknown product");
        PutText(ProductFolder(), buffer, size);
    });
}

int __stdcall LoadLibraryString(HINSTANCE module, unsigned id, wchar_t* buffer, int size)
{
    return HostCall(__func__, [&] {
        // With a size of 0 LoadStringW would not copy the text but store a pointer to the resource
        // in the buffer.
        Require(size > 0, "the buffer is too small");
        return LoadStringW(module, id, &Required(buffer), size);
    });
}

int __stdcall ShowHostMessage(const wchar_t* text)
{
    return HostCall(__func__, [&] {
        const std::wstring message = RequiredText(text);
        // Recorded before the hook runs, so the message is kept even if the hook throws.
        TheHost().messages.push_back(message);
        if (TheHost().onMessage)
            TheHost().onMessage(message);
    });
}

int __stdcall SwapHostOption(int value)
{
    // The old value is returned, so a caller can put it back later.
    return HostCall(__func__, [&] { return std::exchange(TheHost().option, value); });
}

void __stdcall EndLibraryOperation()
{
    // Exports make this call in the middle of their callers' work, so it must drop nothing.
    HostCall(__func__, RequestRedraw);
}

int __stdcall PrepareInteractiveInput()
{
    return HostCall(__func__, [] { ActiveDocument(); });
}

int __stdcall RequestPoint(cCursorRequest* request, double* x, double* y, cPhantom* phantom, IUnknown* panel)
{
    // Inside the lambda __func__ would name the lambda's own operator, so the name is taken here.
    const char* call = __func__;
    return Guarded(call, 0, [&] {
        return RunRequest(call, Required(request), Required(x), Required(y), nullptr, phantom, panel);
    });
}

int __stdcall RequestPlacement(cCursorRequest* request, double* x, double* y, double* angle, cPhantom* phantom,
                               IUnknown* panel)
{
    const char* call = __func__;
    return Guarded(call, 0, [&] {
        // The same way as RequestPoint, which passes null in place of the angle.
        return RunRequest(call, Required(request), Required(x), Required(y), &Required(angle), phantom, panel);
    });
}
