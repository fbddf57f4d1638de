#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

/// The types of an attribute, as IDbEditor takes them.
enum AttributeType : std::int32_t {
    kAttributeBlank = 0,
    kAttributeInteger = 1,
    kAttributeReal = 2,
    kAttributeText = 3,
};

/// One value handed to the data-access library. The fields that its type does not use are 0 or empty.
struct AttributeValue {
    AttributeValue() = default;
    explicit AttributeValue(std::int32_t value) : type(kAttributeInteger), integer(value) {}
    explicit AttributeValue(double value) : type(kAttributeReal), real(value) {}
    explicit AttributeValue(std::wstring value) : type(kAttributeText), text(std::move(value)) {}

    AttributeValue(const AttributeValue&) = default;
    AttributeValue(AttributeValue&&) = default;
    AttributeValue& operator=(const AttributeValue&) = default;
    AttributeValue& operator=(AttributeValue&&) = default;
    virtual ~AttributeValue() = default;

    /// "%d" of an integer, "%g" of a real, a text as it is; empty for a blank value.
    std::wstring ToText() const;

    std::uint32_t padding = 0;
    std::int32_t type = kAttributeBlank;
    std::int32_t integer = 0;
    double real = 0.0;
    std::wstring text;
    /// The library leaves 32 bytes for the text.
    std::byte reserved[32 - sizeof(std::wstring)] = {};
};

/// One entry of the array that IDbEditor::SetSizeValues takes.
struct SizeAttributeValue {
    SizeAttributeValue() = default;
    SizeAttributeValue(std::int32_t attributeIndex, AttributeValue attributeValue)
        : index(attributeIndex), value(std::move(attributeValue))
    {
    }

    std::int32_t index = 0;
    std::uint32_t padding = 0;
    AttributeValue value;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(AttributeValue, type) == 8);
static_assert(offsetof(AttributeValue, integer) == 12);
static_assert(offsetof(AttributeValue, real) == 16);
static_assert(offsetof(AttributeValue, text) == 24);
static_assert(sizeof(AttributeValue) == 56);
static_assert(offsetof(SizeAttributeValue, value) == 8);
static_assert(sizeof(SizeAttributeValue) == 64);
#pragma GCC diagnostic pop
