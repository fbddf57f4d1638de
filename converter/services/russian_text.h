#pragma once

#include "platform/framework/text.h"

// Conversions through the Russian code page, whatever the system's own is.

/// Empty when the code page lacks a character of the text.
std::string ToStdString(std::wstring_view text);
/// A character that the code page lacks becomes '?'.
std::string ToLossyStdString(std::wstring_view text);
std::wstring ToStdWString(std::string_view text);
