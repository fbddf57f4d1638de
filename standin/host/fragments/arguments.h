/// Reads the arguments of one statement: numbers, which may be expressions, texts and names.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "standin/host/types/geometry.h"
#include "standin/host/types/stored_data.h"

namespace standin {

using Values = std::map<std::wstring, double, std::less<>>;

/// Each reader takes the next argument and the comma after it, and refuses one that is missing or malformed.
class Arguments {
public:
    Arguments(std::wstring_view text, const Values& values) : m_rest(text), m_values(values) {}

    bool AtEnd();
    bool NextIsText();

    double Number();
    int Integer();
    Point Position();
    /// All that are left.
    std::vector<Point> Positions();
    std::wstring Name();
    std::wstring String();
    /// A text parted into lines and items.
    Text Lines();
    Bytes HexBytes();

private:
    bool Take(wchar_t character);
    void Expect(wchar_t character);
    void EndArgument();
    std::wstring_view Word();
    /// With its escapes still in it.
    std::wstring_view Quoted();

    double Comparison();
    double Sum();
    double Product();
    double Factor();
    double Literal();
    double Call(std::wstring_view function);

    std::wstring_view m_rest;
    const Values& m_values;
    int m_depth = 0;
};

} // namespace standin
