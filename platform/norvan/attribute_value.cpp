#include "platform/norvan/attribute_value.h"

#include <charconv>
#include <iterator>

std::wstring AttributeValue::ToText() const
{
    switch (type) {
    case kAttributeInteger:
        return std::to_wstring(integer);
    case kAttributeReal: {
        // Not printf: the run-time library's locale, and with it the decimal mark, is the host's to set.
        constexpr int kPrecision = 6;
        char digits[32];
        return {digits, std::to_chars(digits, std::end(digits), real, std::chars_format::general, kPrecision).ptr};
    }
    case kAttributeText:
        return text;
    default:
        return {};
    }
}
