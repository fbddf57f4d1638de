#pragma once

#include "objmodel/values/variant.h"

#include <windows.h>

#include <oaidl.h>

// Between our values and COM's. A VARIANT that cannot be coerced to a number raises the COM error.

/// A text that is no number gives 0.
int ComVariantToInt(const VARIANT& value);
/// A text that is no number, or has a comma for its decimal mark, gives 0.0.
double ComVariantToDouble(const VARIANT& value);

/// Gives VT_INT, VT_R8 or VT_BSTR, after releasing what `out` held.
void VariantToComVariant(VARIANT& out, const variant& value);
/// Takes VT_INT, VT_R8 and VT_BSTR; any other type leaves `out` as it was.
void ComVariantToVariant(variant& out, const VARIANT& value);
