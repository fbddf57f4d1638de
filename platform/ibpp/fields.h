#pragma once

#include "platform/ibpp/client.h"

#include <cstring>
#include <string>
#include <vector>

namespace IBPP {

/// The parameters or the columns of a statement: Firebird's descriptor area and the buffers that it points to.
/// Fields count from 1. A field may be given another type than the one described; the engine converts.
class Fields {
public:
    /// isc_dsql_describe or isc_dsql_describe_bind.
    using Describer = decltype(&isc_dsql_describe);

    void Describe(Describer describer, isc_stmt_handle* statement);

    /// Null when there are no fields.
    XSQLDA* Area() { return m_fields.empty() ? nullptr : reinterpret_cast<XSQLDA*>(m_area.data()); }
    int Count() const { return static_cast<int>(m_fields.size()); }

    /// The field as the engine described it.
    const XSQLVAR& Described(int number) const { return At(number).described; }
    /// The type of the field's buffer.
    short Type(int number) const { return At(number).type; }
    bool IsNull(int number) const { return At(number).indicator < 0; }

    void SetNull(int number);
    void SetText(int number, std::string_view text);
    std::string Text(int number) const;

    template <class Value>
    void SetScalar(int number, short type, const Value& value)
    {
        std::memcpy(Allocate(number, type, sizeof value, sizeof value), &value, sizeof value);
    }

    template <class Value>
    Value Scalar(int number) const
    {
        Value value;
        std::memcpy(&value, At(number).buffer.data(), sizeof value);
        return value;
    }

    /// Gives every field a buffer to receive into: a 64-bit integer, a double, a BLOB's id or a text.
    void AllocateColumns();

private:
    struct Field {
        XSQLVAR described{};
        short type = 0;
        short indicator = -1;
        std::vector<char> buffer;
    };

    const Field& At(int number) const;
    char* Allocate(int number, short type, std::size_t length, std::size_t bufferSize);

    std::vector<char> m_area;
    std::vector<Field> m_fields;
};

/// A described type without its "may be NULL" bit.
inline short BaseType(const XSQLVAR& field)
{
    return static_cast<short>(field.sqltype & ~1);
}

} // namespace IBPP
