#pragma once

#include "objmodel/expressions/expr_node.h"

#include <map>

namespace db {

/// The named formulas of a base's ALIAS section, for each of its tables.
struct cAliasSet {
    using Formulas = std::map<CString, cSourceFormula>;

    /// Takes a line such as Wall=A5*2[0]|A6[3]: one formula for each table named in brackets. Skips what it cannot use.
    void AddLine(std::wstring_view line);
    /// Reads only the ALIAS section of a base file; false when the file does not open.
    bool Read(const CString& file);

    /// Null when the table has none.
    const Formulas* FindTable(int table) const;
    bool Evaluate(variant& out, int table, const CString& key, const ParamList& parameters) const;

    std::map<int, Formulas> tables;
};

} // namespace db
