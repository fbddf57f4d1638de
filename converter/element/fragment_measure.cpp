#include "converter/element/fragment_measure.h"

#include "converter/element/element_writer.h"
#include "objmodel/values/literals.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/parameters.h"
#include "platform/vardel/scopes.h"

namespace {

bool IsLeftOutOfPicture(ObjectType type)
{
    using enum ObjectType;
    return type == Point || type == AxisLine || (IsDimension(type) && type != BrokenRadialDimension);
}

} // namespace

cFragmentMeasure MeasureFragment(const CElementWriter& writer, const Api5Document2D& document)
{
    ApplyCheckLayers(document, writer);
    const cFragmentGroup picture = GroupFragmentObjects();
    SubstituteAttributeReferencesInGroup(writer, picture.group);

    cFragmentMeasure measure;
    measure.annotations = picture.annotations;
    if (picture.objects == 0)
        return measure;
    // A rectangle that the host refuses measures nothing, so that no size is taken from it.
    if (!GetObjectBoundingRect(picture.group, &measure.bounds))
        measure.bounds = {};
    measure.width = measure.bounds.x2 - measure.bounds.x1;
    measure.height = measure.bounds.y2 - measure.bounds.y1;
    return measure;
}

void ApplyCheckLayers(const Api5Document2D& document, const CElementWriter& writer)
{
    const conv::db::cFolder& folder = writer.GetFolder();
    for (const conv::db::cProperty& property : folder.owner->properties) {
        if (property.kind != conv::db::cProperty::kCheck)
            continue;
        const HostRef layer = document.GetLayer(TextToInt(property.valueList));
        if (layer == 0)
            continue;
        const bool on = folder.records.front()->GetValue(property.index).AsInt() != 0;
        // The layer's state block is read, changed and written back.
        LayerState state = {};
        host::GetParameters(layer, state, ParameterKind::State);
        state = on ? LayerState::Visible : LayerState::Hidden;
        host::SetParameters(layer, state, ParameterKind::State);
    }
}

cFragmentGroup GroupFragmentObjects()
{
    cFragmentGroup result{.group = host::MakeEmptyGroup(GroupKind::Temporary)};
    for (const HostRef object : host::Objects().ToVector()) {
        const ObjectType type = host::TypeOf(object);
        if (IsLeftOutOfPicture(type)) {
            DeleteDocObject(object);
            continue;
        }
        AddObjectToGroup(result.group, object);
        ++result.objects;
        result.annotations += IsAnnotation(type);
    }
    return result;
}

void ScaleType7Objects(double factor)
{
    for (const HostRef hatch : host::Objects(ObjectType::Hatch)) {
        cHatchParameters parameters;
        if (host::GetParameters(hatch, parameters) != ObjectType::Hatch)
            continue;
        parameters.step *= factor;
        host::SetParameters(hatch, parameters);
    }
}

void SubstituteAttributeReferencesInGroup(const CElementWriter& writer, HostRef group)
{
    for (const HostRef object : host::Objects(ObjectType::All, group)) {
        host::EditObjectTexts(object, host::TypeOf(object), host::TextScope::All, [&](const host::TextContainer& text) {
            return SubstituteAttributeReferences(writer, text);
        });
    }
}

bool SubstituteAttributeReferences(const CElementWriter& writer, const host::TextContainer& text)
{
    bool changed = false;
    const std::vector<host::TextItem> items = host::TextItems(text);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const CString content = item->GetText();
        const int digits = content.Find(L'A') + 1;
        int end = digits;
        while (IsDigit(content[end]))
            ++end;
        if (digits == 0 || end == digits)
            continue;
        if (const auto value = writer.GetColumnValueText(TextToInt(content.Mid(digits, end - digits)))) {
            item->Replace(content.Left(digits - 1) + *value + content.Mid(end));
            changed = true;
        }
    }
    return changed;
}
