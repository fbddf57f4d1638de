#pragma once

#include "objmodel/values/variant.h"

// From the texts of bases, settings and formulas to typed values. None of this depends on the locale.

constexpr bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

constexpr bool IsWhiteSpace(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

/// The integer that leads the text, as atoi reads it, held to the range of an int; 0 when there is none.
int TextToInt(std::wstring_view text);
/// The decimal number that leads the text, as atof reads it; 0.0 when there is none. A comma ends the number.
double TextToDouble(std::wstring_view text);
/// As TextToDouble, but a comma is a decimal mark too.
double TextWithCommaToDouble(std::wstring_view text);

/// Only digits, after an optional minus. The empty text passes.
bool IsIntegerText(std::wstring_view text);
/// Digits with at most one period and one "e+", after an optional minus. The empty text passes.
bool IsRealText(std::wstring_view text);
/// As IsRealText, but a comma may stand for the period.
bool IsRealTextWithComma(std::wstring_view text);

/// A field of a base file: a text in double quotes, an integer, a real, or else the text as it stands.
variant ParseLiteral(std::wstring_view text);
/// Reads the text as a value with that tag; any unknown tag gives the text.
variant TextToVariant(std::wstring_view text, int type);
