#include "platform/ibpp/database.h"

#include <climits>

namespace IBPP {
namespace {

/// One item of a database parameter block: its tag, a byte of length and the text.
std::string Item(char tag, const std::string& text)
{
    if (text.size() > UCHAR_MAX)
        Fail("DatabaseFactory", "a setting is longer than 255 bytes");
    return text.empty() ? std::string() : std::string{tag, static_cast<char>(text.size())} + text;
}

} // namespace

Database DatabaseFactory(const std::string& server, const std::string& path, const std::string& account,
                         const std::string& password, const std::string& role, const std::string& characterSet,
                         const std::string& parameters)
{
    return std::make_shared<FirebirdDatabase>(server.empty() ? path : server + ':' + path,
                                              char{isc_dpb_version1} + Item(isc_dpb_user_name, account) +
                                                  Item(isc_dpb_password, password) + Item(isc_dpb_sql_role_name, role) +
                                                  Item(isc_dpb_lc_ctype, characterSet) + parameters);
}

FirebirdDatabase::FirebirdDatabase(std::string name, std::string parameterBlock)
    : m_name(std::move(name)), m_parameterBlock(std::move(parameterBlock))
{
}

FirebirdDatabase::~FirebirdDatabase()
{
    if (Connected())
        Firebird().detachDatabase(Status(), &m_handle);
}

void FirebirdDatabase::Connect()
{
    if (Connected())
        return;
    Status status;
    Firebird().attachDatabase(status, 0, m_name.c_str(), &m_handle, static_cast<short>(m_parameterBlock.size()),
                              m_parameterBlock.data());
    status.Check("Database::Connect");
}

void FirebirdDatabase::Disconnect()
{
    if (!Connected())
        return;
    Status status;
    Firebird().detachDatabase(status, &m_handle);
    status.Check("Database::Disconnect");
}

isc_db_handle* FirebirdDatabase::Handle()
{
    if (!Connected())
        Fail("Database", "not connected");
    return &m_handle;
}

} // namespace IBPP
