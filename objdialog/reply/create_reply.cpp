#include "objdialog/reply/create_reply.h"

#include "objmodel/bases/database.h"
#include "objmodel/bases/specs.h"
#include "objmodel/placed/object.h"
#include "objmodel/values/com_variant.h"
#include "platform/framework/format.h"

namespace {

void FillParamValues(px::cCreate& reply, const ParamList& params, const db::cTable& table)
{
    for (int i = 0; i < std::ssize(params); ++i) {
        const auto property = std::ranges::find(table.properties, i, &db::cProperty::index);
        const CString key = property == table.properties.end() ? Format(L"%i", i) : property->caption;
        VariantToComVariant(reply.paramValues.emplace_back(key, ComVariant()).second, params[i]);
    }
}

void FillAliasTexts(px::cCreate3& reply, const cObject& object, const db::cAliasSet* aliases, int table)
{
    reply.aliasTexts.clear();
    if (const db::cAliasSet::Formulas* formulas = aliases ? aliases->FindTable(table) : nullptr)
        for (const auto& [key, formula] : *formulas)
            if (variant value; object.EvaluateAlias(value, key, aliases))
                reply.aliasTexts[key] = value.AsShortText();
}

void FillSpecRows(px::cCreate& reply, const cObject& object, const db::cDBSpec& spec)
{
    for (const db::cSpecRecord& record : spec.records)
        if (const db::cSpecTable* formulas = record.FindEntryFormulas(object.GetTableNumber()))
            reply.specRows.push_back(
                {record.number, record.firstPart, record.secondPart, formulas->Evaluate(object.GetParams())});
}

void FillSections(px::cCreate& reply, const db::cDatabase& base)
{
    for (const db::cCustomSection& custom : base.customSections) {
        px::cSection& section = reply.sections.emplace_back(px::cSection{custom.name, {}});
        for (const auto& [key, value] : custom.values)
            VariantToComVariant(section.values[key], value);
    }
}

} // namespace

void FillCreateReply(px::cCreate& reply, cObject& object, const db::cDatabase& base)
{
    auto* extended = reply.GetKind() >= 2 ? static_cast<px::cCreate3*>(&reply) : nullptr;

    reply.fragmentPath = object.GetFragmentPath();
    if (const db::cRecord* row = object.FindBaseRecord()) {
        const db::cTable& table = *row->owner->owner;
        FillParamValues(reply, object.GetParams(), table);
        if (extended)
            FillAliasTexts(*extended, object, base.aliases.get(), table.number);
    }

    for (const auto& [name, index] : object.GetColumnNames())
        if (IsIndexInRange(index, object.GetParams()))
            reply.namedValues[name] = object.GetParam(index).AsDouble();
    if (const db::cDBSpec* spec = db::Specs().FindById(base.GetPath().GetFullPath()))
        FillSpecRows(reply, object, *spec);
    FillSections(reply, base);

    if (extended)
        for (const LayerSwitch& layerSwitch : object.GetLayerSwitches())
            extended->layerSwitches.emplace_back(layerSwitch.layer, object.GetParam(layerSwitch.paramIndex).AsInt());
}
