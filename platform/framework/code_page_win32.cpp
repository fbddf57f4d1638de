#include "platform/framework/code_page.h"

#include <windows.h>

void ToWide(std::string_view ansi, std::wstring& wide)
{
    // No code page makes more than one code unit of a byte.
    const int size = static_cast<int>(ansi.size());
    wide.resize(size);
    if (size > 0)
        wide.resize(MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), size));
}

CString ToWide(std::string_view ansi)
{
    std::wstring wide;
    ToWide(ansi, wide);
    return wide;
}

CStringA ToAnsi(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const auto convert = [wide](char* out, int size) {
        return WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out, size, nullptr, nullptr);
    };
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), static_cast<int>(ansi.size()));
    return ansi;
}

CString ToLowerAllLetters(std::wstring_view text)
{
    std::wstring result(text);
    CharLowerBuffW(result.data(), result.size());
    return result;
}

CString ToUpperAllLetters(std::wstring_view text)
{
    std::wstring result(text);
    CharUpperBuffW(result.data(), result.size());
    return result;
}
