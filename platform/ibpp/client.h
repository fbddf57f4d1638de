/// Firebird's C API as this folder uses it.
#pragma once

#include <ibase.h>

#include <string_view>

namespace IBPP {

/// The functions of fbclient.dll.
struct Client {
    decltype(&isc_attach_database) attachDatabase;
    decltype(&isc_detach_database) detachDatabase;
    decltype(&isc_start_multiple) startMultiple;
    decltype(&isc_commit_transaction) commitTransaction;
    decltype(&isc_rollback_transaction) rollbackTransaction;
    decltype(&isc_dsql_allocate_statement) allocateStatement;
    decltype(&isc_dsql_prepare) prepare;
    decltype(&isc_dsql_describe) describe;
    decltype(&isc_dsql_describe_bind) describeBind;
    decltype(&isc_dsql_sql_info) sqlInfo;
    decltype(&isc_dsql_execute2) execute2;
    decltype(&isc_dsql_fetch) fetch;
    decltype(&isc_dsql_free_statement) freeStatement;
    decltype(&isc_create_blob) createBlob;
    decltype(&isc_open_blob) openBlob;
    decltype(&isc_put_segment) putSegment;
    decltype(&isc_get_segment) getSegment;
    decltype(&isc_close_blob) closeBlob;
    decltype(&isc_cancel_blob) cancelBlob;
    decltype(&fb_interpret) interpret;
};

/// Loads the client at the first call that finds it. It is never unloaded: it runs threads of its own.
const Client& Firebird();

/// The status vector of one call.
class Status {
public:
    operator ISC_STATUS*() { return m_vector; }

    /// Throws when the call failed.
    void Check(std::string_view operation) const;

private:
    ISC_STATUS_ARRAY m_vector = {};
};

[[noreturn]] void Fail(std::string_view operation, std::string_view reason);

} // namespace IBPP
