#include "platform/framework/ui/gdi.h"

CFont CopyFont(HFONT font, int weight)
{
    LOGFONTW description{};
    if (!font || !::GetObjectW(font, sizeof description, &description))
        return nullptr;
    description.lfWeight = weight;
    return CFont(::CreateFontIndirectW(&description));
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour) const
{
    const CBrush brush(::CreateSolidBrush(colour));
    ::FillRect(m_dc, &rect, brush.get());
}

void CDC::DrawBitmap(const RECT& rect, HBITMAP bitmap) const
{
    const CMemoryDC source(m_dc, bitmap);
    ::BitBlt(m_dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source, 0, 0, SRCCOPY);
}

CPaintDC::CPaintDC(HWND window) : CDC(nullptr), m_window(window)
{
    m_dc = ::BeginPaint(window, &m_paint);
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_window, &m_paint);
}

CClientDC::CClientDC(HWND window) : CDC(::GetDC(window)), m_window(window) {}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_window, m_dc);
}

CMemoryDC::CMemoryDC(HDC compatible, HBITMAP bitmap) : CDC(::CreateCompatibleDC(compatible))
{
    ::SelectObject(m_dc, bitmap);
}

CMemoryDC::~CMemoryDC()
{
    ::DeleteDC(m_dc);
}
