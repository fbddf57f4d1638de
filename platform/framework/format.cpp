#include "platform/framework/format.h"

#include <charconv>

namespace {

constexpr int kDefaultPrecision = 6;
constexpr int kMaxPrecision = 99;

void AppendArgument(std::wstring& out, const cFormatArgument& argument, wchar_t conversion, int precision)
{
    using Kind = cFormatArgument::Kind;
    if (argument.kind == Kind::Text) {
        out += argument.text;
        return;
    }

    // The largest double has 309 digits before the period.
    char digits[312 + kMaxPrecision];
    char* end = nullptr;
    if (argument.kind == Kind::Integer && conversion != L'f' && conversion != L'g') {
        end = std::to_chars(digits, std::end(digits), argument.integer).ptr;
    } else {
        const double value = argument.kind == Kind::Real ? argument.real : static_cast<double>(argument.integer);
        const auto style = conversion == L'f' ? std::chars_format::fixed : std::chars_format::general;
        end = std::to_chars(digits, std::end(digits), value, style, precision).ptr;
    }
    out.append(digits, end);
}

} // namespace

CString FormatArguments(std::wstring_view format, std::initializer_list<cFormatArgument> arguments)
{
    std::wstring out;
    const cFormatArgument* next = arguments.begin();
    std::size_t at = 0;
    const auto peek = [&] { return at < format.size() ? format[at] : L'\0'; };

    while (at < format.size()) {
        const std::size_t start = at++;
        if (format[start] != L'%' || peek() == L'%') {
            out += format[start];
            at += format[start] == L'%';
            continue;
        }

        int precision = kDefaultPrecision;
        if (peek() == L'.') {
            ++at;
            precision = 0;
            if (peek() == L'*' && next != arguments.end()) {
                precision = static_cast<int>(std::clamp<long long>(next++->integer, 0, kMaxPrecision));
                ++at;
            }
            for (; peek() >= L'0' && peek() <= L'9'; ++at)
                precision = std::min(precision * 10 + (peek() - L'0'), kMaxPrecision);
        }

        if (next != arguments.end() && std::wstring_view(L"sidfg").find(peek()) != format.npos)
            AppendArgument(out, *next++, format[at++], precision);
        else
            out += format.substr(start, at - start);
    }
    return out;
}
