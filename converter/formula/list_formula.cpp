#include "converter/formula/brackets.h"
#include "converter/formula/formula.h"
#include "converter/formula/formula_errors.h"

namespace {

constexpr std::wstring_view kOpening = L"\"[\"+";
constexpr std::wstring_view kBar = L"+\"|\"+";
constexpr std::wstring_view kClosing = L"+\"]\"";

/// Where the alternatives around the bar begin.
int FindLeftEnd(const CString& text, int bar)
{
    const int end = text[bar - 1] == L'}' ? MatchBrace(true, bar - 1, text) - 1 : text.Left(bar).ReverseFind(L'{');
    return std::max(end, 0);
}

/// Where they end; this may be the text's length.
int FindRightEnd(const CString& text, int bar)
{
    const int end = text[bar + 1] == L'{' ? MatchBrace(false, bar + 1, text) + 1 : text.Find(L'}', bar);
    if (end < 0)
        throw CString(formula_error::kUnclosedBracket);
    return end;
}

void ReplaceCharacter(CString& text, int position, std::wstring_view replacement)
{
    text = text.Left(position) + CString(replacement) + text.Mid(position + 1);
}

} // namespace

CString ExpandListAlternatives(CString text)
{
    for (int bar = text.Find(L'|'); bar >= 0;) {
        const int left = FindLeftEnd(text, bar);
        const int right = FindRightEnd(text, bar);
        const int tailLength = text.Mid(right + 1).GetLength();
        // From right to left, so that the positions hold.
        ReplaceCharacter(text, right, kClosing);
        ReplaceCharacter(text, bar, kBar);
        ReplaceCharacter(text, left, kOpening);
        bar = text.Find(L'|', text.GetLength() - tailLength);
    }
    return text;
}

CString ConvertListFormula(const CString& formula, const IAttributeInfoContainer& attributes)
{
    RequireBalancedBraces(formula);
    CString inner = ExpandListAlternatives(formula.Mid(1, formula.GetLength() - 2));
    inner.Remove(L'{');
    inner.Remove(L'}');
    return WrapRoundedAttributes(BuildTextFormula(inner, attributes));
}
