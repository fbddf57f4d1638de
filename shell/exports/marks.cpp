// The exports for specification entries and marks, of a base's row or of a placed object.

#include "objmodel/registry/databases.h"
#include "platform/framework/code_page.h"
#include "platform/vardel/api2d.h"
#include "sdk/plotix.h"
#include "shell/application/app.h"
#include "shell/application/vardel.h"
#include "shell/legacy/old_objects.h"

namespace {

/// The key is "base identifier|folders|value of the control column".
const db::cRecord* FindBaseRecordByKey(const CString& key)
{
    // The first and the last bar bound the key's parts, so the folder part may hold bars of its
    // own. In "B1|Doors|Wide|D-7" idEnd is 2 and folderEnd 13. With one bar the two are equal and
    // with none both are -1, so idEnd < folderEnd fails and nothing is looked up.
    const int idEnd = key.Find(L'|');
    const int folderEnd = key.ReverseFind(L'|');
    const db::cDatabase* base = idEnd < folderEnd ? db::Databases().GetBaseById(key.Left(idEnd)) : nullptr;
    if (!base)
        return nullptr;

    // For the key above this is Mid(3, 10), "Doors|Wide", which must equal the folder's full name
    // exactly.
    const CString folderKey = key.Mid(idEnd + 1, folderEnd - idEnd - 1);
    // A folder of the right name without the row does not end the search, since another table may
    // have a folder of the same name. The first row found wins.
    for (const auto& table : base->tables)
        for (const auto& folder : table->folders)
            if (folder->GetFullName() == folderKey)
                if (const db::cRecord* row = folder->FindRecordByControlValue(key.Mid(folderEnd + 1)))
                    return row;
    return nullptr;
}

/// Gives the object the base, the table and the values of the row that the key names; null when there is none.
const db::cRecord* BuildFromKey(cObject& object, const CString& key)
{
    // Bars at the end are cut off first, or the last of them would pass for the one before the
    // control value: "B1|Doors|D-7||" looks for D-7. In a key of bars alone nothing else is found,
    // npos + 1 wraps to 0, and the empty key names no row.
    const db::cRecord* row = FindBaseRecordByKey(key.GetView().substr(0, key.GetView().find_last_not_of(L'|') + 1));
    if (row) {
        ObjectBlob data;
        // The uncut key serves here, as the cut takes characters from the end only and a row was
        // found, so the first bar is still in place.
        data.baseId = key.Left(key.Find(L'|'));
        data.tableNumber = row->owner->owner->number;
        data.params = row->values;
        object.SetData(std::move(data));
    }
    return row;
}

// A null mark keeps the one from the base's row; an empty text that is given replaces it.
bool CreateSpecificationEntries(HostRef owner, const CString& key, const CString* mark)
{
    return RunExport(false, [&] {
        cObject object;
        if (!BuildFromKey(object, key))
            return false;
        // This has to follow BuildFromKey, which brings in the row's values, the mark's column
        // among them.
        if (mark)
            object.SetParam(db::column::kMark, *mark);
        // The object comes from a base's row and not from the drawing, so it has to be told its
        // macro object and that it belongs in the specification before the update.
        object.SetMacroObject(owner);
        object.SetInSpecification(true);
        return object.UpdateSpecification();
    });
}

// The flag holds for a whole call of GetMarkTexts, so getting both forms of the mark takes two
// calls. The name is asked for in the first only.
void GetAllMarkTexts(const cObject& object, CString* mark, CString* name, CString* markParameter)
{
    object.GetMarkTexts(mark, name, /*useMarkParameter=*/false);
    object.GetMarkTexts(markParameter, nullptr, /*useMarkParameter=*/true);
}

} // namespace

__declspec(dllexport) bool __stdcall pxCreateSpcObject(HostRef owner, const CString& key)
{
    return CreateSpecificationEntries(owner, key, nullptr);
}

__declspec(dllexport) bool __stdcall pxCreateSpcObjectEx(HostRef owner, const CString& key, const CString& mark)
{
    return CreateSpecificationEntries(owner, key, &mark);
}

__declspec(dllexport) bool __stdcall pxGetMark(const CString& key, CString* mark, CString* name, CString* markParameter)
{
    return RunExport(false, [&] {
        cObject object;
        const db::cRecord* row = BuildFromKey(object, key);
        if (!row)
            return false;
        // A folder without projections fails this only after the values and the templates are taken.
        object.InitFromRecord(row);
        GetAllMarkTexts(object, mark, name, markParameter);
        return true;
    });
}

__declspec(dllexport) int __stdcall spdsGetObjStrings(HostRef reference, CStringA* mark, CStringA* name,
                                                      bool useMarkParameter)
{
    return RunExport(0, [&] {
        cObject object;
        // Both outputs are required: if either is null the object is not even loaded, and the
        // reply is 0.
        const bool loaded = mark && name && object.LoadFromHost(reference);
        if (loaded) {
            // The texts are fetched as wide strings and converted afterwards, because this caller
            // takes them in the ANSI code page.
            CString wideMark, wideName;
            object.GetMarkTexts(&wideMark, &wideName, useMarkParameter);
            *mark = ToAnsi(wideMark);
            *name = ToAnsi(wideName);
        }
        EndLibraryOperation();
        return loaded;
    });
}

__declspec(dllexport) int __stdcall spdsGetMark(HostRef reference, px::cMarkRecord* out, int version)
{
    // Requests for version 1 or later are refused before anything is loaded, and the record is
    // left as it was.
    if (version >= 1 || !out)
        return 0;
    return RunExport(0, [&] {
        cObject object;
        // An object of this library is tried first. Only when that fails is API 5 connected, which
        // ConvertOldObject needs, and the older data read into memory; the drawing keeps the old
        // object.
        if (object.LoadFromHost(reference) || (ConnectApi5() && ConvertOldObject(reference, &object)))
            GetAllMarkTexts(object, &out->mark, &out->name, &out->markParameter);
        EndLibraryOperation();
        return 1;
    });
}

__declspec(dllexport) int __stdcall spdsSetMark(HostRef reference, CString mark, int)
{
    return Guarded(0, [&] {
        cObject object;
        if (!object.LoadFromHost(reference))
            return false;
        object.SetParam(db::column::kMark, mark);
        EndLibraryOperation();
        return object.StoreWithSpecification();
    });
}
