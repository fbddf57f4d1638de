#pragma once

#include "objmodel/bases/container_ptr.h"
#include "objmodel/bases/database.h"
#include "objmodel/settings/ini_section.h"

#include <set>

namespace db {

/// The registry of object bases. It owns every base read so far, and keeps the list file that says beside which
/// fragment library the base of each identifier lies.
class cDatabases : public ulm::cContainerPtr<cDatabase> {
public:
    /// What GetEntryFlag gives for an entry that ends with "[1]" in the list, and for any other.
    static constexpr double kFlagged = 1.0;
    static constexpr double kNotFlagged = 2.0;

    /// False, with the application folder as base folder, when there is no such list. Either way the bases that are
    /// held already are registered.
    bool LoadList(const CString& file, const CString& section);
    /// Writes the list when it has changed since it was read. False when it could not be written.
    bool SaveList();

    /// The folder that the list's entries call "{BasePath}".
    const CString& GetBasePath() const { return m_baseFolder; }
    void SetBasePath(const CString& folder);
    void MakeRelative(CString& path) const;

    void RegisterBase(const CString& id, const CString& libraryPath);
    /// These two are empty for an identifier that the list does not know.
    CString GetLibraryPath(const CString& id) const;
    CString GetEdbPath(const CString& id) const;
    double GetEntryFlag(const CString& id) const;

    /// The identifier of a base file, or of the base beside a fragment library, without loading it.
    static CString ReadBaseId(const CString& edbPath);
    static CString GetLibraryBaseId(const CString& libraryPath);

    /// Reads a base, keeps it, and registers it when it has a fragment library. Null when it does not read.
    cDatabase* LoadBase(const CString& edbPath, iReadProgress* progress);
    /// These give the base that is held already, or else, when asked to, load it.
    cDatabase* FindOrLoad(const CString& edbPath, bool load, iReadProgress* progress = nullptr);
    cDatabase* GetBaseById(const CString& id, bool load = true);
    cDatabase* GetBaseByLibrary(const CString& libraryPath, bool load, iReadProgress* progress = nullptr);

    /// Deletes the base; its entry stays in the list.
    bool Remove(const cDatabase* base);

private:
    void ReadListEntries();
    void RegisterLibraryOf(const cDatabase& base);

    cIniSection m_list{{}, {}};
    bool m_modified = false;
    std::set<CString> m_flagged;
    CString m_baseFolder;
};

/// The main library's one registry.
cDatabases& Databases();

} // namespace db
