/*
 * Converts between UTF-16 and byte strings with the Windows code page functions, and compares and
 * cuts names. Both directions call the system function twice: first without a buffer to learn the
 * size, then to fill a string of that size. The length is passed explicitly, so no closing null is
 * needed or added, and an empty text gives an empty result.
 */
#include "standin/host/model/text.h"

#include <windows.h>

namespace standin {

namespace {

std::string Narrow(UINT codePage, std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    std::string narrow(WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                        nullptr);
    return narrow;
}

std::wstring Widen(UINT codePage, std::string_view text)
{
    const int length = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

} // namespace

std::string ToAnsi(std::wstring_view text)
{
    return Narrow(CP_ACP, text);
}

std::wstring FromAnsi(std::string_view text)
{
    return Widen(CP_ACP, text);
}

std::string ToUtf8(std::wstring_view text)
{
    return Narrow(CP_UTF8, text);
}

std::wstring FromUtf8(std::string_view text)
{
    return Widen(CP_UTF8, text);
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    const int length = static_cast<int>(a.size());
    // The system function fails on a null pointer, which an empty view may hold, so two empty
    // texts are matched before it.
    return a.size() == b.size() &&
           (a.empty() || CompareStringOrdinal(a.data(), length, b.data(), length, TRUE) == CSTR_EQUAL);
}

std::wstring_view FileNameOf(std::wstring_view path)
{
    // Without a separator, npos + 1 wraps to 0 and the whole path remains.
    return path.substr(path.find_last_of(L"\\/") + 1);
}

} // namespace standin
