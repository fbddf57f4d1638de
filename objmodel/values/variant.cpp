#include "objmodel/values/variant.h"

#include "objmodel/values/literals.h"
#include "objmodel/values/numbers.h"
#include "platform/framework/archive.h"
#include "platform/framework/format.h"

#include <cmath>

variant& variant::operator=(const variant& source) noexcept
{
    if (source.IsInt())
        SetInt(source.m_int);
    else if (source.IsDouble())
        SetDouble(source.m_double);
    else if (source.IsText())
        SetText(source.m_text);
    return *this;
}

void variant::SetType(int type) noexcept
{
    if (type == m_type)
        return;
    if (IsText())
        m_text.~CString();
    m_type = type;
    if (IsText())
        new (&m_text) CString();
    else if (IsDouble())
        m_double = 0.0;
    else
        m_int = 0;
}

void variant::SetInt(int value) noexcept
{
    SetType(kInt);
    m_int = value;
}

void variant::SetDouble(double value) noexcept
{
    SetType(kDouble);
    m_double = value;
}

void variant::SetText(CString text) noexcept
{
    SetType(kText);
    m_text = std::move(text);
}

int variant::AsInt() const
{
    if (IsInt())
        return m_int;
    if (IsDouble())
        return TruncateToInt(m_double);
    return IsText() ? TextToInt(m_text) : 0;
}

double variant::AsDouble() const
{
    if (IsInt())
        return m_int;
    if (IsDouble())
        return m_double;
    return IsText() ? TextToDouble(m_text) : 0.0;
}

CString variant::AsText() const
{
    if (IsInt())
        return Format(L"%i", m_int);
    if (IsDouble())
        return Format(m_double == TruncateToInt(m_double) ? L"%.0f" : L"%.3f", m_double);
    return IsText() ? m_text : CString();
}

CString variant::AsShortText() const
{
    return IsDouble() ? FormatOneDecimal(m_double) : AsText();
}

bool variant::operator<(const variant& other) const
{
    if (IsInt())
        return m_int < other.AsInt();
    if (IsDouble())
        return m_double < other.AsDouble();
    return AsText() < other.AsText();
}

bool variant::operator==(const variant& other) const
{
    if (m_type != other.m_type)
        return false;
    if (IsInt())
        return m_int == other.m_int;
    if (IsDouble())
        return std::abs(m_double - other.m_double) < kTolerance;
    return AsText() == other.AsText();
}

CArchive& operator<<(CArchive& archive, const variant& value)
{
    archive << value.GetType();
    if (value.IsInt())
        archive << value.AsInt();
    else if (value.IsDouble())
        archive << value.AsDouble();
    else if (value.IsText())
        archive << value.AsText();
    return archive;
}

CArchive& operator>>(CArchive& archive, variant& value)
{
    const int type = archive.Read<int>();
    if (type == variant::kInt)
        value.SetInt(archive.Read<int>());
    else if (type == variant::kDouble)
        value.SetDouble(archive.Read<double>());
    else if (type == variant::kText)
        value.SetText(archive.Read<CString>());
    return archive;
}
