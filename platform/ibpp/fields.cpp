#include "platform/ibpp/fields.h"

#include <cstdint>

namespace IBPP {
namespace {

constexpr std::size_t kLongestText = 32765;
/// Room for a date, a time or a boolean written out.
constexpr std::size_t kSpelledOutLength = 32;

bool IsText(const XSQLVAR& field)
{
    return BaseType(field) == SQL_TEXT || BaseType(field) == SQL_VARYING;
}

} // namespace

void Fields::Describe(Describer describer, isc_stmt_handle* statement)
{
    m_fields.clear();
    XSQLDA* area = nullptr;
    // The engine tells the number of fields only by describing into an area that may prove too small.
    for (short room = 16; !area || area->sqld > area->sqln; room = area->sqld) {
        m_area.assign(XSQLDA_LENGTH(room), 0);
        area = reinterpret_cast<XSQLDA*>(m_area.data());
        area->version = SQLDA_VERSION1;
        area->sqln = room;
        Status status;
        describer(status, statement, SQLDA_VERSION1, area);
        status.Check("Statement::Prepare");
    }

    m_fields.resize(area->sqld);
    const XSQLVAR* described = area->sqlvar;
    for (Field& field : m_fields)
        field.described = *described++;
    for (int number = 1; number <= Count(); ++number)
        SetNull(number);
}

void Fields::SetNull(int number)
{
    SetText(number, {});
    m_fields[number - 1].indicator = -1;
}

void Fields::SetText(int number, std::string_view text)
{
    if (text.size() > kLongestText)
        Fail("Statement::Set", "the text is too long");
    const auto length = static_cast<std::uint16_t>(text.size());
    char* buffer = Allocate(number, SQL_VARYING, length, sizeof length + length);
    std::memcpy(buffer, &length, sizeof length);
    text.copy(buffer + sizeof length, length);
}

std::string Fields::Text(int number) const
{
    return {At(number).buffer.data() + sizeof(std::uint16_t), Scalar<std::uint16_t>(number)};
}

void Fields::AllocateColumns()
{
    for (int number = 1; number <= Count(); ++number) {
        const XSQLVAR& column = Described(number);
        switch (BaseType(column)) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            if (column.sqlscale == 0) {
                SetScalar(number, SQL_INT64, std::int64_t{});
                break;
            }
            [[fallthrough]];
        case SQL_FLOAT:
        case SQL_DOUBLE:
            SetScalar(number, SQL_DOUBLE, 0.0);
            break;
        case SQL_BLOB:
            SetScalar(number, SQL_BLOB, ISC_QUAD{});
            break;
        default:
            const std::size_t length = IsText(column) ? column.sqllen : kSpelledOutLength;
            Allocate(number, SQL_VARYING, length, sizeof(std::uint16_t) + length);
        }
    }
}

const Fields::Field& Fields::At(int number) const
{
    if (number < 1 || number > Count())
        Fail("Statement", "there is no parameter or column " + std::to_string(number));
    return m_fields[number - 1];
}

char* Fields::Allocate(int number, short type, std::size_t length, std::size_t bufferSize)
{
    const XSQLVAR& described = Described(number);
    Field& field = m_fields[number - 1];
    field.type = type;
    field.indicator = 0;
    field.buffer.resize(bufferSize);

    // A text keeps its character set in the subtype; a BLOB keeps its kind there, and its character set in the scale.
    const bool sameKind = type == SQL_BLOB || (type == SQL_VARYING && IsText(described));
    XSQLVAR* variables = Area()->sqlvar;
    XSQLVAR& variable = variables[number - 1];
    variable.sqltype = static_cast<short>(type | 1);
    variable.sqlsubtype = sameKind ? described.sqlsubtype : short{0};
    variable.sqlscale = sameKind ? described.sqlscale : short{0};
    variable.sqllen = static_cast<short>(length);
    variable.sqldata = field.buffer.data();
    variable.sqlind = &field.indicator;
    return field.buffer.data();
}

} // namespace IBPP
