#include "objmodel/bases/table.h"

#include "objmodel/bases/tree_rows.h"
#include "objmodel/values/literals.h"

namespace db {
namespace {

/// Takes the next word off the line, with the blanks before it and the one blank after it.
std::wstring_view TakeWord(std::wstring_view& line)
{
    line.remove_prefix(std::min(line.find_first_not_of(L' '), line.size()));
    const std::wstring_view word = line.substr(0, line.find(L' '));
    line.remove_prefix(std::min(word.size() + 1, line.size()));
    return word;
}

} // namespace

cRecord* cFolder::AddRecord()
{
    cRecord* record = records.emplace_back(std::make_unique<cRecord>()).get();
    record->owner = this;
    return record;
}

const cProjection* cFolder::FindProjection(int type, std::wstring_view projectionName) const
{
    for (const cProjection& projection : projections)
        if (projection.type == type && projection.name == projectionName)
            return &projection;
    return nullptr;
}

bool cFolder::HasProjectionType(int type) const
{
    return std::ranges::find(projections, type, &cProjection::type) != projections.end();
}

cRecord* cFolder::FindRecordByControlValue(std::wstring_view value) const
{
    for (const auto& record : records)
        if (record->GetValue(owner->controlParam).AsText() == value)
            return record.get();
    return nullptr;
}

void cTable::AddProperty(int kind, const CString& caption, const CString& valueList, int index, int menu,
                         const CString& reference, bool enabled, bool shown)
{
    properties.push_back({kind, caption, index, menu, reference, valueList, enabled, shown});
}

cFolder* cTable::AddFolder()
{
    cFolder* folder = folders.emplace_back(std::make_unique<cFolder>()).get();
    folder->owner = this;
    return folder;
}

void cTable::AddAttributeDescription(std::wstring_view line)
{
    const std::wstring_view column = TakeWord(line);
    if (std::ranges::all_of(column, IsDigit) && TakeWord(line) == L"-")
        descriptions[TextToInt(column)] = line.empty() ? L"Безымянный атрибут" : line;
}

int cTable::GetColumnIndex(const CString& name) const
{
    const auto found = columns.find(name);
    return found == columns.end() ? -1 : found->second;
}

void cTable::BuildColumnMap()
{
    columns.clear();
    for (int i = 0; i < std::ssize(sizes); ++i)
        if (!sizes[i].reference.IsEmpty())
            columns[sizes[i].reference] = column::kLength + i;
    for (const cProperty& property : properties)
        if (!property.reference.IsEmpty() && property.index >= 0)
            columns[property.reference] = property.index;
}

void cTable::ApplyTree(const cTreeRows& rows)
{
    for (const auto& folder : folders) {
        if (!folder->path.IsEmpty() || !folder->name.IsEmpty() || folder->records.empty())
            continue;
        const cTreeRow* row = rows.FindFolderRow(number, folder->records[0]->GetValue(column::kDesignation).AsText());
        if (!row)
            continue;

        folder->name = row->name;
        folder->path = rows.GetPath(*row);
        for (const CString& view : row->views) {
            if (auto projection = cProjection::FromFragmentName(view)) {
                projection->fragment = folder->GetFullName() + L'|' + view;
                folder->projections.push_back(*projection);
            }
        }
    }
}

} // namespace db
