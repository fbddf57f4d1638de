/*
 * Pairs brackets by counting nesting depth. MatchParenthesis and MatchBrace find one partner
 * through the shared MatchBracket, while RequireBalancedBraces passes once over a whole text and
 * gives no position.
 */
#include "converter/formula/brackets.h"

#include "converter/formula/formula_errors.h"

namespace {

int MatchBracket(const CString& text, int position, int step, wchar_t opening, wchar_t closing)
{
    // The bracket at the start is counted already and stepped over: in (a(b)c) from 0 the depth
    // goes to 2, 1 and 0, which gives 6.
    int depth = 1;
    for (int at = position + step; at >= 0 && at < text.GetLength(); at += step) {
        if (text[at] == opening)
            ++depth;
        else if (text[at] == closing && --depth == 0)
            return at;
    }
    throw CString(formula_error::kUnclosedBracket);
}

} // namespace

int MatchParenthesis(int position, const CString& text)
{
    return MatchBracket(text, position, 1, L'(', L')');
}

int MatchBrace(bool backwards, int position, const CString& text)
{
    // Going backwards the roles swap, so each further '}' deepens the nesting and '{' closes it.
    return backwards ? MatchBracket(text, position, -1, L'}', L'{') : MatchBracket(text, position, 1, L'{', L'}');
}

void RequireBalancedBraces(std::wstring_view text)
{
    int depth = 0;
    bool quoted = false;
    for (const wchar_t character : text) {
        if (character == L'"')
            quoted = !quoted;
        else if (!quoted && character == L'{')
            ++depth;
        else if (!quoted && character == L'}' && --depth < 0)
            break;
    }
    // A quote that is left open hides the braces after it, and is reported by its own message later.
    if (depth != 0 && !quoted)
        throw CString(formula_error::kUnclosedBracket);
}
