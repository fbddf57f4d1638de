#pragma once

#include "objmodel/bases/columns.h"
#include "objmodel/bases/projection.h"
#include "objmodel/bases/property.h"
#include "objmodel/values/variant.h"

#include <array>
#include <map>
#include <memory>

namespace db {

class cTreeRows;
struct cDatabase;
struct cFolder;
struct cTable;

/// One standard size.
struct cRecord {
    /// The integer 0 beyond the last column.
    variant GetValue(unsigned column) const { return column < values.size() ? values[column] : variant(); }
    variant GetValue(variant& out, unsigned column) const { return out = GetValue(column); }

    cFolder* owner = nullptr;
    ParamList values;
};

/// One kind of object with its views and its standard sizes; a node of the dialog's tree.
struct cFolder {
    cRecord* AddRecord();

    const cProjection* FindProjection(int type, std::wstring_view projectionName) const;
    bool HasProjectionType(int type) const;
    /// The first record whose value in the table's control column reads exactly so.
    cRecord* FindRecordByControlValue(std::wstring_view value) const;
    /// The path, when there is one, and the name, joined with '|'.
    CString GetFullName() const { return path.IsEmpty() ? name : path + L'|' + name; }

    cTable* owner = nullptr;
    /// The levels above it, joined with '|'.
    CString path;
    CString name;
    std::vector<cProjection> projections;
    std::vector<std::unique_ptr<cRecord>> records;
};

/// What EDIT_1, EDIT_2 or EDIT_3 says of the length, the width or the height.
struct cSizeField {
    CString reference;
    bool visible = true;
    /// The standard values, separated by '|'.
    CString caption;
};

/// Reference name to column number.
using ColumnMap = std::map<CString, int>;

/// One DATA section with its PROPERTIES section: rows that share their columns.
struct cTable {
    cTable(cDatabase* base, int tableNumber) : owner(base), number(tableNumber) {}
    cTable(const cTable&) = delete;
    cTable& operator=(const cTable&) = delete;

    void AddProperty(int kind, const CString& caption, const CString& valueList, int index, int menu,
                     const CString& reference, bool enabled, bool shown = true);
    cFolder* AddFolder();
    /// Takes a comment line of the form "5 - text" as the description of that column.
    void AddAttributeDescription(std::wstring_view line);

    /// -1 for an unknown name.
    int GetColumnIndex(const CString& name) const;

    void BuildColumnMap();
    /// Gives names, paths and projections to the folders that were made in tree mode.
    void ApplyTree(const cTreeRows& rows);

    cDatabase* owner;
    int number;
    /// For the columns from column::kLength on.
    std::array<cSizeField, 3> sizes;
    /// CONTROL_PARAM: the column that tells a folder's records apart.
    int controlParam = 0;
    std::vector<cProperty> properties;
    ColumnMap columns;
    std::vector<std::unique_ptr<cFolder>> folders;
    /// COMMENT_FIELD1 and COMMENT_FIELD2: the templates of the mark and the name.
    CString commentField1;
    CString commentField2;

    /// For the converter: TYPES, one letter to a column, and the columns' descriptions.
    CString types;
    std::map<int, CString> descriptions;
};

} // namespace db
