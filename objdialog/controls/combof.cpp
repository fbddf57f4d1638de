/*
 * Edits a decimal number in a combo box, with one format object turning values into text and
 * checking typed characters before the window gets them. Changing between the simple and the
 * drop-down look replaces the window: its place, identifier, font, tab order and focus are carried
 * over, its text and list are not.
 */
#include "objdialog/controls/combof.h"

namespace {

// Both bits are cleared before a new type is set, because the two together mean CBS_DROPDOWNLIST.
constexpr DWORD kTypeBits = CBS_SIMPLE | CBS_DROPDOWN;

} // namespace

cCombof::cCombof(unsigned maxDecimals, bool fixedDecimals, bool allowMinus)
    : m_format{.maxDecimals = maxDecimals, .allowMinus = allowMinus, .fixedDecimals = fixedDecimals}
{
}

void cCombof::SetValue(double value)
{
    SetText(m_format.ToText(value));
}

double cCombof::GetValue() const
{
    return NumericFormat::FromText(GetText());
}

bool cCombof::PreTranslateMessage(MSG& message)
{
    if (message.message == WM_CHAR && !m_format.Admit(message, GetText(), GetEditSel()))
        return true;
    return CComboBox::PreTranslateMessage(message);
}

void cCombof::SetSimpleStyle(bool simple)
{
    const DWORD type = simple ? CBS_SIMPLE : CBS_DROPDOWN;
    if (!m_hWnd || (GetStyle() & type))
        return;

    const WindowRef parent = GetParent();
    const bool visible = IsWindowVisible();
    // A hidden parent is left alone, since WM_SETREDRAW with TRUE would make it visible.
    if (visible)
        parent.Send(WM_SETREDRAW, FALSE);
    Recreate(type);
    if (visible) {
        parent.Send(WM_SETREDRAW, TRUE);
        ::RedrawWindow(parent.GetSafeHwnd(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

void cCombof::Recreate(DWORD type)
{
    // A closed combo's rectangle leaves out its list, which a new drop-down window needs again.
    RECT rect = GetRectInParent();
    if (type == CBS_DROPDOWN) {
        rect.bottom += m_droppedHeight;
    } else if (m_droppedHeight == 0) {
        // Measured while the drop-down window still exists, and only once.
        RECT dropped{};
        Send(CB_GETDROPPEDCONTROLRECT, 0, &dropped);
        m_droppedHeight = Height(dropped);
    }

    const WindowRef parent = GetParent();
    const int id = GetDlgCtrlID();
    const HFONT font = GetFont();
    // The control takes the scroll-bar bit out of its own style and hands it to its list.
    const DWORD style = (GetStyle() & ~kTypeBits) | type | WS_VSCROLL;
    // The neighbour and the focus must be read before the window is destroyed. The focus is
    // normally in the combo's inner edit box, hence IsChild.
    const HWND previousInTabOrder = ::GetWindow(m_hWnd, GW_HWNDPREV);
    const bool focused = ::IsChild(m_hWnd, ::GetFocus());

    DestroyWindow();
    if (!CreateChild(L"ComboBox", style, rect, parent, id))
        return;
    SetFont(font);
    ::SetWindowPos(m_hWnd, previousInTabOrder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (focused)
        SetFocus();
}
