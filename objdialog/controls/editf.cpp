/*
 * Joins an edit box to the numeric format, which writes, reads and filters its text.
 */
#include "objdialog/controls/editf.h"

cEditf::cEditf(unsigned maxDecimals, bool fixedDecimals, bool allowMinus)
    : m_format{.maxDecimals = maxDecimals, .allowMinus = allowMinus, .fixedDecimals = fixedDecimals}
{
}

void cEditf::SetValue(double value)
{
    SetText(m_format.ToText(value));
}

double cEditf::GetValue() const
{
    return NumericFormat::FromText(GetText());
}

bool cEditf::PreTranslateMessage(MSG& message)
{
    // Without a parent or the focus, characters go to the edit box unchecked.
    if (message.message == WM_CHAR && GetParent() && HasFocus() && !m_format.Admit(message, GetText(), GetSel()))
        return true;
    return CEdit::PreTranslateMessage(message);
}
