#include "platform/framework/ui/resources.h"

extern "C" IMAGE_DOS_HEADER __ImageBase; // the linker's name for the start of this module

namespace ui {

HINSTANCE ThisModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

CString LoadText(int id)
{
    // With a length of 0 the call hands out the text where it lies in the resource, unterminated.
    const wchar_t* text = nullptr;
    const int length = ::LoadStringW(ThisModule(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? CString(std::wstring_view(text, length)) : CString();
}

CIcon LoadIconResource(int id, int width, int height)
{
    return CIcon(static_cast<HICON>(::LoadImageW(ThisModule(), MAKEINTRESOURCEW(id), IMAGE_ICON, width, height, 0)));
}

CBitmap LoadBitmapResource(int id, int width, int height, UINT flags)
{
    return CBitmap(
        static_cast<HBITMAP>(::LoadImageW(ThisModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, width, height, flags)));
}

} // namespace ui
