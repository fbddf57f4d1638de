#pragma once

#include "platform/ibpp/ibpp.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace standin::norvan {

/// A statement's parameter: NULL, a number, a text or the bytes of a BLOB.
using Argument = std::variant<std::monostate, int, double, std::wstring_view, std::string_view>;
using Arguments = std::vector<Argument>;

/// A connection with its one transaction, which starts with the first statement after a commit or a rollback.
/// Each statement is prepared once. Failures throw.
class Session {
public:
    Session(std::wstring_view server, std::wstring_view path, std::wstring_view account, std::wstring_view password);

    /// `sql` is a literal: it is remembered as the key of its statement.
    IBPP::IStatement& Execute(const char* sql, const Arguments& arguments);

    /// The first column of the first row.
    std::optional<int> QueryId(const char* sql, const Arguments& arguments);

    /// Runs an INSERT that ends in "returning ID".
    int Insert(const char* sql, const Arguments& arguments) { return QueryId(sql, arguments).value(); }

    void Commit();
    void Rollback() { m_transaction->Rollback(); }

private:
    IBPP::Database m_database;
    IBPP::Transaction m_transaction;
    std::map<const char*, IBPP::Statement> m_statements;
};

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

} // namespace standin::norvan
