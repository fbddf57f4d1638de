/*
 * Works with the sibling libraries through functions they export, found by name at run time.
 * AskSibling fetches the texts of a sibling's objects, and BuildSiblingObjects3D hands the texts
 * back, after the user's choice, to have them built. The route depends on the exports and the copy
 * folder. A sibling with Build3DEx copies its own files, and one with only Build3D builds straight
 * into the assembly when no copies are wanted. Otherwise it builds into a hidden document, from
 * which the parts are carried over one by one.
 */
#include "shell/model3d/sibling.h"

#include "objmodel/files/file_system.h"
#include "objmodel/placed/host_document.h"
#include "objmodel/placed/part_file.h"
#include "platform/framework/code_page.h"
#include "platform/vardel/api3d/closing_scope.h"
#include "platform/vardel/api3d/runtime.h"
#include "platform/vardel/parameters.h"

namespace {

// The siblings' exports. The arrays that pass either way are theirs to free.
using GetObjLibsIn2D = void __stdcall(HostRef* texts);
using Build3D = void __stdcall(HostRef document, HostRef texts, int);
using Build3DEx = void __stdcall(HostRef document, HostRef texts, int, const char* copyFolder);

// Emptied texts go in as well, so the array has as many items, in the same order, as the sibling
// gave.
HostRef MakeTextArray(const std::vector<CString>& texts)
{
    const HostRef array = CreateDynamicArray(ArrayType::UserItems);
    for (const CString& text : texts)
        host::AppendItem(array, cHostArrayItem::FromText(ToAnsi(text).GetView()));
    return array;
}

ComPtr<Variable3D> FindVariable(VariableCollection3D& variables, Variable3D& namesake)
{
    // The whole name must match, in the same case, so that a value cannot land in a variable with
    // a similar name.
    return Own(variables.Find(namesake.GetName(), /*wholeName=*/TRUE, /*ignoreCase=*/FALSE));
}

ComPtr<VariableCollection3D> FeatureVariables(Part3D& part)
{
    const auto feature = Own(part.GetFeature());
    return Own(feature ? feature->GetVariablesEx(TRUE) : nullptr);
}

void CopyVariables(Part3D& source, Part3D& target)
{
    const auto sourceVariables = FeatureVariables(source);
    const auto targetVariables = FeatureVariables(target);
    if (!sourceVariables || !targetVariables)
        return;
    ForEach3D(*sourceVariables.Raw(), [&](Variable3D& variable) {
        // Only variables that the target already has are set; none are created.
        if (const auto found = FindVariable(*targetVariables.Raw(), variable))
            found->SetValue(variable.GetValue());
    });
}

/// Repeats a part of another document in the assembly, on a copy of its file.
void CopyComponent(Part3D& part, Document3D& assembly, const CString& copyFolder)
{
    const cPath file(part.GetFileName());
    // A part from "C:\Lib\a.x" with the folder "D:\Out\vpm" is copied to "D:\Out\vpm\a.x". Parts
    // with the same file name therefore share one copy.
    const cPath copy(copyFolder + L'\\' + file.GetFileName());
    if (!file.IsEmpty())
        CopyPartFile(file, copy, ExistingCopy::Keep);

    const auto component = Own(assembly.GetPart(PartKind3D::New));
    if (!component)
        return;
    component->SetName(part.GetName());
    component->SetComponentFlag(part.GetComponentFlag());
    // Without a copy on disk the component is still added, with its name, flag and placement but
    // no file.
    if (!file.IsEmpty() && cFileSystem::Exists(copy))
        assembly.SetPartFromFile(copy.GetFullPath().GetString(), component.Raw(), FALSE, FALSE);

    // After the file is set, so that the variables it brings are there to be found. The copy is of
    // the file alone, and the values this part has in its document are carried over here.
    CopyVariables(part, *component.Raw());
    component->Update();
    if (const auto placement = Own(part.GetPlacement()))
        component->SetPlacement(placement.Raw());
    component->ApplyPlacement();
    component->FinishComponent();
}

} // namespace

cSibling AskSibling(const wchar_t* fileName)
{
    cSibling sibling;
    // GetModuleHandleW neither loads the library nor adds a reference, so the handle must not be
    // freed.
    sibling.module = GetModuleHandleW(fileName);

    // Stays zero when the export is missing or gives no array, which makes the count zero below.
    HostRef array = 0;
    if (const auto getObjects = FindExport<GetObjLibsIn2D>(sibling.module, "GetObjLibsIn2D"))
        getObjects(&array);

    const int count = array != 0 ? GetArrayCount(array) : 0;
    for (int index = 0; index < count; ++index) {
        cHostArrayItem item;
        host::GetItem(array, index, item);
        sibling.texts.push_back(ToWide(host::TextOf(item.text)));
    }
    return sibling;
}

void BuildSiblingObjects3D(const cSibling& sibling, HostRef sheet, Document3D& assembly, const CString& copyFolder)
{
    // Tests the list, not its entries: a sibling whose texts were all emptied is still called.
    if (!sibling.module || sibling.texts.empty())
        return;
    const cRuntime3D runtime;
    if (!runtime.CanShareDocuments())
        return;

    const HostRef texts = MakeTextArray(sibling.texts);
    if (const auto buildWithCopies = FindExport<Build3DEx>(sibling.module, "Build3DEx")) {
        // The export is given no sheet, so the right one has to be active when it is called.
        ActivateDocument(sheet);
        buildWithCopies(runtime.ReferenceOf(assembly), texts, 0, ToAnsi(copyFolder).GetString());
        return;
    }

    const auto buildInto = [&](Document3D& document) {
        ActivateDocument(sheet);
        if (const auto build = FindExport<Build3D>(sibling.module, "Build3D"))
            build(runtime.ReferenceOf(document), texts, 0);
    };
    // With no copies to make, the sibling's parts can keep their own files and go directly into
    // the assembly.
    if (copyFolder.IsEmpty()) {
        buildInto(assembly);
        return;
    }

    // This sibling cannot copy its files, so it builds aside and we take its parts over.
    const auto temporary = runtime.NewDocument();
    if (!temporary)
        return;
    temporary->Create(Visibility3D::Hidden, DocumentKind3D::Assembly);
    // Declared after the document pointer and so destroyed before it, also when an error is
    // thrown: the hidden document is closed while the pointer still holds it.
    const cClosingScope3D closing(*temporary.Raw());
    buildInto(*temporary.Raw());
    // The parts are read while the hidden document is open, and their collection is released at
    // the end of this statement, before the closing scope ends.
    if (const auto parts = Own(temporary->GetParts(TRUE)))
        ForEach3D(*parts.Raw(), [&](Part3D& part) { CopyComponent(part, assembly, copyFolder); });
}
