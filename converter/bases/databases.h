#pragma once

#include "converter/bases/database.h"
#include "objmodel/bases/container_ptr.h"

namespace conv::db {

/// The converter's registry of bases. Unlike the main library's it has no list file, leaves the letter case of paths
/// alone, and ignores the case of Cyrillic letters too when it compares identifiers.
class cDatabases : public ulm::cContainerPtr<cDatabase> {
public:
    cDatabases();

    static CString ReadBaseId(const CString& edbPath);

    // Null when the file does not read. The progress window may be null.
    cDatabase* LoadBase(const CString& edbPath, ::db::iReadProgress* progress);
    /// Reads the file only when no base that is held has its identifier.
    cDatabase* FindOrLoad(const CString& edbPath, ::db::iReadProgress* progress);
};

/// The library's one registry.
cDatabases& Databases();

} // namespace conv::db
