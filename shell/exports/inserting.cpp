// The exports that draw an object of a base for another library.

#include "objmodel/placed/scratch_document.h"
#include "objmodel/registry/databases.h"
#include "objmodel/values/com_variant.h"
#include "platform/vardel/scopes.h"
#include "sdk/plotix.h"
#include "shell/application/app.h"

namespace {

/// Leaves the object's drawing, made for the current view, in the host's group buffer.
bool DrawIntoBuffer(cObject& object, std::wstring_view scratchName, bool measure, bool makeMacro)
{
    CpxApp::Get().StoreViewScale();
    const auto scratch = cScratchDocument::Open(scratchName);
    return scratch && object.DrawFragment(measure, makeMacro);
}

bool InitFromRequest(cObject& object, const px::cUpdateGroup& request)
{
    ObjectBlob data;
    data.baseId = db::cDatabases::ReadBaseId(request.basePath);
    for (const VARIANT& value : request.params)
        ComVariantToVariant(data.params.emplace_back(), value);
    object.SetData(data);
    return object.InitFromRecord(object.FindBaseRecord(), &data.params);
}

template <class T>
const T* ItemAt(const std::vector<std::unique_ptr<T>>& items, unsigned index)
{
    return index < items.size() ? items[index].get() : nullptr;
}

const db::cRecord* FindRow(const CString& libraryPath, unsigned tableIndex, unsigned folderIndex, unsigned recordIndex)
{
    const db::cDatabase* base = db::Databases().GetBaseByLibrary(libraryPath, /*load=*/true);
    const db::cTable* table = base ? ItemAt(base->tables, tableIndex) : nullptr;
    const db::cFolder* folder = table ? ItemAt(table->folders, folderIndex) : nullptr;
    return folder ? ItemAt(folder->records, recordIndex) : nullptr;
}

} // namespace

__declspec(dllexport) HostRef __stdcall pxUpdateGroup(const void* request, unsigned requestSize)
{
    if (!request || requestSize == 0)
        return 0;
    return RunExport<HostRef>(0, [&]() -> HostRef {
        px::cUpdateGroup record;
        cObject object;
        if (!record.Load(request, requestSize) || !InitFromRequest(object, record) ||
            !DrawIntoBuffer(object, L"pxUpdateGroup_doc_temp.vsh", /*measure=*/false, /*makeMacro=*/false))
            return 0;
        return object.GetGroup();
    });
}

__declspec(dllexport) HostRef
    __stdcall pxInsertMacroPX_2010(const wchar_t* libraryPath, unsigned tableIndex, unsigned folderIndex,
                                   unsigned recordIndex, double x, double y, double level, double angle, int flag)
{
    return RunExport<HostRef>(0, [&]() -> HostRef {
        cObject object;
        if (!object.InitFromRecord(FindRow(libraryPath, tableIndex, folderIndex, recordIndex)) ||
            !DrawIntoBuffer(object, L"px_doc_preview.vsh", /*measure=*/true, /*makeMacro=*/true))
            return 0;
        host::OwnedObject group(object.GetBufferGroup());
        if (object.GetMacroObject() == 0)
            return 0;

        object.SetLevel(level);
        const bool stored = object.PlaceAt(x, y, angle) &&
                            object.Rebuild(/*store=*/true, /*redraw=*/flag == 0, /*updateSpecification=*/true);
        // A drawing without its record is no object of ours, and the caller would not know of it.
        if (stored)
            group.Release();
        else
            group = host::OwnedObject();
        EndLibraryOperation();
        if (!stored)
            return 0;
        return flag != 0 ? object.GetGroupRef() : object.GetMacroObject();
    });
}
