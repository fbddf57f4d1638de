#pragma once

#include "objmodel/bases/alias_set.h"
#include "objmodel/bases/read_progress.h"
#include "objmodel/bases/table.h"
#include "objmodel/files/path.h"

namespace db {

/// A section of a base file that the reader has no meaning for, kept for the libraries that have one.
struct cCustomSection {
    CString name;
    std::map<CString, variant> values;
};

/// One object base: filled once from its file, and only read afterwards. Its tables, folders and records stay where
/// they are for as long as it lives.
struct cDatabase {
    cDatabase() = default;
    cDatabase(const cDatabase&) = delete;
    cDatabase& operator=(const cDatabase&) = delete;

    /// Reads a file into this new base, and its SPECIFICATION sections into Specs(). Malformed lines are dropped
    /// without a word. True when the base has a table.
    bool Read(const CString& filePath, iReadProgress* progress, LetterCase letterCase = LetterCase::Lower);
    /// Deletes the tables and the aliases.
    void Clear();

    cTable* FindTable(int number) const;
    cTable* GetOrAddTable(int number);

    const CString& GetId() const { return id; }
    const cPath& GetPath() const { return path; }

    std::vector<std::unique_ptr<cTable>> tables;
    cPath path;
    /// BASE_ID and BASE_NAME, which default to the file's name, and BASE_TYPE.
    CString id;
    CString name;
    CString type;
    double version = 1.0;
    /// Null without an ALIAS section.
    std::unique_ptr<cAliasSet> aliases;
    std::vector<cCustomSection> customSections;
};

/// The BASE_ID that a file declares at its top, or else the file's name, without loading the base.
CString ReadDeclaredBaseId(const CString& edbPath, LetterCase letterCase);

} // namespace db
