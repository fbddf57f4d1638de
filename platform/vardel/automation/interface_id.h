#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

/// An identifier from its usual spelling, "6A2EFAF7-8254-45A5-9DC8-2213F16AF5D7". A misspelling does not compile.
consteval IID MakeIid(std::string_view text)
{
    const auto hex = [text](std::size_t position, std::size_t digits) {
        std::uint32_t value = 0;
        for (const char digit : text.substr(position, digits)) {
            const std::size_t index = std::string_view("0123456789ABCDEF").find(digit);
            if (index == std::string_view::npos || text.size() != 36)
                throw "not an interface identifier";
            value = value * 16 + static_cast<std::uint32_t>(index);
        }
        return value;
    };
    IID iid{hex(0, 8), static_cast<WORD>(hex(9, 4)), static_cast<WORD>(hex(14, 4)), {}};
    for (std::size_t i = 0; i < 8; ++i)
        iid.Data4[i] = static_cast<BYTE>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    return iid;
}

/// The identifier of one of the host's interfaces (its `kIid`) or of one of the system's.
template <class Interface>
const IID& IidOf()
{
    if constexpr (requires { Interface::kIid; })
        return Interface::kIid;
    else
        return __uuidof(Interface);
}
