#pragma once

#include "platform/framework/text.h"

#include <gmock/gmock.h>

/// Lets GoogleTest show texts as texts.
template <class Char>
void PrintTo(const CStringT<Char>& text, std::ostream* out)
{
    std::string utf8;
    for (const Char c : text) {
        const unsigned unit = static_cast<std::make_unsigned_t<Char>>(c);
        if (unit < 0x80)
            utf8 += static_cast<char>(unit);
        else if (unit < 0x800)
            utf8 += {static_cast<char>(0xC0 | unit >> 6), static_cast<char>(0x80 | (unit & 0x3F))};
        else
            utf8 += '?';
    }
    *out << '"' << utf8 << '"';
}

template <class Char>
std::ostream& operator<<(std::ostream& out, const CStringT<Char>& text)
{
    PrintTo(text, &out);
    return out;
}
