#pragma once

#include "platform/framework/text.h"

// Conversions through the system's ANSI code page. The native build, which has none, uses code page 1251.

CString ToWide(std::string_view ansi);
/// A character that the code page lacks becomes '?'.
CStringA ToAnsi(std::wstring_view wide);
/// Converts into a buffer that the caller reuses.
void ToWide(std::string_view ansi, std::wstring& wide);

/// Change the case of every letter, Cyrillic ones too.
CString ToLowerAllLetters(std::wstring_view text);
CString ToUpperAllLetters(std::wstring_view text);
