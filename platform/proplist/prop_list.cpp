/*
 * Shows a tree of property rows as a two-column window with a selection, scrolling and one
 * in-place editor. The expanded part of the tree is flattened into m_rows, and its indexes are
 * what scrolling, hit testing and the row rectangles work with, so it has to be rebuilt when the
 * tree changes. ScrollTo keeps the first visible index in range and closes the editor before rows
 * move under it. Input arrives in OnWndMsg and is passed on from there.
 */
#include "platform/proplist/prop_list.h"

#include "platform/framework/format.h"
#include "platform/framework/ui/resources.h"
#include "platform/proplist/metrics.h"

#include <windowsx.h>

#include <algorithm>

CPropList::~CPropList()
{
    // Done here, while OnWndMsg can still answer WM_DESTROY, and before the class is unregistered,
    // which fails as long as one of its windows exists.
    DestroyWindow();
    // This fails, as it should, while another list is open. The last one leaves nothing behind for the library's
    // unload.
    ::UnregisterClassW(kClassName, ui::ThisModule());
}

bool CPropList::Create(DWORD style, const RECT& rect, const WindowRef& parent, int id)
{
    WNDCLASSW windowClass{};
    // Without this style Windows sends no WM_LBUTTONDBLCLK.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ui::ThisModule();
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassW(&windowClass);

    // WS_CLIPCHILDREN keeps the list from painting over its editor.
    if (!CreateChild(kClassName, style | WS_CLIPCHILDREN, rect, parent, id))
        return false;
    TakeFont(parent.GetFont());
    return true;
}

void CPropList::EnableHeaderCtrl(bool enable, const CString& nameTitle, const CString& valueTitle)
{
    m_showHeader = enable;
    m_nameTitle = nameTitle;
    m_valueTitle = valueTitle;
    RebuildRows();
}

void CPropList::MarkModifiedProperties(bool mark)
{
    m_markModified = mark;
    Refresh();
    UpdateWindow();
}

void CPropList::SetShadedLook(bool shaded)
{
    m_shaded = shaded;
    Refresh();
}

CPropItem& CPropList::AddProperty(std::unique_ptr<CPropItem> item)
{
    item->m_list = this;
    m_items.push_back(std::move(item));
    // The new item comes last, so the existing rows keep their indexes and no rebuild is needed.
    AppendRows(*m_items.back(), 0);
    ScrollTo(m_topRow);
    return *m_items.back();
}

void CPropList::RemoveAll()
{
    // Comes first because it closes the editor and forgets the selected row, both of which would
    // otherwise refer to a destroyed item.
    SetCurSel(nullptr);
    m_items.clear();
    RebuildRows();
}

void CPropList::SetCurSel(CPropItem* item)
{
    if (item != m_selected) {
        // Rows that are about to go have no use for a half-typed value.
        EndEditItem(/*commit=*/item != nullptr);
        m_selected = item;
    }
    // Scrolls no further than needed. With 10 rows to a page and the top at 0, row 25 gives the
    // range 16 to 25, so the top becomes 16 and the row is the last one visible. A null or hidden
    // item has no index and scrolls nothing.
    if (const int index = IndexOf(item); index >= 0)
        ScrollTo(std::clamp(m_topRow, index - RowsPerPage() + 1, index));
    Refresh();
}

// Empty for a row inside a collapsed group. The button, when there is one, takes its width from
// the value.
RECT CPropList::GetValueRect(const CPropItem& item) const
{
    const int index = IndexOf(&item);
    if (index < 0)
        return {};
    RECT rect = RowRect(index);
    rect.left = DividerX() + kGridLine;
    rect.bottom -= kGridLine;
    if (const RECT button = ButtonRect(item); !::IsRectEmpty(&button))
        rect.right = button.left;
    return rect;
}

void CPropList::OnPropertyChanged(CPropItem&)
{
    Refresh();
}

bool CPropList::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Only mouse messages carry a point. The signed macros matter: with the mouse captured,
    // coordinates can be negative.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_GETDLGCODE:
        // Otherwise a dialog would keep the arrow keys and characters for itself.
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    case WM_ERASEBKGND:
        result = TRUE; // OnPaint covers everything
        return true;
    case WM_SETFONT:
        TakeFont(reinterpret_cast<HFONT>(wParam));
        return true;
    case WM_GETFONT:
        result = reinterpret_cast<LRESULT>(m_font);
        return true;
    case WM_SIZE:
        EndEditItem();
        ScrollTo(m_topRow);
        return true;
    case WM_SETFOCUS:
        // The index is valid because ScrollTo keeps m_topRow within the rows.
        if (!m_selected && !m_rows.empty())
            m_selected = m_rows[m_topRow].item;
        Refresh();
        return true;
    case WM_KILLFOCUS:
    case WM_CAPTURECHANGED:
        // A press that loses the focus or the capture gets no button-up message, so it ends here.
        m_buttonPressed = false;
        Refresh();
        return true;
    case WM_DESTROY:
        EndEditItem(/*commit=*/false);
        // Leaves the switch instead of returning, so that the base class sees the message too.
        break;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam));
        return true;
    case WM_MOUSEWHEEL:
        OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnMouseDown(message, point);
        return true;
    case WM_LBUTTONUP:
        OnMouseUp(point);
        return true;
    case WM_KEYDOWN:
        return OnKey(wParam);
    case WM_SYSKEYDOWN:
        // Alt+Down acts as F4; other Alt combinations are reported as not handled.
        return wParam == VK_DOWN && OnKey(VK_F4);
    case WM_CHAR:
        OnChar(static_cast<wchar_t>(wParam));
        return true;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

