/// Conversions of the host's texts.
#pragma once

#include <string>
#include <string_view>

namespace standin {

std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);
/// The name and extension of a path.
std::wstring_view FileNameOf(std::wstring_view path);

} // namespace standin
