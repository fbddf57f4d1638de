#pragma once

#include "platform/ibpp/ibpp.h"

#include <string>
#include <string_view>
#include <vector>

/// A Firebird file that a test reads or changes with SQL of its own. Each call is a transaction by itself, so it sees
/// exactly what has been committed. Texts are UTF-8, as the literals of the sources are. Failures throw.
class DatabaseFile {
public:
    /// A relative path starts at the current folder.
    explicit DatabaseFile(std::wstring_view path);

    /// A line for each row, its columns joined by '|'. NULL reads "null", a real its shortest form, a BLOB its bytes.
    std::vector<std::string> Rows(const std::string& sql) const;

    /// The one row of a query.
    std::string Row(const std::string& sql) const;

    int Count(const std::string& table) const;

    /// The number of rows in all tables together.
    int CountAll() const;

    void Execute(const std::string& sql) const { Rows(sql); }

private:
    IBPP::Database m_database;
};
