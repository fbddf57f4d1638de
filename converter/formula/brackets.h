#pragma once

#include "platform/framework/text.h"

// Each of these throws formula_error::kUnclosedBracket for a bracket without a partner.

/// The position of the ')' that closes the '(' at `position`.
int MatchParenthesis(int position, const CString& text);

/// The position of the partner of the brace at `position`: a '}' when searching backwards, else a '{'.
int MatchBrace(bool backwards, int position, const CString& text);

/// Braces within quotes do not count.
void RequireBalancedBraces(std::wstring_view text);
