#include "standin/host/window/listings.h"

#include <cwchar>
#include <filesystem>

#include "standin/host/api3d/steering3d.h"
#include "standin/host/steering.h"

namespace standin {

namespace {

/// The numbers of the specification form's columns, in the order of SpecificationColumns.
constexpr int kShownColumns[] = {3, 5, 4, 8};

/// To a tenth, without trailing zeros.
std::wstring NumberText(double value)
{
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%.10g", std::round(value * 10.0) / 10.0 + 0.0);
    return text;
}

Table::Row RowOf(SpecEntry entry)
{
    Table::Row row;
    for (const int column : kShownColumns)
        row.push_back(entry.columns[column]);
    return row;
}

Table::Row RowOf(const ModelPart& component)
{
    const Point3D& origin = component.placement.origin;
    const Point3D& axis = component.placement.firstAxis;
    std::wstring variables;
    for (const PartVariable& variable : component.variables)
        variables += variable.name + L"=" + NumberText(variable.value) + L" ";
    return {component.name, NumberText(origin.x) + L", " + NumberText(origin.y) + L", " + NumberText(origin.z),
            NumberText(AngleOf({axis.x - origin.x, axis.y - origin.y})) + L"°", variables};
}

} // namespace

std::vector<Table::Column> SpecificationColumns()
{
    return {{L"Mark", 11}, {L"Name", 50}, {L"Standard", 24}, {L"Mass, kg", 15}};
}

void ListSpecification(Table& table)
{
    std::vector<SpecEntry> entries = SpecEntries();
    std::erase_if(entries, [](const SpecEntry& entry) { return entry.object == 0; });
    std::ranges::stable_sort(entries, {},
                             [](const SpecEntry& entry) { return std::pair(entry.firstPart, entry.secondPart); });

    std::vector<Table::Row> rows;
    for (const SpecEntry& entry : entries)
        rows.push_back(RowOf(entry));
    table.Show(L"Specification entries: " + std::to_wstring(entries.size()), std::move(rows));
}

std::vector<Table::Column> AssemblyColumns()
{
    return {{L"Component", 32}, {L"Origin, mm", 23}, {L"Angle", 10}, {L"Variables", 35}};
}

void ListAssembly(Table& table)
{
    const std::optional<OpenModel> open = ModelOf();
    if (!open)
        return table.Show(L"3D assembly: none yet", {});

    std::vector<Table::Row> rows;
    for (const ModelPart& component : open->model.components)
        rows.push_back(RowOf(component));
    const std::wstring name = std::filesystem::path(open->file).filename().wstring();
    table.Show(L"Components of " + name + L": " + std::to_wstring(open->model.components.size()), std::move(rows));
}

} // namespace standin
