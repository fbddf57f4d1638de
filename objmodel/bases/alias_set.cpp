#include "objmodel/bases/alias_set.h"

#include "objmodel/bases/base_lines.h"
#include "objmodel/text/key_line.h"
#include "objmodel/text/text_utils.h"

namespace db {

void cAliasSet::AddLine(std::wstring_view line)
{
    const cKeyLine alias(line);
    if (!alias.IsKey())
        return;
    for (const CString& part : SplitString(alias.value, L"|")) {
        const int open = part.Find(L'[');
        const int table = TextToInt(part.Mid(open + 1));
        cSourceFormula formula;
        if (open >= 0 && part.Find(L']') > open && table >= 0 && formula.Parse(part.Left(open)))
            tables[table][alias.name] = std::move(formula);
    }
}

bool cAliasSet::Read(const CString& file)
{
    tables.clear();
    cBaseLines lines;
    if (!lines.Open(file))
        return false;

    bool begun = false;
    while (const auto line = lines.Next()) {
        if (!begun)
            begun = cKeyLine(*line).name == L"ALIAS";
        else if (*line == kSectionEnd)
            break;
        else
            AddLine(*line);
    }
    return true;
}

const cAliasSet::Formulas* cAliasSet::FindTable(int table) const
{
    const auto found = tables.find(table);
    return found == tables.end() ? nullptr : &found->second;
}

bool cAliasSet::Evaluate(variant& out, int table, const CString& key, const ParamList& parameters) const
{
    const Formulas* formulas = FindTable(table);
    return formulas && formulas->contains(key) && formulas->at(key).Evaluate(out, parameters);
}

} // namespace db
