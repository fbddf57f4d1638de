#include "objmodel/values/com_variant.h"

#include "objmodel/values/literals.h"
#include "platform/framework/com_error.h"

namespace {

std::wstring_view TextOf(const VARIANT& value)
{
    return {value.bstrVal, ::SysStringLen(value.bstrVal)};
}

/// The text when it is a number, else the empty one.
std::wstring_view NumberTextOf(const VARIANT& value)
{
    const std::wstring_view text = TextOf(value);
    return IsIntegerText(text) || IsRealText(text) ? text : std::wstring_view();
}

/// For number types only: the result holds nothing that needs releasing.
VARIANT Coerce(const VARIANT& value, VARTYPE type)
{
    VARIANT number{};
    ThrowIfFailed(::VariantChangeType(&number, const_cast<VARIANT*>(&value), 0, type));
    return number;
}

} // namespace

int ComVariantToInt(const VARIANT& value)
{
    return value.vt == VT_BSTR ? TextToInt(NumberTextOf(value)) : Coerce(value, VT_INT).intVal;
}

double ComVariantToDouble(const VARIANT& value)
{
    return value.vt == VT_BSTR ? TextToDouble(NumberTextOf(value)) : Coerce(value, VT_R8).dblVal;
}

void VariantToComVariant(VARIANT& out, const variant& value)
{
    if (!value.IsNumber() && !value.IsText())
        return;
    ::VariantClear(&out);
    if (value.IsInt()) {
        out.vt = VT_INT;
        out.intVal = value.AsInt();
    } else if (value.IsDouble()) {
        out.vt = VT_R8;
        out.dblVal = value.AsDouble();
    } else {
        const CString text = value.AsText();
        out.bstrVal = ::SysAllocStringLen(text.GetString(), text.GetLength());
        // A null string would pass for the empty text.
        if (!out.bstrVal)
            throw std::bad_alloc();
        out.vt = VT_BSTR;
    }
}

void ComVariantToVariant(variant& out, const VARIANT& value)
{
    if (value.vt == VT_INT)
        out.SetInt(value.intVal);
    else if (value.vt == VT_R8)
        out.SetDouble(value.dblVal);
    else if (value.vt == VT_BSTR)
        out.SetText(TextOf(value));
}
