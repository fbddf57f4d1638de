/*
 * Reads one operand of a formula and reports the position just after it, where the caller expects
 * an operator or the end. ReadFormulaToken chooses the reader by the first character: a quoted
 * text, a group in parentheses, or a plain operand, which has to be an attribute reference, a real
 * number or the height mark. Operands that cannot be read are thrown as formula_error messages.
 */
#include "converter/formula/formula_token.h"

#include "converter/formula/brackets.h"
#include "converter/formula/formula_errors.h"
#include "objmodel/values/literals.h"

namespace {

cTokenRead ReadQuotedText(const CString& formula, int start)
{
    const int closing = formula.Find(L'"', start + 1);
    if (closing < 0)
        throw CString(formula_error::kUnclosedQuote);
    // The quotes are dropped from the text but counted in the position: "ab"+A1 gives ab and 4.
    return {closing + 1,
            cFormulaToken{.text = formula.Mid(start + 1, closing - start - 1), .kind = cFormulaToken::Kind::Text}};
}

cTokenRead ReadGroup(const CString& formula, int start)
{
    // The group is taken whole, with its parentheses and without reading its operands: (A1+2)*3
    // gives (A1+2) and 6.
    const int end = MatchParenthesis(start, formula) + 1;
    return {end, cFormulaToken{.text = formula.Mid(start, end - start)}};
}

/// An operator that ends the formula stays with the operand, and so spoils it.
int FindOperandEnd(const CString& formula, int start)
{
    // The search includes the start itself, so a leading operator, as in -5, gives an empty
    // operand, which ReadPlainOperand rejects.
    const std::size_t at = formula.GetView().find_first_of(L"\"(+-*/", start);
    if (at == std::wstring_view::npos)
        return formula.GetLength();
    const int end = static_cast<int>(at);
    if (formula[end] == L'"')
        throw CString(formula_error::kMisplacedQuote);
    if (formula[end] == L'(')
        throw CString(formula_error::kMisplacedBracket);
    // A5*2 ends at 2, but A5+ ends at 3, and the operand A5+ is then neither a reference nor a
    // number.
    return end == formula.GetLength() - 1 ? end + 1 : end;
}

cTokenRead ReadPlainOperand(const CString& formula, int start, const IAttributeInfoContainer& attributes)
{
    const int end = FindOperandEnd(formula, start);
    cFormulaToken token{.text = formula.Mid(start, end - start)};
    token.isAttribute = IsAttributeToken(token.text, token.kind, attributes);
    if (!token.isAttribute && !IsRealText(token.text) && token.text != kHeightMark)
        throw CString(formula_error::kUnknownOperand);
    return {end, std::move(token)};
}

} // namespace

bool IsAttributeToken(const CString& token, cFormulaToken::Kind& kind, const IAttributeInfoContainer& attributes)
{
    if (!token.StartsWith(L"A"))
        return false;
    const bool rounded = token.EndsWith(L"R");
    // Cuts off the leading A and, if present, the closing R: both A12 and A12R give 12.
    const CString column = token.Mid(1, token.GetLength() - (rounded ? 2 : 1));
    if (!IsIntegerText(column))
        return false;

    const bool isText = attributes.GetAttributeType(TextToInt(column)) == IAttributeInfoContainer::kTextType;
    if (isText && rounded)
        throw CString(formula_error::kRoundedText);
    // Written only for a reference; when the result is false, the caller's kind stays as it was.
    kind = isText ? cFormulaToken::Kind::Text : cFormulaToken::Kind::Number;
    return true;
}

cTokenRead ReadFormulaToken(const CString& formula, int start, const IAttributeInfoContainer& attributes)
{
    // A single last character can hold neither a reference nor a quoted text, so it is not read.
    // FormulaHasTextToken takes kEnd as the end of its search, while BuildTextFormula refuses the
    // formula.
    if (start == formula.GetLength() - 1)
        return {cTokenRead::kEnd, std::nullopt};
    if (start >= formula.GetLength())
        return {0, std::nullopt};
    if (formula[start] == L'"')
        return ReadQuotedText(formula, start);
    if (formula[start] == L'(')
        return ReadGroup(formula, start);
    return ReadPlainOperand(formula, start, attributes);
}
