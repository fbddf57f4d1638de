/*
 * Shows rows of text in a report-style list view under a title. Create has to come first, because
 * Place and Show send messages to the controls that it makes. Show keeps the rows it was given,
 * both for Rows() and to tell whether the next call changes anything.
 */
#include "standin/host/window/table.h"

#include <commctrl.h>

#include "standin/host/window/plain_window.h"

namespace standin {

void Table::Create(HWND parent, std::vector<Column> columns)
{
    m_title = AddControl(parent, WC_STATICW, SS_CENTERIMAGE | SS_NOPREFIX);
    m_list = AddControl(parent, WC_LISTVIEWW, WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER);
    m_list.Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);

    m_columns = std::move(columns);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = const_cast<wchar_t*>(m_columns[i].title);
        m_list.Send(LVM_INSERTCOLUMNW, i, &column);
    }
}

void Table::Place(const RECT& area) const
{
    constexpr int kTitleHeight = 22;
    m_title.MoveWindow({area.left + 2, area.top, area.right, area.top + kTitleHeight});
    m_list.MoveWindow({area.left, area.top + kTitleHeight, area.right, area.bottom});

    // Room for the vertical scroll bar is set aside whether or not it shows. With 400 pixels left,
    // a share of 25 gives 100.
    const int width = Width(area) - GetSystemMetrics(SM_CXVSCROLL) - 4;
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_list.Send(LVM_SETCOLUMNWIDTH, i, width * m_columns[i].share / 100);
}

void Table::Show(const std::wstring& title, std::vector<Row> rows)
{
    m_title.SetText(title.c_str());
    // Equal rows leave the list untouched, which keeps its selection and scroll position.
    if (rows == m_rows)
        return;

    m_rows = std::move(rows);
    m_list.Send(LVM_DELETEALLITEMS);
    LVITEMW cell{};
    cell.mask = LVIF_TEXT;
    for (Row& row : m_rows) {
        cell.iSubItem = 0;
        for (std::wstring& text : row) {
            cell.pszText = text.data();
            // The first cell creates the item; the later ones can only be set on an item that
            // exists.
            m_list.Send(cell.iSubItem == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0, &cell);
            ++cell.iSubItem;
        }
        ++cell.iItem;
    }
}

} // namespace standin
