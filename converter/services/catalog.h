/// The product's catalog, PXObjects.ini: which application library of the host owns each base.
#pragma once

#include "converter/bases/database.h"

/// What the catalog and the target database know a base by: its identifier, or its name when it has none.
CString GetBaseKey(const conv::db::cDatabase& base);

/// Empty when the file or the key is missing.
CString ReadCatalogEntry(const CString& key);
/// Reads each key once for as long as the library stays loaded.
CString GetCatalogEntry(const CString& key);

/// Whether the base belongs to a library of engineering networks. Throws for a base that the catalog does not list.
bool IsUtilnetBase(const conv::db::cDatabase& base);
