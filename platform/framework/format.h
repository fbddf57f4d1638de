#pragma once

#include "platform/framework/text.h"

#include <concepts>
#include <initializer_list>

/// One argument of Format, which knows its own type.
struct cFormatArgument {
    enum class Kind { Integer, Real, Text };

    template <std::integral Integer>
    cFormatArgument(Integer value) : kind(Kind::Integer), integer(static_cast<long long>(value))
    {
    }
    cFormatArgument(double value) : kind(Kind::Real), real(value) {}
    cFormatArgument(std::wstring_view value) : kind(Kind::Text), text(value) {}
    cFormatArgument(const wchar_t* value) : kind(Kind::Text), text(value ? value : L"") {}
    cFormatArgument(const std::wstring& value) : kind(Kind::Text), text(value) {}
    cFormatArgument(const CString& value) : kind(Kind::Text), text(value) {}

    Kind kind;
    long long integer = 0;
    double real = 0.0;
    std::wstring_view text;
};

CString FormatArguments(std::wstring_view format, std::initializer_list<cFormatArgument> arguments);

/// Formats like printf, but safely for formats that come from resources and whatever the locale: %s is a wide text,
/// the decimal mark is a period, and an argument of another type than the format names is written as what it is.
/// Knows %s, %i, %d, %f, %g and %%, with a precision such as .3 or .* for the reals.
template <class... Arguments>
CString Format(std::wstring_view format, const Arguments&... arguments)
{
    return FormatArguments(format, {cFormatArgument(arguments)...});
}
