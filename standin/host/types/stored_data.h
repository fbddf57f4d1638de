/// What a document keeps beside geometry.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/vardel/constants.h"

namespace standin {

using Bytes = std::vector<std::uint8_t>;

/// A text container: its lines, each a run of items.
using TextLine = std::vector<std::wstring>;
using Text = std::vector<TextLine>;

using AttributeValue = std::variant<double, std::wstring, Bytes>;

struct AttributeData {
    double type = 0.0;
    AttributeValue value;

    friend bool operator==(const AttributeData&, const AttributeData&) = default;
};

using TypedItem = std::variant<int, double, std::wstring>;

/// What a library stored with a macro object: a block of bytes or, through API 5, typed items.
struct LibraryData {
    std::wstring file{};
    std::wstring name{};
    int kind = 1;
    Bytes bytes{};
    std::vector<TypedItem> items{};

    friend bool operator==(const LibraryData&, const LibraryData&) = default;
};

/// An object that a library stored while it edited another, and which took that one's place.
struct Replacement {
    HostRef edited = 0;
    HostRef successor = 0;

    friend bool operator==(const Replacement&, const Replacement&) = default;
};

/// An entry of the drawing's bill of materials.
struct SpecEntry {
    /// The style's library, as CreateSpecObject named it, and its number.
    std::wstring library{};
    int style = 0;
    int firstPart = 0;
    int secondPart = 0;
    std::map<int, std::wstring> columns{};
    std::map<int, std::wstring> values{};
    /// The drawing object that it is bound to; 0 for none.
    HostRef object = 0;

    friend bool operator==(const SpecEntry&, const SpecEntry&) = default;
};

} // namespace standin
