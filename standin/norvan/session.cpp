/*
 * Runs SQL through IBPP on one connection, and converts text between UTF-16 and the encodings that
 * the client takes. Queries go through Execute, which starts the transaction, prepares the
 * statement at its first use and binds the arguments; QueryId then fetches a row. Exceptions pass
 * on to the caller.
 */
#include "standin/norvan/session.h"

#include <windows.h>

namespace standin::norvan {
namespace {

std::string Encode(std::wstring_view text, UINT codePage)
{
    const int length = static_cast<int>(text.size());
    // The first call measures and the second writes. The length is passed explicitly, so no
    // terminator is counted.
    std::string bytes(WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    return bytes;
}

struct ParameterSetter {
    IBPP::IStatement& statement;
    int parameter;

    void operator()(std::monostate) const { statement.SetNull(parameter); }
    void operator()(std::wstring_view text) const { statement.Set(parameter, ToUtf8(text)); }
    // Numbers and BLOB bytes go in unchanged; only wide text is encoded.
    void operator()(auto value) const { statement.Set(parameter, value); }
};

} // namespace

std::string ToUtf8(std::wstring_view text)
{
    return Encode(text, CP_UTF8);
}

std::wstring FromUtf8(std::string_view text)
{
    // Decoding UTF-8 never gives more UTF-16 units than there were bytes, so this is room enough
    // and one call will do.
    std::wstring wide(text.size(), L'\0');
    const int length = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), length));
    return wide;
}

// The client takes its connection settings in the system's code page, whatever the connection's character set.
Session::Session(std::wstring_view server, std::wstring_view path, std::wstring_view account,
                 std::wstring_view password)
    : m_database(IBPP::DatabaseFactory(Encode(server, CP_ACP), Encode(path, CP_ACP), Encode(account, CP_ACP),
                                       Encode(password, CP_ACP), "", "UTF8")),
      m_transaction(IBPP::TransactionFactory(m_database))
{
    m_database->Connect();
}

IBPP::IStatement& Session::Execute(const char* sql, const Arguments& arguments)
{
    m_transaction->Start();
    // The map compares addresses, not characters.
    IBPP::Statement& statement = m_statements[sql];
    if (!statement) {
        auto prepared = IBPP::StatementFactory(m_database, m_transaction);
        prepared->Prepare(sql);
        // Kept only after Prepare succeeded, so a statement that failed is prepared anew next
        // time.
        statement = std::move(prepared);
    }

    int parameter = 0;
    for (const Argument& argument : arguments)
        std::visit(ParameterSetter{*statement, ++parameter}, argument);
    statement->Execute();
    return *statement;
}

std::optional<int> Session::QueryId(const char* sql, const Arguments& arguments)
{
    IBPP::IStatement& statement = Execute(sql, arguments);
    if (!statement.Fetch())
        return std::nullopt;
    int id = 0;
    statement.Get(1, id);
    return id;
}

void Session::Commit()
{
    // Without a statement since the last commit or rollback there is nothing to commit.
    if (m_transaction->Started())
        m_transaction->Commit();
}

} // namespace standin::norvan
