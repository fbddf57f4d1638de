#include "converter/workfolder/model_copy.h"

#include "converter/services/folders.h"
#include "converter/services/log.h"
#include "converter/workfolder/check_file.h"
#include "converter/workfolder/checksum.h"
#include "converter/workfolder/pending_file.h"
#include "platform/vardel/scopes.h"

std::optional<CString> ProvideModelCopy(cHostAutomation& host, const CString& model, const CString& copy, bool utilnet)
{
    if (PathExists(copy))
        return ReadModelCrcFile(copy);

    // A copy left without its check file would fail this base in every later run.
    cPendingFile file(copy);
    if (!::CopyFileW(model.GetString(), copy.GetString(), FALSE)) {
        Log(L"Ошибка копирования файла 3D: из [" + model + L"] в [" + copy + L"]");
        return std::nullopt;
    }
    // The copy of a read-only model could be neither turned nor deleted.
    ::SetFileAttributesW(copy.GetString(), FILE_ATTRIBUTE_NORMAL);

    const CString checksum = RotateModel(host, copy, utilnet).value_or(CString());
    WriteModelCrcFile(copy, checksum);
    file.Finish();
    return checksum;
}

std::optional<CString> RotateModel(cHostAutomation& host, const CString& copy, bool utilnet)
{
    const host::OwnedDocument document(OpenFragmentFile(copy.GetString()));
    if (!document) {
        Log(copy + L" - не удалось выполнить поворот, документ не найден");
        return std::nullopt;
    }
    const Api5Document3D model = host.GetRoot().GetActiveDocument3D();
    const ChecksumService service = GetChecksumService(host);
    // The model's reference is asked for once for each of the two places that take it.
    const HostRef object = model.GetReference();
    const CString checksum = ComputeChecksum(service, object, model.GetReference());
    if (!utilnet)
        model.GetPart().GetEntity(api5::part::kTurnEntity).Apply();
    ReleaseHostDocument(document.Get());
    return checksum;
}
