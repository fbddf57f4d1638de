#include "platform/proplist/prop_list.h"

#include <algorithm>

void CPropList::OnMouseDown(UINT message, POINT point)
{
    CPropItem* const item = ItemAt(point);
    // Selecting a half-hidden row scrolls it from under the mouse, so the click is placed first.
    const RECT button = item ? ButtonRect(*item) : RECT{};
    const int topRowBefore = m_topRow;
    EndEditItem();
    SetFocus();
    if (!item)
        return;
    SetCurSel(item);

    const bool doubleClick = message == WM_LBUTTONDBLCLK;
    if (item->IsGroup()) {
        const bool onExpander = point.x < m_rowHeight * (m_rows[IndexOf(item)].depth + 1);
        if (onExpander || doubleClick)
            Expand(*item, !item->IsExpanded());
    } else if (::PtInRect(&button, point)) {
        ::SetCapture(m_hWnd);
        m_buttonPressed = true;
    } else if (point.x > DividerX() || doubleClick) {
        if (m_topRow != topRowBefore) {
            point.y -= (m_topRow - topRowBefore) * m_rowHeight;
            UpdateWindow(); // a row learns where its parts are by being drawn
        }
        if (!(doubleClick ? item->OnDblClk(point) : item->OnClickValue(message, point)))
            BeginEdit();
    }
}

void CPropList::OnMouseUp(POINT point)
{
    if (!m_buttonPressed)
        return;
    m_buttonPressed = false;
    ::ReleaseCapture();
    Refresh();
    if (const RECT button = m_selected ? ButtonRect(*m_selected) : RECT{}; ::PtInRect(&button, point))
        PressButton();
}

bool CPropList::OnKey(UINT key)
{
    const int index = IndexOf(m_selected);
    const bool onGroup = m_selected && m_selected->IsGroup();
    switch (key) {
    case VK_UP:
        SelectRow(index - 1);
        break;
    case VK_DOWN:
        SelectRow(index + 1);
        break;
    case VK_PRIOR:
        SelectRow(index - RowsPerPage());
        break;
    case VK_NEXT:
        SelectRow(index + RowsPerPage());
        break;
    case VK_HOME:
        SelectRow(0);
        break;
    case VK_END:
        SelectRow(RowCount() - 1);
        break;
    case VK_LEFT:
        if (onGroup && m_selected->IsExpanded())
            Expand(*m_selected, false);
        else if (m_selected && m_selected->m_parent)
            SetCurSel(m_selected->m_parent);
        break;
    case VK_RIGHT:
        if (onGroup)
            Expand(*m_selected, true);
        break;
    case VK_F2:
        BeginEdit();
        break;
    case VK_F4:
        PressButton();
        break;
    default:
        return false;
    }
    return true;
}

void CPropList::OnChar(wchar_t character)
{
    if (!m_selected || character < L' ')
        return;
    if (character == L' ') {
        if (m_selected->IsGroup())
            Expand(*m_selected, !m_selected->IsExpanded());
        else if (!m_selected->OnSpaceKey())
            BeginEdit();
    } else if (BeginEdit()) {
        m_editor->Send(WM_CHAR, character, 1);
    }
}

bool CPropList::PreTranslateMessage(MSG& message)
{
    if (m_editor && message.hwnd == m_editor->GetSafeHwnd() && OnEditorKey(message))
        return true;
    return CWnd::PreTranslateMessage(message);
}

// Left to the dialog, Enter and Escape in the editor would close the dialog itself.
bool CPropList::OnEditorKey(MSG& message)
{
    const bool altDown = message.message == WM_SYSKEYDOWN && message.wParam == VK_DOWN;
    if (message.message != WM_KEYDOWN && !altDown)
        return false;

    switch (const UINT key = altDown ? VK_F4 : message.wParam) {
    case VK_RETURN:
    case VK_ESCAPE:
        EndEditItem(/*commit=*/key == VK_RETURN);
        return true;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_F4:
        EndEditItem();
        return OnKey(key);
    case VK_TAB:
        EndEditItem();
        message.hwnd = m_hWnd; // the dialog moves on from the list
        return false;
    default:
        return false;
    }
}

void CPropList::SelectRow(int index)
{
    if (!m_rows.empty())
        SetCurSel(m_rows[std::clamp(index, 0, RowCount() - 1)].item);
}

void CPropList::Expand(CPropItem& group, bool expand)
{
    group.m_expanded = expand;
    RebuildRows();
}

void CPropList::PressButton()
{
    if (!m_selected || !m_selected->IsEnabled() || !m_selected->HasButton())
        return;
    EndEditItem();
    SetCurSel(m_selected);
    m_selected->OnClickButton();
}
