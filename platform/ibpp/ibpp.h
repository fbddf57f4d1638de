/// A small Firebird client: databases, transactions and prepared statements over the C API of fbclient.dll, which is
/// loaded at first use. Every failure, a missing client included, is an IBPP::Exception.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace IBPP {

/// `what` names the operation and gives Firebird's message, on one line.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A database file. The last owner to let go disconnects it.
class IDatabase {
public:
    virtual ~IDatabase() = default;

    virtual void Connect() = 0;
    virtual bool Connected() const = 0;
    /// Fails while a transaction of the database is running.
    virtual void Disconnect() = 0;
};

/// Can be started again after it has ended. The last owner to let go rolls back what is still running.
class ITransaction {
public:
    virtual ~ITransaction() = default;

    virtual void Start() = 0;
    virtual bool Started() const = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

/// Prepared once, executed any number of times, also after its transaction was ended and started again.
/// Parameters and columns count from 1. Texts are bytes in the connection's character set; a BLOB is read and
/// written as a text.
class IStatement {
public:
    virtual ~IStatement() = default;

    virtual void Prepare(const std::string& sql) = 0;

    virtual void SetNull(int parameter) = 0;
    virtual void Set(int parameter, std::int32_t value) = 0;
    virtual void Set(int parameter, double value) = 0;
    virtual void Set(int parameter, std::string_view value) = 0;

    virtual void Execute() = 0;
    /// Moves to the next row of a SELECT, or to the one row of a RETURNING clause; false when there is none.
    virtual bool Fetch() = 0;

    virtual int Columns() const = 0;
    /// The number of the first column with exactly this name.
    virtual int ColumnNumber(std::string_view name) const = 0;
    virtual bool IsNull(int column) const = 0;

    /// NULL reads as 0 or the empty text. A number can be read as a text, but not a text as a number.
    virtual void Get(int column, std::int32_t& value) = 0;
    virtual void Get(int column, double& value) = 0;
    virtual void Get(int column, std::string& value) = 0;

    template <class Value>
    void Get(std::string_view name, Value& value)
    {
        Get(ColumnNumber(name), value);
    }
};

using Database = std::shared_ptr<IDatabase>;
using Transaction = std::shared_ptr<ITransaction>;
using Statement = std::shared_ptr<IStatement>;

enum class Access { ReadWrite, ReadOnly };
enum class Isolation { Snapshot, ReadCommitted };
enum class Locks { Wait, NoWait };

/// An empty server means a local file. An empty role or character set is left to the engine. `parameters` are further
/// items of Firebird's database parameter block, passed on as they are.
Database DatabaseFactory(const std::string& server, const std::string& path, const std::string& account,
                         const std::string& password, const std::string& role = {},
                         const std::string& characterSet = {}, const std::string& parameters = {});

Transaction TransactionFactory(const Database& database, Access access = Access::ReadWrite,
                               Isolation isolation = Isolation::Snapshot, Locks locks = Locks::Wait);

Statement StatementFactory(const Database& database, const Transaction& transaction);

} // namespace IBPP
