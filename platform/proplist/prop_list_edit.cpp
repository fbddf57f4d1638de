#include "platform/proplist/metrics.h"
#include "platform/proplist/prop_list.h"

namespace {

constexpr int kOptionsId = 2;
constexpr int kMostOptionsShown = 12;

} // namespace

bool CPropList::BeginEdit()
{
    if (m_editor)
        return true;
    if (!m_selected || m_selected->IsGroup() || !m_selected->IsEnabled())
        return false;

    SetCurSel(m_selected); // brings it into view
    RECT rect = GetValueRect(*m_selected);
    rect.left += kTextLeft;
    rect.top += kTextTop;
    auto editor = m_selected->CreateInPlaceEdit(rect);
    if (!editor || !(editor->GetStyle() & WS_VISIBLE))
        return false;

    m_editor = std::move(editor);
    m_editor->SetFont(m_font);
    m_editor->Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    m_editor->SetText(m_selected->FormatProperty());
    m_editor->SelectAll();
    m_editor->SetFocus();
    return m_editor != nullptr;
}

bool CPropList::EndEditItem(bool commit)
{
    // Moving the focus and reporting the change both lead back here.
    if (!m_editor || m_endingEdit)
        return true;

    struct Closing {
        CPropList& list;
        ~Closing()
        {
            if (list.m_editor->HasFocus())
                list.SetFocus();
            list.m_editor.reset();
            list.m_endingEdit = false;
            list.Invalidate(/*erase=*/false);
        }
    } closing{*this};
    m_endingEdit = true;

    const bool accepted = !commit || m_selected->OnUpdateValue();
    if (!accepted)
        ::MessageBeep(MB_OK);
    return accepted;
}

bool CPropList::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const auto control = reinterpret_cast<HWND>(lParam);
    if (m_editor && control == m_editor->GetSafeHwnd() && HIWORD(wParam) == EN_KILLFOCUS)
        EndEditItem();
    else if (m_options && control == m_options.GetSafeHwnd())
        OnOptionsNotification(HIWORD(wParam));
    return CWnd::OnCommand(wParam, lParam);
}

void CPropList::ShowOptions(const CPropItem& item)
{
    const std::vector<CString>& options = item.GetOptions();
    RECT rect = GetValueRect(item);
    rect.right = GetClientRect().right;
    rect.top -= kTextTop; // the box is taller than a row, and its list has to hang from the row's lower edge
    rect.bottom += m_rowHeight * kMostOptionsShown;

    m_options.DestroyWindow();
    if (options.empty() || !m_options.CreateChild(L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, rect, *this, kOptionsId))
        return;
    ::SetWindowRgn(m_options.GetSafeHwnd(), ::CreateRectRgn(0, 0, 0, 0), /*redraw=*/FALSE); // takes the region over
    m_options.SetFont(m_font);
    for (const CString& option : options) {
        const int index = m_options.AddString(option);
        if (option == item.FormatProperty())
            m_options.SetCurSel(index);
    }
    m_options.ShowWindow(SW_SHOW);
    m_options.SetFocus();
    m_options.Send(CB_SHOWDROPDOWN, TRUE);
}

void CPropList::OnOptionsNotification(UINT code)
{
    if (code == CBN_CLOSEUP) {
        if (m_options.HasFocus())
            SetFocus();
        m_options.ShowWindow(SW_HIDE);
        Refresh();
    } else if (code == CBN_SELENDOK && m_options.GetCurSel() >= 0) {
        // An option goes the way of a typed text, so that the row converts both alike.
        const CString option = m_options.GetItemText(m_options.GetCurSel());
        if (BeginEdit()) {
            m_editor->SetText(option);
            EndEditItem();
        }
    }
}
