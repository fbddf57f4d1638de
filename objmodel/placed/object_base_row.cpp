/*
 * Ties an object to its row in a parts database, in both directions. InitFromRecord climbs from
 * the row through folder and table to the database, copies what the object needs into m_data, and
 * settles the projection before it takes that projection's fragment. FindBaseRecord starts from
 * the stored base id and table number and looks the row up again, with a matching rule that
 * depends on the version of the base. Both work with designations split at "#", and the object
 * itself is meant to carry only the first part.
 */
#include "objmodel/placed/object.h"

#include "objmodel/registry/databases.h"

#include <algorithm>

namespace {

/// From this version of the format on, a row's designation may read "present#former#former control value".
constexpr double kFirstVersionWithRenaming = 3.0;
constexpr wchar_t kDesignationSeparator[] = L"#";

// Goes through folders and rows in their stored order and returns the first match, so of two
// matching rows the later one is not seen. The table keeps ownership of the row.
template <class Predicate>
const db::cRecord* FindRow(const db::cTable& table, Predicate matches)
{
    for (const auto& folder : table.folders) {
        for (const auto& row : folder->records) {
            if (matches(*row))
                return row.get();
        }
    }
    return nullptr;
}

CString DesignationOf(const db::cRecord& row)
{
    return row.GetValue(db::column::kDesignation).AsText();
}

// Compares the designation whole, "#" included, and as a variant rather than as text. The control
// value must match too.
const db::cRecord* FindByValues(const db::cTable& table, const variant& designation, const variant& control)
{
    return FindRow(table, [&](const db::cRecord& row) {
        return row.GetValue(db::column::kDesignation) == designation && row.GetValue(table.controlParam) == control;
    });
}

// Looks only at the text before the first "#", so "A1#B2#7" answers to "A1". Without a separator
// find gives npos and substr keeps the whole text.
const db::cRecord* FindByPresentName(const db::cTable& table, const CString& designation)
{
    return FindRow(table, [&](const db::cRecord& row) {
        const CString whole = DesignationOf(row);
        return whole.GetView().substr(0, whole.GetView().find(kDesignationSeparator)) == designation.GetView();
    });
}

// The row "A1#B2#7" matches the designation "A1" with whatever control value, but "B2" only
// together with the control value "7". A designation that splits into two parts, or more than
// three, matches nothing here.
const db::cRecord* FindByAnyName(const db::cTable& table, const CString& designation, const CString& control)
{
    return FindRow(table, [&](const db::cRecord& row) {
        const std::vector<CString> parts = SplitString(DesignationOf(row), kDesignationSeparator);
        if (parts.size() == 3)
            return parts[0] == designation || (parts[1] == designation && parts[2] == control);
        return parts.size() == 1 && parts[0] == designation;
    });
}

/// The projection asked for, or else the nearest that the folder has. The folder must have one.
const db::cProjection& ChooseProjection(const db::cFolder& folder, int type, const CString& name)
{
    if (const db::cProjection* exact = folder.FindProjection(type, name))
        return *exact;
    // The right type under another name is preferred to the folder's first projection. front()
    // needs a folder that is not empty, which InitFromRecord checks before it calls.
    const auto sameType = std::ranges::find(folder.projections, type, &db::cProjection::type);
    return sameType != folder.projections.end() ? *sameType : folder.projections.front();
}

std::vector<LayerSwitch> LayerSwitchesOf(const db::cTable& table, const ParamList& params)
{
    std::vector<LayerSwitch> switches;
    for (const db::cProperty& property : table.properties) {
        // The value list must be a whole number and the index must lie within the parameters;
        // other check properties give no switch.
        if (property.kind == db::cProperty::kCheck && !property.valueList.IsEmpty() &&
            IsIntegerText(property.valueList) && IsIndexInRange(property.index, params))
            switches.push_back({property.index, static_cast<std::uint32_t>(TextToInt(property.valueList))});
    }
    return switches;
}

} // namespace

