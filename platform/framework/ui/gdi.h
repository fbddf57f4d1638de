#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

/// Owners of GDI objects, icons and device contexts.

template <auto Free>
struct HandleDeleter {
    template <class Handle>
    void operator()(Handle handle) const
    {
        Free(handle);
    }
};

template <class Handle, auto Free>
using OwnedHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Free>>;

inline void FreeGdiObject(HGDIOBJ object)
{
    ::DeleteObject(object);
}

inline void FreeIcon(HICON icon)
{
    ::DestroyIcon(icon);
}

using CPen = OwnedHandle<HPEN, FreeGdiObject>;
using CBrush = OwnedHandle<HBRUSH, FreeGdiObject>;
using CFont = OwnedHandle<HFONT, FreeGdiObject>;
using CBitmap = OwnedHandle<HBITMAP, FreeGdiObject>;
using CIcon = OwnedHandle<HICON, FreeIcon>;

/// A copy of `font` with another weight (FW_BOLD, FW_NORMAL); null for a null font.
CFont CopyFont(HFONT font, int weight);

/// A device context; each derived class gets and frees it in its own way.
class CDC {
public:
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    operator HDC() const { return m_dc; }

    void FillSolidRect(const RECT& rect, COLORREF colour) const;
    /// Copies the top-left corner of `bitmap` into `rect`, unscaled.
    void DrawBitmap(const RECT& rect, HBITMAP bitmap) const;

protected:
    explicit CDC(HDC dc) : m_dc(dc) {}
    ~CDC() = default;

    HDC m_dc;
};

/// The context for answering WM_PAINT.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(HWND window);
    ~CPaintDC();

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

/// The context of a window's client area, or of the screen for a null window.
class CClientDC : public CDC {
public:
    explicit CClientDC(HWND window);
    ~CClientDC();

private:
    HWND m_window;
};

/// A context that draws into a bitmap, which has to outlive it.
class CMemoryDC : public CDC {
public:
    CMemoryDC(HDC compatible, HBITMAP bitmap);
    ~CMemoryDC();
};

/// Keeps a pen, brush or font selected into a context for a scope.
class ScopedSelection {
public:
    ScopedSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(::SelectObject(dc, object)) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection() { ::SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};
