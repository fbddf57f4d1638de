#include "objmodel/values/numbers.h"

#include "platform/framework/format.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxDecimals = 3;

/// Toward zero, and never to minus zero, which would be written with its sign.
double Truncate(double value)
{
    return std::trunc(value) + 0.0;
}

/// Multiplying a large value would invent digits or lose them, so they are read off its shortest text.
int CountDecimalsOfLargeValue(double value)
{
    char text[320];
    const std::string_view digits(text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr);
    const std::size_t mark = digits.find('.');
    if (mark == digits.npos)
        return 0;
    return static_cast<int>(digits.substr(mark, kMaxDecimals + 1).find_last_not_of('0'));
}

} // namespace

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double RoundHalfUp(double value)
{
    const double whole = Truncate(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

int CountDecimals(double value)
{
    constexpr double kPowers[kMaxDecimals + 1] = {1, 10, 100, 1000};
    if (!(std::abs(value) * kPowers[kMaxDecimals] <= std::numeric_limits<int>::max()))
        return CountDecimalsOfLargeValue(value);
    for (int place = kMaxDecimals; place > 0; --place)
        if (Truncate(value * kPowers[place]) != Truncate(value * kPowers[place - 1]) * 10)
            return place;
    return 0;
}

CString FormatDecimals(double value, unsigned maxDecimals)
{
    const unsigned decimals = std::min<unsigned>(CountDecimals(value), maxDecimals);
    return Format(L"%.*f", decimals, decimals == 0 ? Truncate(value) : value);
}

CString FormatOneDecimal(double value)
{
    wchar_t buffer[64];
    return FormatNumberSuffix(buffer, value, L"", 1);
}

wchar_t* FormatNumberSuffix(wchar_t (&buffer)[64], double value, std::wstring_view suffix, int precision)
{
    const CString text = Format(L"%.*f%s", precision, value, suffix).Left(std::size(buffer) - 1);
    *std::copy(text.begin(), text.end(), buffer) = L'\0';
    return buffer;
}
