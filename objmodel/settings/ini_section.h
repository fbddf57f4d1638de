#pragma once

#include "objmodel/files/path.h"
#include "objmodel/values/variant.h"

#include <map>

/// One section of an ini file as typed values: read as a whole, written key by key.
class cIniSection {
public:
    using Values = std::map<CString, variant>;

    cIniSection(const CString& file, const CString& section) { Open(file, section); }

    /// False, with no values, when the file or the section is missing or empty. Reads up to 100,000 characters.
    virtual bool Load();
    /// Skips empty texts and deletes no key. False when a key could not be written.
    virtual bool Save();
    /// As Load, whatever the section's size. The values stay when the file does not open.
    virtual bool LoadWhole();

    /// Names the file, which may use the folder macros, and the section. Forgets the values and reads nothing.
    void Open(const CString& file, const CString& section);
    void SetSection(const CString& section);
    const cPath& GetFile() const { return m_file; }

    /// False, with `out` untouched, when there is no such key.
    bool Get(variant& out, const CString& key) const;
    bool GetNoCase(variant& out, const CString& key) const;
    bool Set(const CString& key, const variant& value);
    Values& GetValues() { return m_values; }

private:
    bool ReadSection(std::size_t capacity);

    cPath m_file;
    CString m_section;
    Values m_values;
};
