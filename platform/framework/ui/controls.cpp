#include "platform/framework/ui/controls.h"

#include "platform/framework/ui/resources.h"

#include <commctrl.h>

#include <string>

namespace {

TextSelection ReadSelection(const WindowRef& control, UINT message)
{
    DWORD start = 0;
    DWORD end = 0;
    control.Send(message, &start, &end);
    return {static_cast<int>(start), static_cast<int>(end)};
}

CString ReadItemText(const WindowRef& control, int index, UINT lengthMessage, UINT textMessage)
{
    const LRESULT length = control.Send(lengthMessage, index);
    if (length <= 0)
        return {};
    std::wstring text(length + 1, L'\0');
    control.Send(textMessage, index, text.data());
    return CString(text.c_str());
}

} // namespace

TextSelection CEdit::GetSel() const
{
    return ReadSelection(*this, EM_GETSEL);
}

void CEdit::SelectAll() const
{
    Send(EM_SETSEL, 0, -1);
}

int CComboBox::AddString(const CString& text, LPARAM data) const
{
    const int index = Send(CB_ADDSTRING, 0, text.GetString());
    if (index >= 0)
        Send(CB_SETITEMDATA, index, data);
    return index;
}

void CComboBox::ResetContent() const
{
    Send(CB_RESETCONTENT);
}

int CComboBox::GetCount() const
{
    return Send(CB_GETCOUNT);
}

int CComboBox::GetCurSel() const
{
    return m_hWnd ? Send(CB_GETCURSEL) : CB_ERR;
}

void CComboBox::SetCurSel(int index) const
{
    Send(CB_SETCURSEL, index);
}

CString CComboBox::GetItemText(int index) const
{
    return ReadItemText(*this, index, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

LPARAM CComboBox::GetItemData(int index) const
{
    return Send(CB_GETITEMDATA, index);
}

TextSelection CComboBox::GetEditSel() const
{
    return ReadSelection(*this, CB_GETEDITSEL);
}

int CListBox::AddString(const CString& text) const
{
    return Send(LB_ADDSTRING, 0, text.GetString());
}

void CListBox::DeleteString(int index) const
{
    Send(LB_DELETESTRING, index);
}

void CListBox::ResetContent() const
{
    Send(LB_RESETCONTENT);
}

int CListBox::GetCount() const
{
    return Send(LB_GETCOUNT);
}

int CListBox::GetCurSel() const
{
    return m_hWnd ? Send(LB_GETCURSEL) : LB_ERR;
}

void CListBox::SetCurSel(int index) const
{
    Send(LB_SETCURSEL, index);
}

CString CListBox::GetItemText(int index) const
{
    return ReadItemText(*this, index, LB_GETTEXTLEN, LB_GETTEXT);
}

void CProgressCtrl::SetRange(int lower, int upper) const
{
    Send(PBM_SETRANGE32, lower, upper);
}

void CProgressCtrl::SetStep(int step) const
{
    Send(PBM_SETSTEP, step);
}

void CProgressCtrl::SetPos(int position) const
{
    Send(PBM_SETPOS, position);
}

bool CToolTipCtrl::Create(const WindowRef& dialog)
{
    if (m_hWnd)
        return false;
    const HWND window = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                          dialog.GetSafeHwnd(), nullptr, ui::ThisModule(), nullptr);
    return Subclass(window, /*owned=*/true);
}

void CToolTipCtrl::AddTool(const WindowRef& control, const CString& text) const
{
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE; // the size that every version of the control accepts
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = control.GetParent().GetSafeHwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(control.GetSafeHwnd());
    tool.lpszText = const_cast<wchar_t*>(text.GetString());
    Send(TTM_ADDTOOLW, 0, &tool);
}

void CToolTipCtrl::RelayEvent(const MSG& message) const
{
    Send(TTM_RELAYEVENT, 0, &message);
}
