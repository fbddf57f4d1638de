#pragma once

#include "objmodel/bases/base_lines.h"
#include "objmodel/bases/database.h"
#include "objmodel/bases/tree_rows.h"

struct cKeyLine;

namespace db {

/// Reads the text of a base file into a base, in one pass. docs/object-bases.md describes the format.
class cBaseReader {
public:
    explicit cBaseReader(cDatabase& base) : m_base(base) {}

    void Read(cBaseLines& lines, iReadProgress* progress);

    /// Every SPECIFICATION section, with its header and its end.
    const std::vector<CString>& GetSpecificationLines() const { return m_specificationLines; }

private:
    enum class Section { None, Tree, Data, Properties, Specification, Alias, Custom };

    struct cRow {
        std::wstring text;
        std::vector<std::wstring_view> fields;
        cRecord* record = nullptr;
    };

    void ReadLine(std::wstring_view text);
    void ReadTopLevelLine(std::wstring_view text);
    Section BeginSection(const cKeyLine& header);
    void ReadCustomLine(const cKeyLine& line);

    /// False when the line is to be taken as a row.
    bool ReadDataKey(const cKeyLine& line);
    void AddFolder(const CString& fullName);
    void AddProjection(const CString& text);
    void ReadRow(std::wstring_view text);
    cFolder* GetFolderOfRow(const variant& firstValue);

    cDatabase& m_base;
    Section m_section = Section::None;
    /// Set inside a DATA or PROPERTIES section.
    cTable* m_table = nullptr;
    cFolder* m_folder = nullptr;
    /// In tree mode: the first field that the rows of the current folder share.
    CString m_groupKey;
    /// Of the section's rows; 0 before the first.
    std::size_t m_fieldCount = 0;
    cTreeRows m_treeRows;
    std::vector<CString> m_specificationLines;

    /// The row being read, and the last that became a record. They take turns, to spare allocations.
    std::unique_ptr<cRow> m_row = std::make_unique<cRow>();
    std::unique_ptr<cRow> m_rowAbove = std::make_unique<cRow>();
};

} // namespace db
