#include "converter/bases/database.h"

#include "platform/framework/code_page.h"

namespace conv::db {

bool IsBoundField(const cProperty& property)
{
    return (property.kind == cProperty::kEdit || property.kind == cProperty::kCombo) && !property.reference.IsEmpty();
}

bool IsDimensionsCheck(const cProperty& property)
{
    return property.kind == cProperty::kCheck && ToLowerAllLetters(property.caption) == L"размеры";
}

const ::db::cDBSpec* FindBaseSpec(const cDatabase& base)
{
    const ::db::cDBSpecs& specs = ::db::Specs();
    for (int slot = 0; slot < specs.GetCount(); ++slot) {
        const ::db::cDBSpec* spec = specs.GetAt(slot);
        if (spec && spec->path.GetFullPath() == base.path.GetFullPath())
            return spec;
    }
    return nullptr;
}

} // namespace conv::db
