#pragma once

#include "platform/framework/text.h"

#include <vector>

class CArchive;

/// The system's tagged value: every parameter, table cell, setting and operand is an integer, a double or a text.
class variant {
public:
    /// The tags, which stored records hold too.
    static constexpr int kInt = 1;
    static constexpr int kDouble = 2;
    static constexpr int kText = 3;

    variant() : m_int(0) {}
    variant(int value) : m_int(value) {}
    variant(double value) : m_type(kDouble), m_double(value) {}
    variant(CString text) : m_type(kText), m_text(std::move(text)) {}
    variant(const wchar_t* text) : variant(CString(text)) {}
    variant(const variant& source) noexcept : variant() { *this = source; }
    virtual ~variant() { SetType(kInt); }

    /// A source with an unknown tag changes nothing.
    variant& operator=(const variant& source) noexcept;

    int GetType() const { return m_type; }
    bool IsInt() const { return m_type == kInt; }
    bool IsDouble() const { return m_type == kDouble; }
    bool IsText() const { return m_type == kText; }
    bool IsNumber() const { return IsInt() || IsDouble(); }

    /// Changes the tag without converting the value: the caller assigns one next.
    void SetType(int type) noexcept;
    void SetInt(int value) noexcept;
    void SetDouble(double value) noexcept;
    void SetText(CString text) noexcept;

    /// A double is truncated, and held to the range of an int.
    int AsInt() const;
    double AsDouble() const;
    /// A double has three decimals, unless it is a whole 32-bit number.
    CString AsText() const;
    /// For display: a double has one decimal.
    CString AsShortText() const;

    /// The left operand's tag decides as what the two are compared. Stored conditions rely on that.
    bool operator<(const variant& other) const;
    /// Values of different tags are never equal; doubles are equal within kTolerance.
    bool operator==(const variant& other) const;

    static constexpr double kTolerance = 1e-5;

private:
    int m_type = kInt;
    union {
        int m_int;
        double m_double;
        CString m_text;
    };
};

/// The values of a placed object or of a base's row, by column number.
using ParamList = std::vector<variant>;

template <class T>
bool IsIndexInRange(int index, const std::vector<T>& items)
{
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

/// The fewest bytes that a stored variant takes: its tag.
constexpr std::size_t kMinStoredVariantSize = 4;

CArchive& operator<<(CArchive& archive, const variant& value);
/// An unknown tag leaves the variant as it was.
CArchive& operator>>(CArchive& archive, variant& value);