void CPropList::RebuildRows()
{
    m_rows.clear();
    for (const auto& item : m_items)
        AppendRows(*item, 0);
    // The list may have become shorter than m_topRow; this pulls it back and updates the scroll
    // bar.
    ScrollTo(m_topRow);
}

void CPropList::AppendRows(CPropItem& item, int depth)
{
    m_rows.push_back({&item, depth});
    if (!item.m_expanded)
        return;
    for (const auto& subItem : item.m_subItems)
        AppendRows(*subItem, depth + 1);
}

void CPropList::TakeFont(HFONT font)
{
    m_font = font ? font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    m_boldFont = CopyFont(m_font, FW_BOLD);

    const CClientDC dc(m_hWnd);
    const ScopedSelection selection(dc, m_font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    // A font 16 pixels high gives 16 + 2 * 2 + 1 = 21.
    m_rowHeight = metrics.tmHeight + 2 * kTextTop + kGridLine;
    ScrollTo(m_topRow);
}

void CPropList::ScrollTo(int topRow)
{
    // For 30 rows at 10 to a page the top may be 0 to 20; when everything fits, it is 0. Callers
    // may therefore pass positions beyond either end.
    topRow = std::clamp(topRow, 0, std::max(0, RowCount() - RowsPerPage()));
    if (topRow != m_topRow)
        EndEditItem();
    m_topRow = topRow;
    // Items can be added before the window exists.
    if (m_hWnd) {
        const SCROLLINFO bar{
            sizeof bar, SIF_RANGE | SIF_PAGE | SIF_POS, 0, RowCount() - 1, static_cast<UINT>(RowsPerPage()), m_topRow,
            0};
        ::SetScrollInfo(m_hWnd, SB_VERT, &bar, /*redraw=*/TRUE);
    }
    Refresh();
}

void CPropList::OnVScroll(int request)
{
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_TRACKPOS;
    switch (request) {
    case SB_LINEUP:
        return ScrollTo(m_topRow - 1);
    case SB_LINEDOWN:
        return ScrollTo(m_topRow + 1);
    case SB_PAGEUP:
        return ScrollTo(m_topRow - RowsPerPage());
    case SB_PAGEDOWN:
        return ScrollTo(m_topRow + RowsPerPage());
    case SB_TOP:
        return ScrollTo(0);
    case SB_BOTTOM:
        return ScrollTo(RowCount());
    // The message itself carries only 16 bits of the thumb's position, so the full one is fetched.
    case SB_THUMBTRACK:
        ::GetScrollInfo(m_hWnd, SB_VERT, &bar);
        return ScrollTo(bar.nTrackPos);
    }
}

void CPropList::OnMouseWheel(int delta)
{
    // One notch of 120 moves three rows, 40 for each. Finer wheels add up: a delta of 30 moves
    // nothing, a second one makes 60, which moves one row and leaves 20.
    constexpr int kDeltaPerRow = WHEEL_DELTA / 3;
    m_wheelRemainder += delta;
    ScrollTo(m_topRow - m_wheelRemainder / kDeltaPerRow);
    m_wheelRemainder %= kDeltaPerRow;
}

int CPropList::IndexOf(const CPropItem* item) const
{
    const auto found = std::ranges::find(m_rows, item, &Row::item);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

int CPropList::RowsPerPage() const
{
    // At least 1, even in a window too low for a row, so that paging still moves and the range in
    // SetCurSel stays valid.
    return std::max(1, (Height(GetClientRect()) - HeaderHeight()) / m_rowHeight);
}

int CPropList::DividerX() const
{
    // Measured on the window, so that the columns stay put when the scroll bar comes and goes.
    return Width(GetWindowRect()) / 2;
}

RECT CPropList::RowRect(int index) const
{
    // Rows scrolled out of view get a rectangle outside the client area, not an empty one.
    const int top = HeaderHeight() + (index - m_topRow) * m_rowHeight;
    return {0, top, GetClientRect().right, top + m_rowHeight};
}

RECT CPropList::ButtonRect(const CPropItem& item) const
{
    if (&item != m_selected || !item.IsEnabled() || !item.HasButton())
        return {};
    const RECT row = RowRect(IndexOf(&item));
    // As wide as a row is high; the grid line below stays free.
    return {row.right - m_rowHeight, row.top, row.right, row.bottom - kGridLine};
}

CPropItem* CPropList::ItemAt(POINT point) const
{
    const int index = m_topRow + (point.y - HeaderHeight()) / m_rowHeight;
    // The header needs its own test because division rounds toward zero: a point 5 pixels above
    // the rows would otherwise hit the top row.
    return point.y >= HeaderHeight() && index < RowCount() ? m_rows[index].item : nullptr;
}

void CPropList::Refresh()
{
    // The window's text describes the selected row by name, value and position, for example
    // "Width", "12.5" and "3/8" with tabs between. Without a selection it is empty.
    CString announcement;
    if (m_selected) {
        announcement = Format(L"%s\t%s\t%i/%i", m_selected->GetName(), m_selected->FormatProperty(),
                              IndexOf(m_selected) + 1, RowCount());
    }
    SetText(announcement);
    Invalidate(/*erase=*/false);
}
