// The exports that read or change an object that stands in the drawing.

#include "objmodel/files/base_files.h"
#include "objmodel/registry/databases.h"
#include "platform/framework/code_page.h"
#include "platform/vardel/api2d.h"
#include "sdk/plotix.h"
#include "sdk/replies.h"
#include "shell/application/app.h"
#include "shell/exports/replies.h"

namespace {

/// Loads the object, has `work` do its part, and ends the operation whether it loaded or not.
template <class Work>
int WithObject(HostRef reference, int onFailure, Work work)
{
    // The same onFailure value goes to RunExport and is the reply for an object that does not
    // load, so a caller sees one failure value for both.
    return RunExport(onFailure, [&] {
        cObject object;
        // The result is kept in a variable so that the operation ends after the work and before
        // the return.
        const int result = object.LoadFromHost(reference) ? work(object) : onFailure;
        EndLibraryOperation();
        return result;
    });
}

// The change is made to the loaded object in memory, then the object is stored together with its
// specification entries. The change returns nothing, so the reply depends on the loading and the
// storing alone.
template <class Change>
int ChangeObject(HostRef reference, Change change)
{
    return WithObject(reference, 0, [&](cObject& object) {
        change(object);
        return object.StoreWithSpecification();
    });
}

} // namespace

__declspec(dllexport) int __stdcall plotix_SetParamValue(int, int, HostRef reference, int index, CStringA value)
{
    return ChangeObject(reference, [&](cObject& object) {
        // The text is converted to the type that the parameter has now, so a number stays a
        // number: "25" for an integer parameter is stored as 25 and not as a text.
        object.SetParam(index, TextToVariant(ToWide(value), object.GetParam(index).GetType()));
    });
}

__declspec(dllexport) int __stdcall plotix_SetPlacement(int, int, HostRef reference, double size5, double size6,
                                                        double size7, double level)
{
    // Sizes and level go into one change, so the object is stored once and not once for each.
    return ChangeObject(reference, [&](cObject& object) {
        object.SetSizes(size5, size6, size7);
        object.SetLevel(level);
    });
}

__declspec(dllexport) int __stdcall plotix_SetSize2(int, int, HostRef reference, double size5, double size6,
                                                    double size7)
{
    return ChangeObject(reference, [&](cObject& object) { object.SetSizes(size5, size6, size7); });
}

__declspec(dllexport) int __stdcall plotix_SetRelative2(int, int, HostRef reference, double level)
{
    return ChangeObject(reference, [&](cObject& object) { object.SetLevel(level); });
}

__declspec(dllexport) int __stdcall plotix_GetParams(int, int, HostRef reference, HostRef* outArray, double* outLevel,
                                                     CStringA* outLibraryPath)
{
    return WithObject(reference, 0, [&](const cObject& object) {
        // The array comes first because it is the step that can be refused: on a refusal the level
        // and the path are left unset. A null outArray is no refusal, and the other two outputs
        // are still filled.
        if (!ReplyWithParamArray(object.GetParams(), outArray))
            return false;
        SetIfGiven(outLevel, object.GetLevel());
        // The object supplies only its base's identifier; the path is what the registry of bases
        // has for it.
        SetIfGiven(outLibraryPath, ToAnsi(db::Databases().GetLibraryPath(object.GetBaseId())));
        return true;
    });
}

__declspec(dllexport) int __stdcall plotix_GetParams_2010(HostRef reference, void** outData, unsigned* outSize,
                                                          const unsigned* indices, unsigned* ioCount)
{
    // WithObject does not fit here, since a failure must also clear the caller's outputs and not
    // just return a value.
    return RunExport(0, [&] {
        std::vector<CString> texts;
        // A null outData skips the loading and goes to the else branch, where null outputs are
        // allowed. ReplyWith below writes through outData unchecked and relies on this test.
        if (cObject object; outData && object.LoadFromHost(reference)) {
            // The selection reads the count on entry, before the number of texts replaces it
            // below. With indices {1, 4}, a count of 2 and an object of three values, only value 1
            // exists, so the count comes back as 1.
            texts = cValueSelection(indices, ioCount).GetTexts(object.GetParams());
            CArchive reply;
            px::WriteParamTexts(reply, texts, object.GetLevel());
            ReplyWith(reply, outData, outSize);
            SetIfGiven<unsigned>(ioCount, texts.size());
        } else {
            ReplyWithNothing(outData, outSize, ioCount);
        }
        EndLibraryOperation();
        // An object that loads but has no value among those asked for also gives 0, though its
        // reply, with the level, has been handed over.
        return !texts.empty();
    });
}

__declspec(dllexport) double __stdcall plotix_GetLevel_2010(HostRef reference)
{
    return RunExport(0.0, [&] {
        cObject object;
        return object.LoadFromHost(reference) ? object.GetLevel() : 0.0;
    });
}

__declspec(dllexport) int __stdcall plotix_GetNData(int, int, HostRef reference)
{
    // The failure value is -1 and not 0, which keeps it apart from a table numbered 0.
    return WithObject(reference, -1, [](const cObject& object) { return object.GetTableNumber(); });
}

__declspec(dllexport) int __stdcall plotix_GetPath2(int, int, HostRef reference, CStringA* outLibraryPath,
                                                    CStringA* outEdbPath)
{
    return RunExport(0, [&] {
        cObject object;
        const bool loaded = object.LoadFromHost(reference);
        if (loaded) {
            const CString library = db::Databases().GetLibraryPath(object.GetBaseId());
            if (library.IsEmpty())
                return false;
            SetIfGiven(outLibraryPath, ToAnsi(library));
            // The second path is looked up from the library's path; nothing in the object names
            // it.
            SetIfGiven(outEdbPath, ToAnsi(FindEdbFile(library)));
        }
        EndLibraryOperation();
        return loaded;
    });
}

__declspec(dllexport) int __stdcall pxGetObjectType(HostRef reference)
{
    return RunExport(0, [&] {
        cObject object;
        if (!object.LoadFromHost(reference))
            return 0;
        // Without their first letters the words are found with a capital and without.
        const CString type = object.GetParam(db::column::kTypeText).AsText();
        // Stairs are tested first, so a text that has both words counts as stairs. A text with
        // neither gives 0, as does an object that does not load.
        if (type.Find(L"естница") >= 0)
            return px::kStairsObject;
        return type.Find(L"олонна") >= 0 ? px::kColumnObject : 0;
    });
}
