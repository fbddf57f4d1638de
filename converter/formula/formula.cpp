#include "converter/formula/formula.h"

#include "converter/formula/formula_errors.h"
#include "converter/formula/formula_token.h"
#include "objmodel/values/literals.h"

#include <vector>

namespace {

constexpr std::wstring_view kHeightFunction = L"HPOINT()";

/// Rewrites the height marks of a numeric formula, whose groups may hold quoted texts.
CString ReplaceHeightMarks(std::wstring_view formula)
{
    std::wstring result;
    while (!formula.empty()) {
        // The next piece is a quoted text, an operand or one separator.
        std::size_t length = std::max<std::size_t>(formula.find_first_of(L"\"()+-*/ \t"), 1);
        if (formula.front() == L'"')
            length = std::min(formula.find(L'"', 1), formula.size()) + 1;
        const std::wstring_view piece = formula.substr(0, length);
        result += piece == kHeightMark ? kHeightFunction : piece;
        formula.remove_prefix(piece.size());
    }
    return result;
}

/// Passes over what stands outside braces, and gives the next position from `position` on that is inside them; the
/// text's length when there is none. `inside` carries the state from one call to the next.
int NextCharOutsideBraces(int position, const CString& text, bool& inside)
{
    for (; position < text.GetLength(); ++position) {
        if (text[position] == L'{' || text[position] == L'}')
            inside = text[position] == L'{';
        else if (inside)
            break;
    }
    return std::min(position, text.GetLength());
}

/// The position of the 'R' of a rounded reference that begins at `position`; -1 when none begins there.
int FindRoundingMark(const CString& text, int position)
{
    if (text[position] != L'A')
        return -1;
    int end = position + 1;
    while (IsDigit(text[end]))
        ++end;
    return end > position + 1 && text[end] == L'R' ? end : -1;
}

} // namespace

cConvertedFormula ConvertFormula(const CString& formula, const IAttributeInfoContainer& attributes,
                                 const std::function<void(const CString&)>& log)
{
    try {
        if (FormulaHasTextToken(formula, attributes))
            return {WrapRoundedAttributes(BuildTextFormula(formula, attributes)), kFormulaText};
        return {WrapRoundedAttributes(L"{" + ReplaceHeightMarks(formula) + L"}"), kFormulaNumeric};
    } catch (const CString& message) {
        log(L"Ошибка преобразования формулы. " + message + L". Формула: " + formula);
        return {};
    }
}

bool FormulaHasTextToken(const CString& formula, const IAttributeInfoContainer& attributes)
{
    // A group or a quoted text just before the last character leads the scan past the end, and it begins again at the
    // second character. What it reads depends on its start alone, so a start that it has tried already would send it
    // round for ever: the formula cannot be read.
    std::vector<bool> tried(formula.GetLength() + 1);
    for (int start = 0;;) {
        if (tried[start])
            throw CString(formula_error::kUnknownOperand);
        tried[start] = true;

        const cTokenRead read = ReadFormulaToken(formula, start, attributes);
        if (read.token && read.token->kind == cFormulaToken::Kind::Text)
            return true;
        if (read.position == cTokenRead::kEnd || read.position >= formula.GetLength())
            return false;
        start = read.position + 1;
    }
}

CString BuildTextFormula(const CString& formula, const IAttributeInfoContainer& attributes)
{
    std::wstring text;
    for (int start = 0;;) {
        const cTokenRead read = ReadFormulaToken(formula, start, attributes);
        // Past the end the read gives 0, where no '+' stands: a formula that begins with one has failed on its empty
        // first operand. So only an empty formula reads nothing and goes on.
        if (read.position == cTokenRead::kEnd ||
            (read.position < formula.GetLength() && formula[read.position] != L'+'))
            throw CString(formula_error::kBadOperator);
        if (!read.token)
            return text;

        const cFormulaToken& token = *read.token;
        if (token.isAttribute)
            text.append(L"{").append(token.text).append(L"}");
        else if (token.kind == cFormulaToken::Kind::Text)
            text.append(token.text);
        else if (token.text == kHeightMark)
            text.append(L"{").append(kHeightFunction).append(L"}");
        else
            throw CString(formula_error::kBadOperand);
        if (read.position >= formula.GetLength())
            return text;
        start = read.position + 1;
    }
}

CString WrapRoundedAttributes(const CString& text)
{
    std::wstring result;
    int copied = 0;
    bool inside = false;
    for (int at = 0; (at = NextCharOutsideBraces(at, text, inside)) < text.GetLength(); ++at) {
        const int mark = FindRoundingMark(text, at);
        if (mark < 0)
            continue;
        result.append(text.Mid(copied, at - copied)).append(L"R(").append(text.Mid(at, mark - at)).append(L")");
        copied = mark + 1;
        at = mark;
    }
    return result.append(text.Mid(copied));
}
