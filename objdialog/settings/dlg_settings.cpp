#include "objdialog/settings/dlg_settings.h"

#include "objmodel/files/file_system.h"
#include "objmodel/registry/databases.h"
#include "platform/framework/format.h"
#include "platform/framework/ui/message_box.h"
#include "platform/framework/ui/resources.h"
#include "platform/framework/ui/shell_dialogs.h"
#include "resources/plotix/resource_ids.h"

cDlgSettings::cDlgSettings(const CWnd* parent)
    : CDialog(IDD_SETTINGS, parent), cIniSection({}, {}), m_folder(db::Databases().GetBasePath())
{
    MapCommand(IDC_BROWSE, &cDlgSettings::OnBrowse);
}

void cDlgSettings::DoDataExchange(CDataExchange& exchange)
{
    exchange.Text(IDC_BASE_FOLDER, m_folder);
}

bool cDlgSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetSmallIcon(IDI_SETTINGS_DIALOG);
    return true;
}

void cDlgSettings::OnBrowse()
{
    const auto chosen = ui::AskForFolder(m_hWnd, ui::LoadText(IDS_CHOOSE_BASE_FOLDER));
    m_folder = chosen.value_or(CString());
    if (chosen)
        UpdateData(/*save=*/false);
}

void cDlgSettings::OnOK()
{
    UpdateData(/*save=*/true);
    if (!cFileSystem::Exists(cPath(m_folder))) {
        ui::ShowMessage(Format(ui::LoadText(IDS_WRONG_PATH), m_folder));
        GetDlgItem(IDC_BASE_FOLDER).SetFocus();
        return;
    }
    db::Databases().SetBasePath(m_folder);
    EndDialog(IDOK);
}
