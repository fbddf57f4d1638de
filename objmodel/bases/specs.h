#pragma once

#include "objmodel/bases/container_ptr.h"
#include "objmodel/expressions/expr_node.h"
#include "objmodel/files/path.h"

// How a base's objects are entered in the drawing's specification, its bill of materials.

namespace db {

struct cSpecFormula : cSourceFormula {
    /// The specification's column that takes the value.
    int column = 0;
};

/// The formulas for the objects of one table.
struct cSpecTable {
    /// A formula that does not parse is dropped. Always true.
    bool AddFormula(int column, std::wstring_view text);
    /// Column and text of each formula that evaluates, in order.
    std::vector<std::pair<int, CString>> Evaluate(const ParamList& parameters) const;

    int number = 0;
    std::vector<cSpecFormula> formulas;
};

/// One SPECIFICATION section: one entry in a specification of the given style.
struct cSpecRecord {
    explicit cSpecRecord(int recordNumber) : number(recordNumber) {}

    const cSpecTable* FindTable(int table) const;
    /// The table stays where it is until another is added.
    cSpecTable* FindOrAddTable(int table);
    /// As FindTable, but null unless the record makes an entry for that table: it needs a style and a formula.
    const cSpecTable* FindEntryFormulas(int table) const;

    int number;
    /// LIB_NAME, FIRST_PART and SECOND_PART.
    CString libName;
    int firstPart = -1;
    int secondPart = -1;
    std::vector<cSpecTable> tables;
};

/// The SPECIFICATION sections of one base file.
struct cDBSpec {
    /// Reads the given lines or, without them, the file. True when there is a record.
    bool Read(const CString& filePath, const std::vector<CString>* lines, LetterCase letterCase = LetterCase::Lower);
    void Clear() { records.clear(); }

    const CString& GetId() const { return path.GetFullPath(); }

    cPath path;
    std::vector<cSpecRecord> records;
};

/// The descriptions of all bases read so far; FindById takes the path of a base's file.
class cDBSpecs : public ulm::cContainerPtr<cDBSpec> {
public:
    /// Reads and keeps a description; null when it has no record.
    cDBSpec* LoadSpec(const CString& path, const std::vector<CString>* lines,
                      LetterCase letterCase = LetterCase::Lower);
};

/// The library's one registry of descriptions.
cDBSpecs& Specs();

} // namespace db
