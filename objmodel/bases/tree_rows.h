#pragma once

#include "platform/framework/text.h"

#include <deque>
#include <map>
#include <vector>

namespace db {

/// A row of a TREE section: id # parent id # name # view # ... # DATA_n.
struct cTreeRow {
    std::size_t order = 0;
    CString id;
    CString parent;
    CString name;
    std::vector<CString> views;
};

/// The TREE rows of an older base, which name and place its folders; indexed, since there may be thousands.
class cTreeRows {
public:
    /// A line of fewer than three parts is dropped.
    void Add(std::wstring_view line);
    bool IsEmpty() const { return m_rows.empty(); }

    /// The first row for that table whose name begins with the key and that is not its own parent.
    const cTreeRow* FindFolderRow(int table, const CString& key) const;
    /// The names of the rows above it, joined with '|'. In a cycle the climb ends before it would repeat a row.
    CString GetPath(const cTreeRow& row) const;

private:
    struct cTableRows {
        /// The first row of each name.
        std::map<CString, const cTreeRow*> byName;
        /// Many folders may share a key that many names begin with.
        mutable std::map<CString, const cTreeRow*> answers;
    };

    std::deque<cTreeRow> m_rows;
    std::map<CString, const cTreeRow*> m_byId;
    std::map<CString, cTableRows> m_byTable;
};

} // namespace db
