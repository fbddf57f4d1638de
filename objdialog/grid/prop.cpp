/*
 * Keeps a row's value in the type it first received and shows reals with three decimals and a
 * comma. An empty row takes a value as it comes; later values are converted to the held type, and
 * those that cannot be are ignored. Clearing the value therefore lets the type change.
 */
#include "objdialog/grid/prop.h"

#include "objmodel/values/com_variant.h"
#include "objmodel/values/literals.h"
#include "platform/framework/format.h"
#include "platform/proplist/prop_list.h"

#include <optional>

namespace {

bool IsInteger(VARTYPE type)
{
    return type == VT_I2 || type == VT_I4 || type == VT_INT;
}

/// `value` as a value of the type `held`; nothing when either is not a double, a text or an integer.
std::optional<variant> Convert(const VARIANT& value, VARTYPE held)
{
    const bool isText = value.vt == VT_BSTR;
    if (!isText && value.vt != VT_R8 && !IsInteger(value.vt))
        return std::nullopt;

    const CString text = isText ? value.bstrVal : nullptr;
    if (held == VT_R8)
        return isText ? TextToDouble(text) : ComVariantToDouble(value);
    if (IsInteger(held))
        return isText ? TextToInt(text) : ComVariantToInt(value);
    if (held != VT_BSTR)
        return std::nullopt;
    if (isText)
        return text;
    // A real put into a text row gets three decimals and a point: 2.5 becomes "2.500".
    return value.vt == VT_R8 ? Format(L"%.3f", value.dblVal) : Format(L"%i", ComVariantToInt(value));
}

} // namespace

_variant_t ToPropertyValue(const variant& value)
{
    _variant_t result;
    VariantToComVariant(result, value);
    return result;
}

// Integers and reals keep their kind; everything else comes back as text.
variant FromPropertyValue(const _variant_t& value)
{
    if (IsInteger(value.vt))
        return ComVariantToInt(value);
    if (value.vt == VT_R8)
        return value.dblVal;
    return CPropItem::ToText(value);
}

void cProp::SetValue(const _variant_t& value)
{
    if (GetValue().vt == VT_EMPTY)
        CPropItem::SetValue(value);
    else if (const auto converted = Convert(value, GetValue().vt))
        CPropItem::SetValue(ToPropertyValue(*converted));
}

CString cProp::FormatProperty() const
{
    if (GetValue().vt != VT_R8)
        return CPropItem::FormatProperty();
    CString text = Format(L"%.3f", GetValue().dblVal);
    text.Replace(L'.', L',');
    return text;
}

bool cProp::OnUpdateValue()
{
    const CEdit* editor = GetInPlaceEdit();
    if (!editor || GetValue().vt != VT_R8)
        return CPropItem::OnUpdateValue();

    // The shown text is rounded, so merely opening the editor must not store it.
    CString text = editor->GetText();
    // A value of 2.34567 is shown as "2,346". Storing that unchanged text would lose the remaining
    // digits.
    if (text == FormatProperty())
        return true;
    // The comma becomes a point before parsing, and the list is told only when the text was
    // accepted.
    text.Replace(L',', L'.');
    if (TextToVar(text))
        GetList()->OnPropertyChanged(*this);
    return true;
}
