#pragma once

#include "converter/element/element_writer.h"
#include "converter/run/database_account.h"
#include "platform/ibpp/ibpp.h"

/// An older database of the target's schema, which is only read: it tells what numbers an object's attributes had.
struct cOldNumberDb {
    IBPP::Database database;
    IBPP::Transaction transaction;
};

/// Starts the one transaction of the run. A failure is logged. An empty server means a local file.
bool ConnectOldNumberDb(cOldNumberDb& handle, const CString& server, const CString& path,
                        const cDatabaseAccount& account);
void CloseOldNumberDb(cOldNumberDb& handle);

/// The object that has the folder's first record as a standard size; 0 when there is none.
int FindOldObjectId(const conv::db::cFolder& folder, const cOldNumberDb& handle);

/// A query that fails is logged, and gives what was read before.
OldNumbers ReadOldNumbers(const cOldNumberDb& handle, const conv::db::cFolder& folder);
