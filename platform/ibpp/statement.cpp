/*
 * Runs prepared SQL through Firebird's C API. Prepare has the engine describe the parameters and
 * columns into two Fields, values are then bound by number, Execute sends them, Fetch makes a row
 * current and the Get overloads convert from the column buffers. Rows arrive in two ways: a SELECT
 * opens a cursor that is fetched row by row, while another statement with columns has its single
 * row written by the execution itself. The statement shares ownership of its database and
 * transaction, so both outlive its handle.
 */
#include "platform/ibpp/blob.h"
#include "platform/ibpp/fields.h"
#include "platform/ibpp/transaction.h"

#include <charconv>
#include <utility>

namespace IBPP {
namespace {

/// The shortest text that reads back as the number.
template <class Number>
std::string NumberText(Number number)
{
    // Room enough for both uses: the longest double, such as -2.2250738585072014e-308, takes 24
    // characters and the lowest 64-bit integer 20.
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

class FirebirdStatement final : public IStatement {
public:
    FirebirdStatement(std::shared_ptr<FirebirdDatabase> database, std::shared_ptr<FirebirdTransaction> transaction)
        : m_database(std::move(database)), m_transaction(std::move(transaction))
    {
    }
    FirebirdStatement(const FirebirdStatement&) = delete;
    FirebirdStatement& operator=(const FirebirdStatement&) = delete;
    ~FirebirdStatement() override { Drop(); }

    void Prepare(const std::string& sql) override;

    void SetNull(int parameter) override { m_parameters.SetNull(parameter); }
    void Set(int parameter, std::int32_t value) override { m_parameters.SetScalar(parameter, SQL_LONG, value); }
    void Set(int parameter, double value) override { m_parameters.SetScalar(parameter, SQL_DOUBLE, value); }
    void Set(int parameter, std::string_view value) override;

    void Execute() override;
    bool Fetch() override;

    int Columns() const override { return m_columns.Count(); }
    int ColumnNumber(std::string_view name) const override;
    bool IsNull(int column) const override;

    void Get(int column, std::int32_t& value) override;
    void Get(int column, double& value) override;
    void Get(int column, std::string& value) override;

private:
    // Where the next Fetch finds its row: nowhere, in the engine's open cursor, or in the column
    // buffers that the execution has already filled.
    enum class Rows { None, InCursor, InColumns };

    void Drop();
    bool OpensCursor();

    std::shared_ptr<FirebirdDatabase> m_database;
    std::shared_ptr<FirebirdTransaction> m_transaction;
    isc_stmt_handle m_handle = 0;
    Fields m_parameters;
    Fields m_columns;
    bool m_opensCursor = false;
    bool m_cursorOpen = false;
    Rows m_rowsLeft = Rows::None;
    bool m_onRow = false;
};

void FirebirdStatement::Drop()
{
    // Disconnecting has already freed the statements of a database.
    if (m_handle && m_database->Connected())
        Firebird().freeStatement(Status(), &m_handle, DSQL_drop);
    // Zeroed even if the engine was not asked or refused, because allocating a statement needs an
    // empty handle.
    m_handle = 0;
    m_cursorOpen = m_onRow = false;
    m_rowsLeft = Rows::None;
}

// Needs a running transaction. If a step throws, the handle stays allocated until the next Prepare
// or the destructor drops it.
void FirebirdStatement::Prepare(const std::string& sql)
{
    Drop();
    Status status;
    Firebird().allocateStatement(status, m_database->Handle(), &m_handle);
    status.Check("Statement::Prepare");
    // A length of 0 tells the engine that the text ends at its null character.
    Firebird().prepare(status, m_transaction->Handle(), &m_handle, 0, sql.c_str(), SQL_DIALECT_V6, nullptr);
    status.Check("Statement::Prepare");

    m_parameters.Describe(Firebird().describeBind, &m_handle);
    m_columns.Describe(Firebird().describe, &m_handle);
    // The buffers have to exist before Execute or Fetch, since the engine writes through the
    // pointers in the column area.
    m_columns.AllocateColumns();
    m_opensCursor = OpensCursor();
}

bool FirebirdStatement::OpensCursor()
{
    const char question = isc_info_sql_stmt_type;
    char answer[16] = {}; // the question, two bytes of length, the type with its low byte first
    Status status;
    Firebird().sqlInfo(status, &m_handle, 1, &question, sizeof answer, answer);
    status.Check("Statement::Prepare");
    // Index 3 skips one byte of question and two of length. The column count could not answer
    // this: a RETURNING clause has columns but need not open a cursor.
    return answer[3] == isc_info_sql_stmt_select || answer[3] == isc_info_sql_stmt_select_for_upd;
}

void FirebirdStatement::Set(int parameter, std::string_view value)
{
    // A BLOB's text goes to the engine right here, and the parameter keeps only the id for it.
    // Such a Set therefore throws when the transaction is not running, whereas the other values
    // just wait in their buffers for Execute.
    if (BaseType(m_parameters.Described(parameter)) == SQL_BLOB)
        m_parameters.SetScalar(parameter, SQL_BLOB, WriteBlob(m_database->Handle(), m_transaction->Handle(), value));
    else
        m_parameters.SetText(parameter, value);
}

void FirebirdStatement::Execute()
{
    // The result does not matter: the end of the transaction may have closed the cursor before us.
    if (std::exchange(m_cursorOpen, false))
        Firebird().freeStatement(Status(), &m_handle, DSQL_close);
    m_rowsLeft = Rows::None;
    m_onRow = false;

    Status status;
    // With a cursor the output area must stay out of this call, as the rows come through fetch.
    // Without one, the engine writes the single row straight into the column buffers.
    Firebird().execute2(status, m_transaction->Handle(), &m_handle, SQLDA_VERSION1, m_parameters.Area(),
                        m_opensCursor ? nullptr : m_columns.Area());
    status.Check("Statement::Execute");

    // Reached only on success, so a failed execution leaves no cursor to close and no row to
    // fetch.
    m_cursorOpen = m_opensCursor;
    if (Columns() > 0)
        m_rowsLeft = m_opensCursor ? Rows::InCursor : Rows::InColumns;
}

bool FirebirdStatement::Fetch()
{
    // What fetch returns at the end of the rows. It is not a failure, so it is tested before the
    // status is checked.
    constexpr ISC_STATUS kNoMoreRows = 100;

    m_onRow = false;
    // Taking the state out first makes a row in the column buffers count once: the second Fetch
    // returns false. A cursor gets its state back only after a row has arrived, so after the end
    // or an error Fetch stays false until the next Execute.
    const Rows rows = std::exchange(m_rowsLeft, Rows::None);
    if (rows == Rows::InCursor) {
        Status status;
        if (Firebird().fetch(status, &m_handle, SQLDA_VERSION1, m_columns.Area()) == kNoMoreRows)
            return false;
        status.Check("Statement::Fetch");
        m_rowsLeft = Rows::InCursor;
    }
    m_onRow = rows != Rows::None;
    return m_onRow;
}

// The comparison is case-sensitive, and Firebird stores unquoted names in capitals: a column
// selected as id is found as "ID". The search runs on each call, so a long loop over rows does
// better to look the number up once.
int FirebirdStatement::ColumnNumber(std::string_view name) const
{
    for (int number = 1; number <= Columns(); ++number) {
        const XSQLVAR& column = m_columns.Described(number);
        if (name == std::string_view(column.aliasname, column.aliasname_length))
            return number;
    }
    Fail("Statement::Get", std::string("there is no column ").append(name));
}

// Every Get starts here, which keeps it from reading buffers that hold no current row.
bool FirebirdStatement::IsNull(int column) const
{
    if (!m_onRow)
        Fail("Statement::Get", "no row was fetched");
    return m_columns.IsNull(column);
}

void FirebirdStatement::Get(int column, std::int32_t& value)
{
    if (IsNull(column)) {
        value = 0;
        return;
    }
    // The type is tested first, so that eight bytes are never read from another kind of buffer. A
    // value such as 3000000000 throws instead of wrapping round.
    if (m_columns.Type(column) != SQL_INT64 || !std::in_range<std::int32_t>(m_columns.Scalar<std::int64_t>(column)))
        Fail("Statement::Get", "the value is not a 32-bit integer");
    value = static_cast<std::int32_t>(m_columns.Scalar<std::int64_t>(column));
}

// Integers beyond 2^53 are rounded to a double near them.
void FirebirdStatement::Get(int column, double& value)
{
    if (IsNull(column))
        value = 0.0;
    else if (m_columns.Type(column) == SQL_DOUBLE)
        value = m_columns.Scalar<double>(column);
    else if (m_columns.Type(column) == SQL_INT64)
        value = static_cast<double>(m_columns.Scalar<std::int64_t>(column));
    else
        Fail("Statement::Get", "the value is not a number");
}

// A BLOB column holds just an id, and its content is read here, not in Fetch. The transaction must
// therefore still be running at this point.
void FirebirdStatement::Get(int column, std::string& value)
{
    if (IsNull(column))
        value.clear();
    else if (m_columns.Type(column) == SQL_DOUBLE)
        value = NumberText(m_columns.Scalar<double>(column));
    else if (m_columns.Type(column) == SQL_INT64)
        value = NumberText(m_columns.Scalar<std::int64_t>(column));
    else if (m_columns.Type(column) == SQL_BLOB)
        value = ReadBlob(m_database->Handle(), m_transaction->Handle(), m_columns.Scalar<ISC_QUAD>(column));
    else
        value = m_columns.Text(column);
}

} // namespace

// The casts are unchecked: both objects have to be the Firebird classes of this library, not other
// implementations of the interfaces.
Statement StatementFactory(const Database& database, const Transaction& transaction)
{
    if (!database || !transaction)
        Fail("StatementFactory", "no database or no transaction");
    return std::make_shared<FirebirdStatement>(std::static_pointer_cast<FirebirdDatabase>(database),
                                               std::static_pointer_cast<FirebirdTransaction>(transaction));
}

} // namespace IBPP
