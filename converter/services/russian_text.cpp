/*
 * Converts between UTF-16 and a fixed single-byte code page, and finds losses by converting the
 * result back.
 */
#include "converter/services/russian_text.h"

#include <windows.h>

namespace {

// One byte to a character.
constexpr UINT kRussianCodePage = 1251;

} // namespace

std::string ToLossyStdString(std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    std::string result(length, '\0');
    // Without the flag Windows would put a similar letter in place of a missing one. One byte to a
    // character means the buffer of `length` bytes is enough.
    result.resize(::WideCharToMultiByte(kRussianCodePage, WC_NO_BEST_FIT_CHARS, text.data(), length, result.data(),
                                        length, nullptr, nullptr));
    return result;
}

std::string ToStdString(std::wstring_view text)
{
    std::string result = ToLossyStdString(text);
    // "é" became '?', which does not convert back to "é", so the result is empty.
    return ToStdWString(result) == text ? result : std::string();
}

std::wstring ToStdWString(std::string_view text)
{
    const int length = static_cast<int>(text.size());
    std::wstring result(length, L'\0');
    result.resize(::MultiByteToWideChar(kRussianCodePage, 0, text.data(), length, result.data(), length));
    return result;
}
