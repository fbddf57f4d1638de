/*
 * Builds one 3D assembly from the objects of the active sheet and from those of two sibling
 * libraries. The sheet is read first, then the dialog lets the user drop entries by emptying their
 * texts in the lists lent to it. What remains decides which objects are inserted. The export
 * folder decides whether the assembly is saved and its parts copied, or only shown.
 */
#include "shell/model3d/construction.h"

#include "objmodel/files/file_system.h"
#include "platform/vardel/api2d.h"
#include "platform/vardel/api3d/api3d.h"
#include "resources/plotix/resource_ids.h"
#include "shell/model3d/dlg_3d.h"
#include "shell/model3d/floor_list.h"
#include "shell/model3d/sibling.h"

#include <algorithm>

namespace {

constexpr wchar_t kAssemblyFile[] = L"Сборка Плотикс.vam";
constexpr wchar_t kCopiesSubfolder[] = L"vpm";

bool Contains(const std::vector<CString>& texts, const CString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

/// Each once, in the order of their first objects.
std::vector<CString> BasesOf(const cFloorList& objects)
{
    std::vector<CString> bases;
    for (const cFloorObject& record : objects) {
        // The dialog shows one box for each base, so objects that share a base are chosen or
        // dropped together.
        if (!Contains(bases, record.object->GetBaseId()))
            bases.push_back(record.object->GetBaseId());
    }
    return bases;
}

/// Creates the assembly, in the export folder when there is one, and gives the folder for the copies of its parts.
CString BeginAssembly(Document3D& assembly, const CString& exportFolder)
{
    assembly.Create(Visibility3D::Shown, DocumentKind3D::Assembly);
    assembly.UpdateDocument();
    if (exportFolder.IsEmpty()) {
        // A preview only gets a name. The empty folder returned here later tells the command not
        // to save.
        assembly.SetFileName(kAssemblyFile);
        return {};
    }

    // The root of a drive comes with its backslash.
    const CString prefix = exportFolder.EndsWith(L"\\") ? exportFolder : exportFolder + L'\\';
    // "D:\" gives "D:\vpm", and "D:\Out" gives "D:\Out\vpm".
    const CString copyFolder = prefix + kCopiesSubfolder;
    cFileSystem::CreateFolderChain(cPath(copyFolder));
    // Gives the assembly its place on disk while it is still empty; FinishAssembly saves it again
    // with its contents.
    assembly.SaveAs((prefix + kAssemblyFile).GetString());
    return copyFolder;
}

void FinishAssembly(Document3D& assembly, bool save)
{
    assembly.SetDocumentOption(kFinishedAssemblyOption3D);
    assembly.RebuildDocument();
    // After the rebuild, so that the file holds the rebuilt state.
    if (save)
        assembly.Save();
    assembly.UpdateDocument();
}

} // namespace

void Create3DConstructionCommand()
{
    const auto document = Own(NewDocument3D());
    if (!document)
        return;
    // Taken before the new assembly is created, since the siblings need this sheet made active
    // again later.
    const HostRef sheet = GetActiveDocument2D();
    // Only a sheet that cannot be walked ends the command. One without objects still opens the
    // dialog, as the siblings may have some.
    const auto objects = ReadSheetObjects();
    if (!objects)
        return;

    std::vector<CString> bases = BasesOf(*objects);
    cSibling firstSibling = AskSibling(kFirstSibling);
    cSibling secondSibling = AskSibling(kSecondSibling);
    cDlg3D dialog(bases, firstSibling.texts, secondSibling.texts);
    const int result = dialog.DoModal();
    // Up to here no document has been created in the host, so a cancel leaves nothing behind.
    if (result != IDC_3D_PREVIEW && result != IDC_3D_EXPORT)
        return;

    Document3D& assembly = *document.Raw();
    const CString copyFolder = BeginAssembly(assembly, dialog.GetExportFolder());
    int copyIndex = 0;
    for (const cFloorObject& record : *objects) {
        if (Contains(bases, record.object->GetBaseId()))
            record.InsertInto(assembly, copyFolder, copyIndex);
        // Counts skipped objects too, so the index is the object's place in the list: of three
        // objects with the second dropped, the others get 0 and 2.
        ++copyIndex;
    }
    BuildSiblingObjects3D(firstSibling, sheet, assembly, copyFolder);
    BuildSiblingObjects3D(secondSibling, sheet, assembly, copyFolder);
    FinishAssembly(assembly, /*save=*/!copyFolder.IsEmpty());
}
