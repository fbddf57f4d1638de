#pragma once

#include "platform/framework/text.h"

/// The database administrator's account, for the target database and the old-number database alike.
struct cDatabaseAccount {
    /// From ISC_USER and ISC_PASSWORD, as Firebird's own tools take them. The name defaults to SYSDBA.
    static cDatabaseAccount FromEnvironment();

    CString name;
    CString password;
};
