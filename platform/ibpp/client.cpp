#include "platform/ibpp/client.h"

#include "platform/ibpp/ibpp.h"

#include <windows.h>

namespace IBPP {
namespace {

constexpr std::string_view kLoading = "Loading fbclient.dll";

template <class Function>
void Bind(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (!function)
        Fail(kLoading, std::string("it has no function ") + name);
}

Client Load()
{
    const HMODULE module = LoadLibraryW(L"fbclient.dll");
    if (!module)
        Fail(kLoading, "the Firebird client was not found");

    Client client{};
    Bind(module, "isc_attach_database", client.attachDatabase);
    Bind(module, "isc_detach_database", client.detachDatabase);
    Bind(module, "isc_start_multiple", client.startMultiple);
    Bind(module, "isc_commit_transaction", client.commitTransaction);
    Bind(module, "isc_rollback_transaction", client.rollbackTransaction);
    Bind(module, "isc_dsql_allocate_statement", client.allocateStatement);
    Bind(module, "isc_dsql_prepare", client.prepare);
    Bind(module, "isc_dsql_describe", client.describe);
    Bind(module, "isc_dsql_describe_bind", client.describeBind);
    Bind(module, "isc_dsql_sql_info", client.sqlInfo);
    Bind(module, "isc_dsql_execute2", client.execute2);
    Bind(module, "isc_dsql_fetch", client.fetch);
    Bind(module, "isc_dsql_free_statement", client.freeStatement);
    Bind(module, "isc_create_blob", client.createBlob);
    Bind(module, "isc_open_blob", client.openBlob);
    Bind(module, "isc_put_segment", client.putSegment);
    Bind(module, "isc_get_segment", client.getSegment);
    Bind(module, "isc_close_blob", client.closeBlob);
    Bind(module, "isc_cancel_blob", client.cancelBlob);
    Bind(module, "fb_interpret", client.interpret);
    return client;
}

} // namespace

const Client& Firebird()
{
    static const Client client = Load();
    return client;
}

void Status::Check(std::string_view operation) const
{
    if (m_vector[0] != isc_arg_gds || m_vector[1] == 0)
        return;

    std::string message;
    const ISC_STATUS* rest = m_vector;
    char line[1024];
    while (Firebird().interpret(line, sizeof line, &rest) > 0)
        message.append(message.empty() ? "" : "; ").append(line);
    Fail(operation, message);
}

void Fail(std::string_view operation, std::string_view reason)
{
    throw Exception(std::string(operation).append(": ").append(reason));
}

} // namespace IBPP
