/*
 * Opens the description and the image that belong to the current object. The object's parameters
 * give the file names, and the place of its base's file gives the folder, so documents move
 * together with their base.
 */
#include "objdialog/object/dlg_object.h"

#include "objdialog/object/document_file.h"
#include "objmodel/bases/columns.h"
#include "objmodel/placed/object.h"
#include "objmodel/registry/databases.h"
#include "platform/framework/ui/message_box.h"
#include "platform/framework/ui/resources.h"
#include "platform/framework/ui/shell_dialogs.h"
#include "resources/plotix/resource_ids.h"

namespace {

/// A name has to be longer than a bare extension such as ".pdf".
constexpr int kExtensionLength = 4;

} // namespace

// Only the length of the name is tested here, not whether the file exists; a missing file shows up
// when it is opened.
void cDlgObject::EnableDocumentButtons()
{
    const auto isNamed = [&](int column) {
        return m_object->GetParam(column).AsText().GetLength() >= kExtensionLength;
    };
    GetDlgItem(IDC_DESCRIPTION).EnableWindow(isNamed(db::column::kDocument));
    GetDlgItem(IDC_IMAGE).EnableWindow(isNamed(db::column::kImage));
}

void cDlgObject::OnDescription()
{
    OpenDocument(db::column::kDocument, L"pdf", IDS_NO_PDF_VIEWER);
}

void cDlgObject::OnImage()
{
    OpenDocument(db::column::kImage, L"jpg", IDS_NO_JPG_VIEWER);
}

/// Opens the file that a parameter names, in a folder beside the base's file.
void cDlgObject::OpenDocument(int column, const wchar_t* subfolder, int failureMessage)
{
    const CString name = m_object->GetParam(column).AsText();
    const cPath baseFile(db::Databases().GetEdbPath(m_object->GetBaseId()));
    if (name.GetLength() <= kExtensionLength || baseFile.IsEmpty())
        return;

    const cPath named(name);
    CString file = baseFile.GetFolderPath() + subfolder + L'\\';
    // A folder within the name is kept below the subfolder: with a base in D:\bases, docs\p1.pdf
    // becomes D:\bases\pdf\docs\p1.pdf.
    if (!named.GetFolder().IsEmpty())
        file += named.GetFolder() + L'\\';
    file += named.GetFileName();

    // The check comes first, so a file it refuses never reaches the shell. A refusal and a failed
    // opening give the same message.
    if (!IsHarmlessDocument(file) || !ui::ShellOpen(nullptr, file, {}, {}, SW_SHOWMAXIMIZED))
        ui::ShowMessage(ui::LoadText(failureMessage));
}
