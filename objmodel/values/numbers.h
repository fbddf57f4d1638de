#pragma once

#include "platform/framework/text.h"

// Rounding and writing numbers. Every double is a valid argument, infinite or not a number too.

/// Toward zero, and held to the range of an int; 0 for what is not a number.
int TruncateToInt(double value);

/// Rounds halves up. Negative values are truncated instead, which stored formulas rely on.
double RoundHalfUp(double value);

/// The larger of value and lower, but no more than upper.
constexpr int ClampToRange(int value, int lower, int upper)
{
    return std::min(std::max(value, lower), upper);
}

/// The place of the last of the first three decimals that is not 0; 0 when there is none.
int CountDecimals(double value);
/// With as many decimals as CountDecimals gives, but at most maxDecimals; with none, the value is truncated.
CString FormatDecimals(double value, unsigned maxDecimals);
CString FormatOneDecimal(double value);

/// Writes the value and the suffix, cut to fit the buffer, and returns the buffer.
wchar_t* FormatNumberSuffix(wchar_t (&buffer)[64], double value, std::wstring_view suffix, int precision);