// A row with a broken chain of owners is refused before m_data is touched. The later refusal comes
// when the ids, columns and parameters have already been replaced.
bool cObject::InitFromRecord(const db::cRecord* row, const ParamList* values)
{
    if (!row || !row->owner || !row->owner->owner || !row->owner->owner->owner)
        return false;
    const db::cFolder& folder = *row->owner;
    const db::cTable& table = *folder.owner;
    const db::cDatabase& base = *table.owner;

    m_data.baseId = base.id;
    m_data.baseType = base.type;
    m_data.tableNumber = table.number;
    m_data.columnNames = table.columns;
    m_data.markTemplate1 = table.commentField1;
    m_data.markTemplate2 = table.commentField2;
    m_data.params = values ? *values : row->values;
    // Tested on the copied parameters, because the caller's values may be shorter than the row's
    // own.
    if (std::ssize(m_data.params) < db::column::kMinCount || folder.projections.empty())
        return false;

    // On entry the type and name in m_data are a wish. SetProjection then gets the pair really
    // found, so that it agrees with the fragment taken next.
    const db::cProjection& projection = ChooseProjection(folder, m_data.projectionType, m_data.projectionName);
    SetProjection(projection.type, projection.name);
    m_data.fragment = projection.fragment;
    // Needs the parameters in place, since each property index is checked against them.
    m_data.layerSwitches = LayerSwitchesOf(table, m_data.params);
    DropDesignationSuffix();
    return true;
}

// Turns "A1#B2#7" into "A1". A designation without "#" is not written back, so its variant keeps
// the type it had.
void cObject::DropDesignationSuffix()
{
    const std::vector<CString> parts = SplitString(GetParam(db::column::kDesignation).AsText(), kDesignationSeparator);
    if (parts.size() > 1)
        SetParam(db::column::kDesignation, parts.front());
}

// Not const, because a hit under a former name rewrites the object's designation. Null means that
// the base is unknown or that no row matches.
const db::cRecord* cObject::FindBaseRecord()
{
    const db::cDatabase* base = db::Databases().GetBaseById(m_data.baseId);
    if (!base)
        return nullptr;
    const db::cTable* ownTable = base->FindTable(m_data.tableNumber);
    const variant designation = GetParam(db::column::kDesignation);
    // Older bases are searched in the object's own table only; if that table is gone, there is no
    // wider search.
    if (base->version < kFirstVersionWithRenaming)
        return ownTable ? FindByValues(*ownTable, designation, GetParam(ownTable->controlParam)) : nullptr;

    // A present name in the own table wins over rows elsewhere that match. The parameters need no
    // change here.
    if (const db::cRecord* row = ownTable ? FindByPresentName(*ownTable, designation.AsText()) : nullptr)
        return row;
    // Covers the own table once more, this time with former names. The control value is read anew
    // for each table, as each names its own control column.
    for (const auto& table : base->tables) {
        if (const db::cRecord* row =
                FindByAnyName(*table, designation.AsText(), GetParam(table->controlParam).AsText())) {
            // With the row "A1#B2#7" an object still called "B2" becomes "A1" here, so later
            // searches ask for the present name.
            if (const auto parts = SplitString(DesignationOf(*row), kDesignationSeparator); parts.size() > 1)
                SetParam(db::column::kDesignation, parts.front());
            return row;
        }
    }
    return nullptr;
}

bool cObject::EvaluateAlias(variant& out, const CString& key, const db::cAliasSet* aliases) const
{
    return aliases && aliases->Evaluate(out, m_data.tableNumber, key, m_data.params);
}

// Empty when the object has no model or the base has no path. The "vpm" folder is appended with no
// separator before it, so GetFolderPath has to end in one.
CString cObject::GetModelPath() const
{
    const CString model = GetParam(db::column::kModel).AsText();
    const CString edbPath = model.IsEmpty() ? CString() : db::Databases().GetEdbPath(m_data.baseId);
    if (edbPath.IsEmpty())
        return {};
    return cPath(cPath(edbPath).GetFolderPath() + L"vpm\\" + model).GetFullPath();
}
