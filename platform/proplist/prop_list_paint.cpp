#include "platform/proplist/metrics.h"
#include "platform/proplist/prop_list.h"

#include <algorithm>

namespace {

/// The window colour with some of the text colour in it, which suits any colour scheme.
COLORREF Shade(int percent)
{
    const COLORREF paper = ::GetSysColor(COLOR_WINDOW);
    const COLORREF ink = ::GetSysColor(COLOR_WINDOWTEXT);
    const auto mix = [percent](int from, int to) { return from + (to - from) * percent / 100; };
    return RGB(mix(GetRValue(paper), GetRValue(ink)), mix(GetGValue(paper), GetGValue(ink)),
               mix(GetBValue(paper), GetBValue(ink)));
}

constexpr int kBandShade = 9;
constexpr int kLineShade = 14;
constexpr int kIdleSelectionShade = 18;
constexpr int kOutlineShade = 50;
constexpr int kSignShade = 80;

POINT Centre(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void DrawBox(const CDC& dc, RECT box, COLORREF outline, COLORREF fill)
{
    dc.FillSolidRect(box, outline);
    ::InflateRect(&box, -1, -1);
    dc.FillSolidRect(box, fill);
}

/// The boxed minus or plus of a group.
void DrawExpander(const CDC& dc, const RECT& cell, bool expanded)
{
    const auto [x, y] = Centre(cell);
    DrawBox(dc, {x - 4, y - 4, x + 5, y + 5}, Shade(kOutlineShade), Shade(0));
    dc.FillSolidRect({x - 2, y, x + 3, y + 1}, Shade(kSignShade));
    if (!expanded)
        dc.FillSolidRect({x, y - 2, x + 1, y + 3}, Shade(kSignShade));
}

} // namespace

bool CPropList::OnPaint()
{
    const CPaintDC window(m_hWnd);
    const RECT client = GetClientRect();
    const CBitmap picture(::CreateCompatibleBitmap(window, client.right, client.bottom));
    {
        const CMemoryDC dc(window, picture.get());
        const ScopedSelection font(dc, m_font);
        ::SetBkMode(dc, TRANSPARENT);
        dc.FillSolidRect(client, Shade(0));
        if (m_showHeader)
            PaintHeader(dc);
        for (int index = m_topRow; index < RowCount() && RowRect(index).top < client.bottom; ++index)
            PaintRow(dc, index);
    }
    window.DrawBitmap(client, picture.get());
    return true;
}

void CPropList::PaintHeader(const CDC& dc) const
{
    const RECT name{0, 0, DividerX() + kGridLine, m_rowHeight};
    const RECT value{DividerX(), 0, GetClientRect().right, m_rowHeight};
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    DrawBox(dc, name, Shade(kOutlineShade), Shade(kBandShade));
    DrawBox(dc, value, Shade(kOutlineShade), Shade(kBandShade));
    DrawCellText(dc, name, m_nameTitle);
    DrawCellText(dc, value, m_valueTitle);
}

void CPropList::PaintRow(const CDC& dc, int index) const
{
    const auto [item, depth] = m_rows[index];
    const RECT row = RowRect(index);
    const COLORREF band = Shade(m_shaded ? kBandShade : 0);
    // A group's values start under its name; only a group within a group is indented further.
    const int nameLeft = m_rowHeight * std::max(1, item->IsGroup() ? depth + 1 : depth);
    const bool bold = item->IsGroup() || (m_markModified && item->IsModified());
    const ScopedSelection font(dc, bold ? m_boldFont.get() : m_font);

    dc.FillSolidRect({0, row.top, item->IsGroup() ? row.right : nameLeft, row.bottom}, band);
    dc.FillSolidRect({nameLeft, row.bottom - kGridLine, row.right, row.bottom}, Shade(kLineShade));
    PaintName(dc, *item, {nameLeft, row.top, item->IsGroup() ? row.right : DividerX(), row.bottom - kGridLine});
    if (item->IsGroup()) {
        DrawExpander(dc, {nameLeft - m_rowHeight, row.top, nameLeft, row.bottom - kGridLine}, item->IsExpanded());
        return;
    }

    dc.FillSolidRect({DividerX(), row.top, DividerX() + kGridLine, row.bottom}, Shade(kLineShade));
    ::SetTextColor(dc, ::GetSysColor(item->IsEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    item->OnDrawValue(dc, GetValueRect(*item));
    PaintButton(dc, *item);
}

void CPropList::PaintName(const CDC& dc, const CPropItem& item, const RECT& cell) const
{
    const bool selected = &item == m_selected;
    const bool active = selected && (HasFocus() || ::IsChild(m_hWnd, ::GetFocus()));
    if (selected)
        dc.FillSolidRect(cell, active ? ::GetSysColor(COLOR_HIGHLIGHT) : Shade(kIdleSelectionShade));
    const int plain = item.IsEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    ::SetTextColor(dc, ::GetSysColor(active ? COLOR_HIGHLIGHTTEXT : plain));
    DrawCellText(dc, cell, item.GetName());
}

void CPropList::PaintButton(const CDC& dc, const CPropItem& item) const
{
    const RECT button = ButtonRect(item);
    if (::IsRectEmpty(&button))
        return;
    DrawBox(dc, button, Shade(kOutlineShade), Shade(m_buttonPressed ? kIdleSelectionShade : kBandShade / 2));

    const auto [x, y] = Centre(button);
    if (item.GetOptions().empty()) {
        for (int dot = x - 5; dot <= x + 3; dot += 4)
            dc.FillSolidRect({dot, y + 2, dot + 2, y + 4}, Shade(kSignShade));
    } else {
        for (int line = 0; line < 4; ++line)
            dc.FillSolidRect({x - 4 + line, y - 2 + line, x + 4 - line, y - 1 + line}, Shade(kSignShade));
    }
}

void CPropList::DrawCellText(const CDC& dc, RECT cell, const CString& text)
{
    cell.left += kTextLeft;
    cell.top += kTextTop;
    ::DrawTextW(dc, text.GetString(), text.GetLength(), &cell, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CPropList::DrawCheckBox(const CDC& dc, const RECT& box, bool checked, bool enabled)
{
    RECT face = box;
    ::InflateRect(&face, -1, -1);
    DrawBox(dc, face, Shade(enabled ? kOutlineShade : kOutlineShade / 2), Shade(enabled ? 0 : kBandShade / 2));
    if (!checked)
        return;

    const auto at = [&](int x, int y) {
        return POINT{face.left + Width(face) * x / 13, face.top + Height(face) * y / 13};
    };
    const POINT tick[] = {at(3, 6), at(5, 9), at(10, 3)};
    const CPen pen(::CreatePen(PS_SOLID, 2, enabled ? Shade(kSignShade) : ::GetSysColor(COLOR_GRAYTEXT)));
    const ScopedSelection selection(dc, pen.get());
    ::Polyline(dc, tick, std::size(tick));
}
