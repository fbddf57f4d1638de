#include "objmodel/values/literals.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

/// Takes white space and a sign off the front; true for a minus.
bool TakeSign(std::wstring_view& text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+'))
        text.remove_prefix(1);
    return negative;
}

/// For the numbers that have an exponent or too many digits to be exact in a double.
double ReadLongReal(std::wstring_view text, std::size_t mantissaLength)
{
    std::string number(text.begin(), text.begin() + mantissaLength);
    std::ranges::replace(number, ',', '.');
    const auto firstDigit = static_cast<long long>(std::min(number.find_first_not_of("0."), number.size()));
    const auto mark = static_cast<long long>(std::min(number.find('.'), number.size()));

    text.remove_prefix(mantissaLength);
    int exponent = 0;
    if (text.size() > 1 && (text[0] == L'e' || text[0] == L'E') && !IsWhiteSpace(text[1]))
        exponent = TextToInt(text.substr(1));
    number += 'e' + std::to_string(exponent);

    double value = 0.0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range)
        return mark - firstDigit + exponent > 0 ? HUGE_VAL : 0.0;
    return value;
}

double ReadReal(std::wstring_view text, wchar_t otherMark)
{
    // Up to here the digits and their power of ten are both exact, so one division rounds correctly.
    constexpr int kExactDigits = 15;

    const bool negative = TakeSign(text);
    double digits = 0.0;
    double scale = 1.0;
    int count = 0;
    bool marked = false;
    std::size_t length = 0;
    for (; length < text.size(); ++length) {
        const wchar_t c = text[length];
        if (IsDigit(c)) {
            digits = digits * 10 + (c - L'0');
            scale *= marked ? 10 : 1;
            ++count;
        } else if (!marked && (c == L'.' || c == otherMark)) {
            marked = true;
        } else {
            break;
        }
    }
    if (count == 0)
        return 0.0;

    const bool exponent = length < text.size() && (text[length] == L'e' || text[length] == L'E');
    const double value = exponent || count > kExactDigits ? ReadLongReal(text, length) : digits / scale;
    return negative ? -value : value;
}

bool IsReal(std::wstring_view text, wchar_t otherMark)
{
    bool marked = false;
    bool exponent = false;
    for (std::size_t i = text.starts_with(L'-'); i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (IsDigit(c))
            continue;
        if (c == L'.' || c == otherMark) {
            if (std::exchange(marked, true))
                return false;
        } else if ((c == L'e' || c == L'E') && i + 1 < text.size() && text[++i] == L'+') {
            if (std::exchange(exponent, true))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int TextToInt(std::wstring_view text)
{
    using Limits = std::numeric_limits<int>;
    const bool negative = TakeSign(text);
    long long value = 0;
    for (std::size_t i = 0; i < text.size() && IsDigit(text[i]) && value <= Limits::max(); ++i)
        value = value * 10 + (text[i] - L'0');
    return static_cast<int>(std::clamp<long long>(negative ? -value : value, Limits::min(), Limits::max()));
}

double TextToDouble(std::wstring_view text)
{
    return ReadReal(text, L'.');
}

double TextWithCommaToDouble(std::wstring_view text)
{
    return ReadReal(text, L',');
}

bool IsIntegerText(std::wstring_view text)
{
    return std::all_of(text.begin() + text.starts_with(L'-'), text.end(), [](wchar_t c) { return IsDigit(c); });
}

bool IsRealText(std::wstring_view text)
{
    return IsReal(text, L'.');
}

bool IsRealTextWithComma(std::wstring_view text)
{
    return IsReal(text, L',');
}

variant ParseLiteral(std::wstring_view text)
{
    if (text.empty())
        return CString();
    if (IsIntegerText(text))
        return TextToInt(text);
    if (IsRealTextWithComma(text))
        return TextWithCommaToDouble(text);

    const std::size_t open = text.find(L'"');
    const std::size_t close = open == text.npos ? open : text.find(L'"', open + 1);
    return CString(close == text.npos ? text : text.substr(open + 1, close - open - 1));
}

variant TextToVariant(std::wstring_view text, int type)
{
    if (type == variant::kInt)
        return TextToInt(text);
    if (type == variant::kDouble)
        return TextToDouble(text);
    return CString(text);
}
