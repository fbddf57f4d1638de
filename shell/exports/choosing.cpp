// The exports through which another library has an object chosen, by the user or by a remembered selection.

#include "objdialog/object/dlg_object.h"
#include "platform/framework/code_page.h"
#include "platform/vardel/api2d.h"
#include "sdk/plotix.h"
#include "shell/application/app.h"
#include "shell/exports/creat_object3.h"
#include "shell/exports/replies.h"

namespace {

/// A working object, and the dialog that fills it.
struct cChoice {
    cObject object;
    cDlgObject dialog{&object, /*editMode=*/false, CpxApp::Get().GetHostWindow()};
};

enum class Ending { Open, EndOperation };

/// Loads the request into a record, has `answer` turn the record into the reply, and hands that over.
template <class Record, class Answer>
bool AnswerRequest(const void* request, unsigned requestSize, void** reply, unsigned* replySize, Ending ending,
                   Answer answer)
{
    return RunExport(false, [&] {
        Record record;
        if (!reply || !replySize || !record.Load(request, requestSize) || !answer(record))
            return false;
        record.Store(reply, replySize);
        if (ending == Ending::EndOperation)
            EndLibraryOperation();
        return true;
    });
}

bool AskUser(px::cCreate& record)
{
    return cChoice().dialog.RunForExport(&record) == IDOK;
}

/// Has `run` take one of the dialog's ways in, and describes the object that it leaves.
template <class Run>
int ChooseParams(HostRef* outArray, double* outLevel, CStringA* outPath, Run run)
{
    return RunExport(0, [&] {
        cChoice choice;
        const bool chosen = run(choice.dialog) && ReplyWithParamArray(choice.object.GetParams(), outArray);
        if (chosen) {
            SetIfGiven(outLevel, choice.object.GetLevel());
            SetIfGiven(outPath, ToAnsi(choice.object.GetFragmentPath()));
        }
        EndLibraryOperation();
        return chosen;
    });
}

} // namespace

__declspec(dllexport) bool __stdcall pxDoModalDlg(const CString& iniFile, const CString& section, const CString& title,
                                                  int disableFlags)
{
    return RunExport(false, [&] {
        const bool placed = CpxApp::Get().RunObjectDialog(iniFile, section, title, disableFlags);
        EndLibraryOperation();
        return placed;
    });
}

__declspec(dllexport) bool __stdcall pxCreate(const void* request, unsigned requestSize, void** reply,
                                              unsigned* replySize)
{
    return AnswerRequest<px::cCreate>(request, requestSize, reply, replySize, Ending::Open, AskUser);
}

__declspec(dllexport) bool __stdcall pxCreate2(const void* request, unsigned requestSize, void** reply,
                                               unsigned* replySize)
{
    return AnswerRequest<px::cCreate3>(request, requestSize, reply, replySize, Ending::EndOperation, AskUser);
}

__declspec(dllexport) bool __stdcall pxCreate3old(const void* request, unsigned requestSize, void** reply,
                                                  unsigned* replySize)
{
    const auto askHidden = [](px::cCreate3& record) { return cChoice().dialog.RunForExportHidden(&record); };
    return AnswerRequest<px::cCreate3>(request, requestSize, reply, replySize, Ending::EndOperation, askHidden);
}

__declspec(dllexport) bool __stdcall pxCreate3(const void* request, unsigned requestSize, void** reply,
                                               unsigned* replySize)
{
    const auto lookUp = [](px::cCreate3& record) {
        cObject object;
        return CCreatObject3(&object).Prepare(&record);
    };
    return AnswerRequest<px::cCreate3>(request, requestSize, reply, replySize, Ending::EndOperation, lookUp);
}

__declspec(dllexport) bool __stdcall pxSelectModelW(const CString& iniFile, const CString& section,
                                                    const CString& title, CString* ioSelected, CString* outModelPath,
                                                    double* outSize1, double* outSize3)
{
    return RunExport(false, [&] {
        cChoice choice;
        const CString preselected = ioSelected ? *ioSelected : CString();
        const bool chosen = choice.dialog.Run(iniFile, section, title, kDisableBaseList, preselected) == IDOK;
        if (chosen) {
            // Without the key this stays the integer 0, and callers know the text "0" for no selection.
            variant selected;
            choice.dialog.Get(selected, L"Selected");
            SetIfGiven(ioSelected, selected.AsText());
            SetIfGiven(outModelPath, choice.object.GetModelPath());
            SetIfGiven(outSize1, choice.object.GetSizes().x);
            SetIfGiven(outSize3, choice.object.GetSizes().z);
        }
        EndLibraryOperation();
        return chosen;
    });
}

__declspec(dllexport) bool __stdcall pxSelectModel(const CStringA& iniFile, const CStringA& section,
                                                   const CStringA& title, CStringA* outSelected, CStringA* outModelPath,
                                                   double* outSize1, double* outSize3)
{
    return RunExport(false, [&] {
        CString selected, modelPath;
        if (!outSelected || !outModelPath ||
            !pxSelectModelW(ToWide(iniFile), ToWide(section), ToWide(title), &selected, &modelPath, outSize1, outSize3))
            return false;
        *outSelected = ToAnsi(selected);
        *outModelPath = ToAnsi(modelPath);
        return true;
    });
}

__declspec(dllexport) int __stdcall plotix_Create(HostRef* outArray, double* outLevel, CStringA* outPath)
{
    return ChooseParams(outArray, outLevel, outPath, [](cDlgObject& dialog) { return dialog.DoModal() == IDOK; });
}

__declspec(dllexport) int __stdcall plotix_Create2(HostRef* outArray, double* outLevel, CStringA* outPath,
                                                   const CStringA& iniFile, const CStringA& section,
                                                   const CStringA& title, int disableFlags)
{
    return ChooseParams(outArray, outLevel, outPath, [&](cDlgObject& dialog) {
        return dialog.Run(ToWide(iniFile), ToWide(section), ToWide(title), disableFlags, {}) == IDOK;
    });
}

__declspec(dllexport) int __stdcall plotix_Create3(HostRef* outArray, double* outLevel, CStringA* outPath,
                                                   const CStringA& iniFile, const CStringA& section,
                                                   const CStringA& title, int disableFlags)
{
    return ChooseParams(outArray, outLevel, outPath, [&](cDlgObject& dialog) {
        return dialog.RunHidden(ToWide(iniFile), ToWide(section), ToWide(title), disableFlags, {});
    });
}
