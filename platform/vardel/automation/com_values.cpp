/*
 * Owns the strings and variants that cross the automation boundary and frees them in destructors.
 * Numbers and texts are read by converting into a temporary, which leaves the source unchanged;
 * objects and byte arrays are taken only under their exact tag. Put and Detach pass ownership in
 * and out without copying.
 */
#include "platform/vardel/automation/com_values.h"

#include "platform/framework/com_error.h"

#include <algorithm>
#include <new>

Bstr::Bstr(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
{
    if (!m_text)
        throw std::bad_alloc();
}

BSTR* Bstr::Put()
{
    SysFreeString(Detach());
    return &m_text;
}

ComVariant::ComVariant(bool value) : ComVariant()
{
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

ComVariant::ComVariant(short value) : ComVariant()
{
    vt = VT_I2;
    iVal = value;
}

ComVariant::ComVariant(long value) : ComVariant()
{
    vt = VT_I4;
    lVal = value;
}

ComVariant::ComVariant(float value) : ComVariant()
{
    vt = VT_R4;
    fltVal = value;
}

ComVariant::ComVariant(double value) : ComVariant()
{
    vt = VT_R8;
    dblVal = value;
}

ComVariant::ComVariant(std::wstring_view text) : ComVariant()
{
    // The tag is set after the allocation: if Bstr throws, the destructor still runs, because the
    // delegated constructor has finished, and it must find an empty value.
    bstrVal = Bstr(text).Detach();
    vt = VT_BSTR;
}

ComVariant::ComVariant(IDispatch* object) : ComVariant()
{
    vt = VT_DISPATCH;
    pdispVal = object;
    if (object)
        object->AddRef();
}

ComVariant::ComVariant(double* result) : ComVariant()
{
    // Only the address is stored, so the double must outlive the use of this value; clearing the
    // value does not touch it.
    vt = VT_R8 | VT_BYREF;
    pdblVal = result;
}

ComVariant::ComVariant(const VARIANT& other) : ComVariant()
{
    ThrowIfFailed(VariantCopy(this, const_cast<VARIANT*>(&other)));
}

// The parameter is already a finished copy when the old content is cleared, so a failed copy
// changes nothing and self-assignment works.
ComVariant& ComVariant::operator=(ComVariant other) noexcept
{
    *Put() = other.Detach();
    return *this;
}

ComVariant ComVariant::FromBytes(std::span<const std::uint8_t> bytes)
{
    ComVariant value;
    value.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!value.parray)
        throw std::bad_alloc();
    value.vt = VT_ARRAY | VT_UI1;
    std::ranges::copy(bytes, static_cast<std::uint8_t*>(value.parray->pvData));
    return value;
}

bool ComVariant::AsBool() const
{
    return ConvertedTo(VT_BOOL).boolVal != VARIANT_FALSE;
}

long ComVariant::AsLong() const
{
    // Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4; a number too large for a long
    // raises a ComError.
    return ConvertedTo(VT_I4).lVal;
}

double ComVariant::AsDouble() const
{
    return ConvertedTo(VT_R8).dblVal;
}

Bstr ComVariant::AsText() const
{
    return Bstr(Bstr::View(ConvertedTo(VT_BSTR).bstrVal));
}

IDispatch* ComVariant::AsObject() const
{
    if (vt == VT_EMPTY || vt == VT_NULL)
        return nullptr;
    if (vt != VT_DISPATCH)
        throw ComError(DISP_E_TYPEMISMATCH);
    return pdispVal;
}

std::optional<std::vector<std::uint8_t>> ComVariant::AsBytes() const
{
    if (vt != (VT_ARRAY | VT_UI1) || !parray || SafeArrayGetDim(parray) != 1)
        return std::nullopt;

    std::vector<std::uint8_t> bytes(parray->rgsabound[0].cElements);
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(parray, &data)))
        return std::nullopt;
    std::copy_n(static_cast<const std::uint8_t*>(data), bytes.size(), bytes.begin());
    SafeArrayUnaccessData(parray);
    return bytes;
}

VARIANT* ComVariant::Put()
{
    VariantClear(this);
    return this;
}

VARIANT ComVariant::Detach()
{
    const VARIANT value = *this;
    // Only the tag changes: the caller now owns what the copied bits point to, and the destructor
    // finds nothing to free.
    vt = VT_EMPTY;
    return value;
}

ComVariant ComVariant::ConvertedTo(VARTYPE type) const
{
    // The locale is fixed because under the user's own, 2.5 could become "2,5".
    constexpr LCID kPeriodLocale = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
    ComVariant result;
    ThrowIfFailed(VariantChangeTypeEx(&result, const_cast<ComVariant*>(this), kPeriodLocale, 0, type));
    return result;
}
