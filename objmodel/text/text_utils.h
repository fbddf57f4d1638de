#pragma once

#include "objmodel/values/literals.h"

#include <optional>
#include <vector>

// Case is folded for the letters A to Z only, here and wherever the main library compares paths and identifiers:
// stored bases and lists rely on Cyrillic letters keeping theirs.

constexpr wchar_t ToLowerAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c;
}
constexpr wchar_t ToUpperAscii(wchar_t c)
{
    return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c;
}
CString ToLowerAscii(std::wstring_view text);
CString ToUpperAscii(std::wstring_view text);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);

/// Without white space, or without those characters, at either end. The result points into the argument.
std::wstring_view Trim(std::wstring_view text);
std::wstring_view Trim(std::wstring_view text, std::wstring_view characters);

/// What stands between the first `open` and the first `close` after it.
std::optional<std::wstring_view> TextBetween(std::wstring_view text, wchar_t open, wchar_t close);

/// Splits at every separator and drops empty parts. An empty text or separator leaves `out` alone and gives 0.
int SplitString(std::vector<CString>& out, std::wstring_view text, std::wstring_view separator, bool sortNumerically);
std::vector<CString> SplitString(std::wstring_view text, std::wstring_view separator);
int JoinStrings(CString& out, const std::vector<CString>& parts, std::wstring_view separator);
bool CompareAsNumbers(const CString& a, const CString& b);

/// Where the first literal part of a mask with '?' and '*' matches, from `start` on and ignoring case; -1 when the mask
/// does not match. Neither end of the mask is anchored.
int FindWildcard(std::wstring_view text, std::wstring_view mask, int start);

/// "#1" to "#5" and "GOST": the projections that have buttons of their own.
bool IsReservedViewName(std::wstring_view name);
