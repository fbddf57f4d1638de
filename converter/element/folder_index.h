#pragma once

#include "converter/bases/database.h"

#include <map>
#include <span>
#include <vector>

/// What the writers of a folder's elements ask about the folder as a whole, found in one pass over its records.
/// An element is the records that share a model link, whatever its letter case; that link is its key.
class cFolderIndex {
public:
    explicit cFolderIndex(conv::db::cFolder& folder);

    const conv::db::cFolder& GetFolder() const { return m_folder; }

    /// In ascending order, each spelled as in its first record.
    std::vector<CString> GetElementKeys() const;
    /// In the folder's order; none for an unknown key.
    std::span<conv::db::cRecord* const> GetRecords(const CString& key) const;

    /// Whether any record of the folder holds a text in that column that is not blank.
    bool HasText(int column) const;
    /// To be called after a value of a record was changed.
    void FindTextColumns();

private:
    conv::db::cFolder& m_folder;
    /// By the key in lower case.
    std::map<CString, std::vector<conv::db::cRecord*>> m_elements;
    std::vector<bool> m_textColumns;
};

/// Whether the value is a text of nothing but white space.
bool IsBlankTextValue(const conv::db::cRecord& record, int column);
