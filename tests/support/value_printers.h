#pragma once

#include "objmodel/values/variant.h"
#include "tests/support/printers.h"

inline void PrintTo(const variant& value, std::ostream* out)
{
    *out << value.AsText() << " (tag " << value.GetType() << ')';
}
