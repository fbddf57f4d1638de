#include "tests/support/firebird/database_file.h"

#include "platform/framework/code_page.h"

DatabaseFile::DatabaseFile(std::wstring_view path)
    : m_database(IBPP::DatabaseFactory("", std::string(ToAnsi(path)), "SYSDBA", "", "", "UTF8"))
{
    m_database->Connect();
}

std::vector<std::string> DatabaseFile::Rows(const std::string& sql) const
{
    const auto transaction = IBPP::TransactionFactory(m_database);
    transaction->Start();
    const auto statement = IBPP::StatementFactory(m_database, transaction);
    statement->Prepare(sql);
    statement->Execute();

    std::vector<std::string> rows;
    while (statement->Fetch()) {
        std::string& row = rows.emplace_back();
        for (int column = 1; column <= statement->Columns(); ++column) {
            std::string value = "null";
            if (!statement->IsNull(column))
                statement->Get(column, value);
            row.append(column > 1 ? "|" : "").append(value);
        }
    }
    transaction->Commit();
    return rows;
}

std::string DatabaseFile::Row(const std::string& sql) const
{
    const auto rows = Rows(sql);
    if (rows.size() != 1)
        throw std::runtime_error(std::to_string(rows.size()) + " rows in place of one: " + sql);
    return rows.front();
}

int DatabaseFile::Count(const std::string& table) const
{
    return std::stoi(Row("select count(*) from " + table));
}

int DatabaseFile::CountAll() const
{
    int count = 0;
    for (const auto& table : Rows("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0"))
        count += Count(table);
    return count;
}
