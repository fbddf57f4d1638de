#include "converter/module/baseport_dlg.h"

#include "converter/bases/databases.h"
#include "converter/services/errors.h"
#include "converter/services/folders.h"
#include "objmodel/files/base_files.h"
#include "objmodel/text/text_utils.h"
#include "platform/framework/text_file.h"
#include "platform/framework/ui/shell_dialogs.h"
#include "platform/vardel/api2d.h"
#include "resources/converter/resource.h"

namespace {

constexpr std::size_t kFileNamesLength = 4096;
constexpr std::size_t kMaxListLine = 511;

CString GetDatabaseFolder()
{
    return GetProductFolder() + L"\\NorvanDB";
}

/// Keeps the buttons that must not be pressed during a run disabled.
class cBusyScope {
public:
    explicit cBusyScope(const WindowRef& dialog) : m_dialog(dialog) { EnableButtons(false); }
    cBusyScope(const cBusyScope&) = delete;
    cBusyScope& operator=(const cBusyScope&) = delete;
    ~cBusyScope() { EnableButtons(true); }

private:
    void EnableButtons(bool enable) const
    {
        for (const int id : {IDC_CONVERT, IDC_ADD_LIBRARY, IDC_BROWSE_TARGET, IDC_BY_LIST, IDC_CLEAR_BASE, IDCANCEL})
            m_dialog.GetDlgItem(id).EnableWindow(enable);
    }

    WindowRef m_dialog;
};

} // namespace

CBaseportDlg::CBaseportDlg(cHostAutomation& host)
    : CDialog(IDD_BASEPORT), m_host(host), m_targetPath(GetDatabaseFolder() + L"\\Norvan.fdb"),
      m_oldNumberPath(GetDatabaseFolder() + L"\\Norvan_oldnumber.fdb")
{
    MapCommand(IDC_ADD_LIBRARY, &CBaseportDlg::OnAdd);
    MapCommand(IDC_REMOVE_LIBRARY, &CBaseportDlg::OnRemove);
    MapCommand(IDC_BY_LIST, &CBaseportDlg::OnByList);
    MapCommand(IDC_BROWSE_TARGET, &CBaseportDlg::OnBrowse);
    MapCommand(IDC_CONVERT, &CBaseportDlg::OnConvert);
    MapCommand(IDC_LOAD_BASES, &CBaseportDlg::OnLoad);
}

void CBaseportDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.Control(IDC_LIBRARIES, m_libraries);
    exchange.Control(IDC_TARGET_PATH, m_targetField);
}

bool CBaseportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateConvertButton();
    return true;
}

void CBaseportDlg::UpdateConvertButton() const
{
    GetDlgItem(IDC_CONVERT).EnableWindow(m_libraries.GetCount() > 0);
}

void CBaseportDlg::OnAdd()
{
    for (const CString& path :
         ui::AskForFiles(GetSafeHwnd(), L"Библиотеки фрагментов|*.vgl|", GetProductFolder(), kFileNamesLength))
        m_libraries.AddString(path);
    UpdateConvertButton();
}

void CBaseportDlg::OnRemove()
{
    if (const int selected = m_libraries.GetCurSel(); selected >= 0)
        m_libraries.DeleteString(selected);
}

void CBaseportDlg::OnByList()
{
    m_libraries.ResetContent();
    const auto path = ui::AskForFile(GetSafeHwnd(), L"Текстовой документ|*.txt|", GetProductFolder());
    CTextFile file(kMaxListLine);
    if (!path || !file.Open(*path))
        return;
    while (const auto line = file.ReadLine())
        m_libraries.AddString(Trim(*line));
    UpdateConvertButton();
}

void CBaseportDlg::OnBrowse()
{
    if (const auto path = ui::AskForFile(GetSafeHwnd(), L"База данных|*.fdb|", GetDatabaseFolder())) {
        m_targetPath = *path;
        m_targetField.SetText(m_targetPath);
    }
}

void CBaseportDlg::OnLoad()
{
    LoadListedBases();
}

void CBaseportDlg::OnConvert()
{
    const cBusyScope busy(*this);
    LoadListedBases();
    if (!m_bases.empty())
        RunConversion();
    ClearBases();
}

void CBaseportDlg::RunConversion() const
{
    conv::cDlgProgress progress(L"", nullptr);
    progress.SetText(L"Процесс конвертации");
    progress.Show();

    cConversion conversion(m_bases, m_host);
    if (conversion.Connect(m_targetPath, m_oldNumberPath, cDatabaseAccount::FromEnvironment()))
        conversion.ConvertBases(progress);
    else
        ShowHostMessage(L"База FDB не подключена");
    progress.Hide();
    conversion.End();
}

void CBaseportDlg::LoadListedBases()
{
    ClearBases();
    conv::cDlgProgress progress(L"", &m_libraries);
    for (int i = 0; i < m_libraries.GetCount(); ++i) {
        const CString line = m_libraries.GetItemText(i);
        progress.SetLine(line);
        conv::db::cDatabase* base = conv::db::Databases().FindOrLoad(FindEdbFile(line, LetterCase::Keep), &progress);
        if (!base)
            ThrowDAException(L"Ошибка подключения базы %s", line);
        m_bases.push_back({base, line});
    }
}

void CBaseportDlg::ClearBases()
{
    m_bases.clear();
    conv::db::Databases().DeleteAll();
    db::Specs().DeleteAll();
}
