/*
 * Plays a library that offers texts and builds beams from texts in a 3D assembly. Tests write the
 * offers and the part file into one shared state, and read back from it the number of builds and
 * the texts received. GetObjLibsIn2D hands out the offers, and BuildBeams takes an array of texts
 * and turns its non-empty ones into beams.
 */
#include "tests/system/model3d/siblings/sibling.h"

#include "platform/framework/code_page.h"
#include "platform/vardel/api3d/runtime.h"
#include "platform/vardel/parameters.h"
#include "platform/vardel/scopes.h"

extern "C" __declspec(dllexport) SiblingState* State()
{
    static SiblingState state;
    return &state;
}

extern "C" __declspec(dllexport) void __stdcall GetObjLibsIn2D(HostRef* texts)
{
    if (State()->offered.empty())
        return;
    *texts = CreateDynamicArray(ArrayType::UserItems);
    for (const std::string& text : State()->offered) {
        cHostArrayItem item;
        item.kind = cHostArrayItem::kText;
        // copy() adds no terminator, and it cuts a text longer than the array to the array's size.
        text.copy(item.text, sizeof item.text);
        host::AppendItem(*texts, item);
    }
}

namespace {

void AddBeam(Document3D& assembly, const CString& name, int index)
{
    const auto beam = Own(assembly.GetPart(PartKind3D::New));
    if (!beam)
        return;
    beam->SetName(name.GetString());
    beam->SetComponentFlag(2);
    assembly.SetPartFromFile(State()->partFile.c_str(), beam.Raw(), FALSE, FALSE);
    if (const auto placement = Own(beam->GetPlacement()))
        placement->SetOrigin(1000 * index, 0, 0);
    if (const auto variables = Own(beam->GetVariables())) {
        if (const auto length = Own(variables->Find(L"L", TRUE, FALSE)))
            length->SetValue(6000 + index);
    }
    beam->FinishComponent();
}

} // namespace

void BuildBeams(HostRef document, HostRef texts)
{
    SiblingState& state = *State();
    ++state.builds;
    state.received.clear();

    const host::OwnedArray array(texts);
    const auto assembly = cRuntime3D().DocumentOf(document);
    cHostArrayItem item;
    // The index counts empty texts too: of "a", "", "b", the last gets x = 2000 and L = 6002.
    for (int index = 0; index < GetArrayCount(texts) && host::GetItem(texts, index, item); ++index) {
        const std::string& text = state.received.emplace_back(host::TextOf(item.text));
        if (assembly && !text.empty())
            AddBeam(*assembly.Raw(), ToWide(text), index);
    }
}
