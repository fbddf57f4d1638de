/*
 * Saves a picture of a window as a PNG file. SaveScreenshot calls Settle first, has Capture copy
 * the window's pixels into a bitmap, and passes that to SavePng, which encodes it through GDI+.
 * The bitmap is a plain GDI handle that SaveScreenshot owns, so it is deleted before a failure is
 * thrown.
 */
#include "standin/driver/play.h"
#include "standin/driver/window.h"

#include <objidl.h>

#include <gdiplus.h>

namespace driver {
namespace {

constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

/// The caller deletes the bitmap.
HBITMAP Capture(HWND window, int width, int height)
{
    // The window DC covers the title bar and borders too, so the copy starts at the window's outer
    // corner.
    const HDC source = ::GetWindowDC(window);
    const HDC target = ::CreateCompatibleDC(source);
    // Made from the window's DC: a new memory DC holds a monochrome bitmap, and one compatible
    // with it would lose the colours.
    const HBITMAP picture = ::CreateCompatibleBitmap(source, width, height);
    ::SelectObject(target, picture);
    ::BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY);
    ::DeleteDC(target);
    ::ReleaseDC(window, source);
    return picture;
}

bool SavePng(HBITMAP picture, const std::wstring& file)
{
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    // The temporary Bitmap is gone when this statement ends, as GDI+ objects must be before
    // GdiplusShutdown.
    const bool saved = Gdiplus::Bitmap(picture, nullptr).Save(file.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
    Gdiplus::GdiplusShutdown(token);
    return saved;
}

} // namespace

void Window::SaveScreenshot(const std::wstring& file) const
{
    Settle();
    const RECT rect = Rect();
    const HBITMAP picture = Capture(m_handle, rect.right - rect.left, rect.bottom - rect.top);
    const bool saved = SavePng(picture, file);
    ::DeleteObject(picture);
    if (!saved)
        throw Failure(L"cannot save " + file);
}

} // namespace driver
