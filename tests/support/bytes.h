#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

/// Bytes written out by hand, with no help from the archive that they are to check.
struct Bytes : std::vector<std::uint8_t> {
    Bytes& Raw(std::initializer_list<int> bytes)
    {
        for (const int byte : bytes)
            push_back(static_cast<std::uint8_t>(byte));
        return *this;
    }
    Bytes& Int(std::int64_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            push_back(static_cast<std::uint8_t>(value >> shift));
        return *this;
    }
    Bytes& Double(double value)
    {
        resize(size() + sizeof value);
        std::memcpy(data() + size() - sizeof value, &value, sizeof value);
        return *this;
    }
    /// Bare UTF-16 code units.
    Bytes& Units(std::wstring_view text)
    {
        for (const wchar_t unit : text)
            Raw({unit & 0xFF, unit >> 8});
        return *this;
    }
    /// A text of fewer than 255 code units in the archive's form.
    Bytes& Text(std::wstring_view text) { return Raw({0xFF, 0xFE, 0xFF, static_cast<int>(text.size())}).Units(text); }
};
