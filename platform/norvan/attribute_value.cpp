#include "platform/norvan/attribute_value.h"

#include <cstdio>
#include <iterator>

std::wstring AttributeValue::ToText() const
{
    switch (type) {
    case kAttributeInteger:
        return std::to_wstring(integer);
    case kAttributeReal: {
        char digits[32];
        const int length = std::snprintf(digits, std::size(digits), "%g", real);
        return {digits, digits + length};
    }
    case kAttributeText:
        return text;
    default:
        return {};
    }
}
