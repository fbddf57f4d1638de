#include "objmodel/bases/specs.h"

#include "objmodel/bases/base_lines.h"
#include "objmodel/text/key_line.h"

namespace db {
namespace {

cDBSpecs g_specs;

bool IsHeader(const cKeyLine& line)
{
    return line.IsSection() && line.name == L"SPECIFICATION";
}

std::vector<CString> ReadSectionLines(const CString& filePath)
{
    std::vector<CString> collected;
    cBaseLines lines;
    if (!lines.Open(filePath))
        return collected;

    bool inside = false;
    while (const auto line = lines.Next()) {
        inside = inside || IsHeader(cKeyLine(*line));
        if (inside)
            collected.emplace_back(*line);
        inside = inside && *line != kSectionEnd;
    }
    return collected;
}

/// Takes a value such as A5*A6[0]|A7[2]: one formula for each table named in brackets.
void ReadColumn(cSpecRecord& record, int column, std::wstring_view value)
{
    for (const CString& part : SplitString(value, L"|")) {
        const int open = part.ReverseFind(L'[');
        const int table = TextToInt(part.Mid(open + 1));
        if (open >= 1 && part.ReverseFind(L']') > open && table >= 0)
            record.FindOrAddTable(table)->AddFormula(column, part.Left(open));
    }
}

void ReadKey(cSpecRecord& record, const cKeyLine& line)
{
    // One separator of any kind stands between the word and the column's number.
    constexpr std::wstring_view kColumn = L"COLUMN";
    if (line.name == L"LIB_NAME")
        record.libName = line.value;
    else if (line.name == L"FIRST_PART")
        record.firstPart = TextToInt(line.value);
    else if (line.name == L"SECOND_PART")
        record.secondPart = TextToInt(line.value);
    else if (line.name.starts_with(kColumn))
        ReadColumn(record, TextToInt(CString(line.name).Mid(kColumn.size() + 1)), line.value);
}

} // namespace

bool cSpecTable::AddFormula(int column, std::wstring_view text)
{
    cSpecFormula formula;
    formula.column = column;
    if (formula.Parse(text))
        formulas.push_back(std::move(formula));
    return true;
}

std::vector<std::pair<int, CString>> cSpecTable::Evaluate(const ParamList& parameters) const
{
    std::vector<std::pair<int, CString>> columns;
    for (const cSpecFormula& formula : formulas)
        if (variant value; formula.Evaluate(value, parameters))
            columns.emplace_back(formula.column, value.AsText());
    return columns;
}

const cSpecTable* cSpecRecord::FindTable(int table) const
{
    const auto found = std::ranges::find(tables, table, &cSpecTable::number);
    return found == tables.end() ? nullptr : &*found;
}

cSpecTable* cSpecRecord::FindOrAddTable(int table)
{
    const auto found = std::ranges::find(tables, table, &cSpecTable::number);
    return found == tables.end() ? &tables.emplace_back(cSpecTable{table, {}}) : &*found;
}

const cSpecTable* cSpecRecord::FindEntryFormulas(int table) const
{
    const cSpecTable* found = FindTable(table);
    return !libName.IsEmpty() && found && !found->formulas.empty() ? found : nullptr;
}

bool cDBSpec::Read(const CString& filePath, const std::vector<CString>* lines, LetterCase letterCase)
{
    Clear();
    if (filePath.IsEmpty())
        return false;
    path.Set(filePath, letterCase);

    for (const CString& text : lines ? *lines : ReadSectionLines(filePath)) {
        const cKeyLine line(text);
        if (IsHeader(line))
            records.emplace_back(TextToInt(line.value));
        else if (line.IsKey() && !records.empty())
            ReadKey(records.back(), line);
    }
    return !records.empty();
}

cDBSpec* cDBSpecs::LoadSpec(const CString& path, const std::vector<CString>* lines, LetterCase letterCase)
{
    auto spec = std::make_unique<cDBSpec>();
    return spec->Read(path, lines, letterCase) ? GetAt(Add(std::move(spec))) : nullptr;
}

cDBSpecs& Specs()
{
    return g_specs;
}

} // namespace db
