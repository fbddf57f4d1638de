/*
 * Turns numbers into text with a decimal comma and back, and decides on each typed character from
 * the text and selection before it is inserted.
 */
#include "objdialog/controls/numeric_format.h"

#include "objmodel/values/literals.h"
#include "objmodel/values/numbers.h"
#include "platform/framework/format.h"

#include <algorithm>

namespace {

constexpr unsigned kMostDecimalsShown = 3;
constexpr wchar_t kMark = L',';

// Digits are limited only after the comma. With "12,34" and two decimals, a digit at the end is
// refused, but one after the 1 is accepted, as is one that replaces a selection.
bool HasRoomForDigit(std::wstring_view text, TextSelection selection, unsigned maxDecimals)
{
    const size_t mark = text.substr(0, selection.start).find(kMark);
    return mark == text.npos || selection.end != selection.start || text.size() - mark - 1 < maxDecimals;
}

} // namespace

CString NumericFormat::ToText(double value) const
{
    CString text = fixedDecimals && maxDecimals > 0 ? Format(L"%.*f", std::min(maxDecimals, kMostDecimalsShown), value)
                                                    : FormatDecimals(value, maxDecimals);
    text.Replace(L'.', kMark);
    return text;
}

double NumericFormat::FromText(const CString& text)
{
    return TextWithCommaToDouble(text);
}

bool NumericFormat::Admit(MSG& message, std::wstring_view text, TextSelection selection) const
{
    // The message itself is changed, so the control inserts the comma.
    if (message.wParam == L'.')
        message.wParam = kMark;

    switch (const auto character = static_cast<wchar_t>(message.wParam)) {
    case kMark:
        return text.find(kMark) == text.npos;
    case L'-':
        return allowMinus && selection.start == 0 && text.find(L'-') == text.npos;
    case L'\b':
    case L':':
        return true;
    default:
        return IsDigit(character) && HasRoomForDigit(text, selection, maxDecimals);
    }
}
