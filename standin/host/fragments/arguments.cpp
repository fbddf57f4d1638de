#include "standin/host/fragments/arguments.h"

#include <charconv>

#include "standin/host/model/gate.h"
#include "standin/host/model/text.h"

namespace standin {

namespace {

constexpr int kMaxDepth = 64;

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

bool IsLetter(wchar_t character)
{
    return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z') || character == L'_' ||
           character > 0x7F;
}

/// Takes the escapes out of a text. With `parted`, new lines and bars begin lines and items.
Text Unescape(std::wstring_view raw, bool parted)
{
    Text text{{L""}};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const bool escaped = raw[i] == L'\\';
        wchar_t character = escaped ? raw[++i] : raw[i];
        if (escaped && character == L'n')
            character = L'\n';

        if (parted && character == L'\n')
            text.push_back({L""});
        else if (parted && character == L'|' && !escaped)
            text.back().emplace_back();
        else
            text.back().back() += character;
    }
    return text;
}

} // namespace

bool Arguments::AtEnd()
{
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(L" \t"), m_rest.size()));
    return m_rest.empty() || m_rest.front() == L'#';
}

bool Arguments::NextIsText()
{
    return !AtEnd() && m_rest.front() == L'"';
}

double Arguments::Number()
{
    const double value = Comparison();
    Require(std::isfinite(value), "a value is not finite");
    EndArgument();
    return value;
}

int Arguments::Integer()
{
    const double value = Number();
    Require(std::abs(value) <= std::numeric_limits<int>::max(), "a whole number is too large");
    return static_cast<int>(value);
}

Point Arguments::Position()
{
    return {Number(), Number()};
}

std::vector<Point> Arguments::Positions()
{
    std::vector<Point> points;
    while (!AtEnd())
        points.push_back(Position());
    return points;
}

std::wstring Arguments::Name()
{
    std::wstring name(Word());
    EndArgument();
    return name;
}

std::wstring Arguments::String()
{
    return Unescape(Quoted(), /*parted=*/false).front().front();
}

Text Arguments::Lines()
{
    const std::wstring_view raw = Quoted();
    return raw.empty() ? Text{} : Unescape(raw, /*parted=*/true);
}

Bytes Arguments::HexBytes()
{
    const std::string digits = ToUtf8(Quoted());
    Require(digits.size() % 2 == 0, "half a byte");
    Bytes bytes(digits.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = &digits[2 * i];
        Require(std::from_chars(pair, pair + 2, bytes[i], 16).ptr == pair + 2, "no hexadecimal digit");
    }
    return bytes;
}

bool Arguments::Take(wchar_t character)
{
    if (AtEnd() || m_rest.front() != character)
        return false;
    m_rest.remove_prefix(1);
    return true;
}

void Arguments::Expect(wchar_t character)
{
    if (!Take(character))
        throw Refusal(std::string("expected ") + static_cast<char>(character));
}

void Arguments::EndArgument()
{
    if (!AtEnd())
        Expect(L',');
}

std::wstring_view Arguments::Word()
{
    Require(!AtEnd() && IsLetter(m_rest.front()), "expected a name or a number");
    std::size_t length = 1;
    while (length < m_rest.size() && (IsLetter(m_rest[length]) || IsDigit(m_rest[length])))
        ++length;
    const std::wstring_view word = m_rest.substr(0, length);
    m_rest.remove_prefix(length);
    return word;
}

std::wstring_view Arguments::Quoted()
{
    Expect(L'"');
    std::size_t length = 0;
    while (length < m_rest.size() && m_rest[length] != L'"')
        length += m_rest[length] == L'\\' ? 2 : 1;
    Require(length < m_rest.size(), "a text has no closing quote");

    const std::wstring_view raw = m_rest.substr(0, length);
    m_rest.remove_prefix(length + 1);
    EndArgument();
    return raw;
}

double Arguments::Comparison()
{
    const double left = Sum();
    if (Take(L'<'))
        return left < Sum();
    if (Take(L'>'))
        return left > Sum();
    return left;
}

double Arguments::Sum()
{
    double value = Product();
    for (;;) {
        if (Take(L'+'))
            value += Product();
        else if (Take(L'-'))
            value -= Product();
        else
            return value;
    }
}

double Arguments::Product()
{
    double value = Factor();
    for (;;) {
        if (Take(L'*'))
            value *= Factor();
        else if (Take(L'/'))
            value /= Factor();
        else
            return value;
    }
}

double Arguments::Factor()
{
    Require(++m_depth <= kMaxDepth, "an expression is nested too deeply");
    double value = 0.0;
    if (Take(L'-')) {
        value = -Factor();
    } else if (Take(L'(')) {
        value = Comparison();
        Expect(L')');
    } else if (!AtEnd() && (IsDigit(m_rest.front()) || m_rest.front() == L'.')) {
        value = Literal();
    } else if (const std::wstring_view name = Word(); Take(L'(')) {
        value = Call(name);
    } else if (const auto found = m_values.find(name); found != m_values.end()) {
        value = found->second;
    } else {
        throw Refusal("unknown name " + ToUtf8(name));
    }
    --m_depth;
    return value;
}

double Arguments::Literal()
{
    const std::wstring_view candidate = m_rest.substr(0, m_rest.find_first_not_of(L"0123456789.eE+-"));
    const std::string digits(candidate.begin(), candidate.end());
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    Require(error == std::errc(), "a malformed number");
    m_rest.remove_prefix(end - digits.data());
    return value;
}

double Arguments::Call(std::wstring_view function)
{
    static const std::map<std::wstring_view, double (*)(double)> kUnary = {
        {L"sin", [](double x) { return Direction(x).y; }},
        {L"cos", [](double x) { return Direction(x).x; }},
        {L"tan", [](double x) { return std::tan(x * kRadiansPerDegree); }},
        {L"sqrt", [](double x) { return std::sqrt(x); }},
        {L"abs", [](double x) { return std::abs(x); }},
        {L"floor", [](double x) { return std::floor(x); }},
        {L"ceil", [](double x) { return std::ceil(x); }},
        {L"round", [](double x) { return std::round(x); }},
    };

    double value = Comparison();
    if (const auto unary = kUnary.find(function); unary != kUnary.end()) {
        value = unary->second(value);
    } else if (function == L"min" || function == L"max") {
        while (Take(L','))
            value = function == L"min" ? std::min(value, Comparison()) : std::max(value, Comparison());
    } else {
        throw Refusal("unknown function " + ToUtf8(function));
    }
    Expect(L')');
    return value;
}

} // namespace standin
