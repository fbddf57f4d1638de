#include "objdialog/settings/dlg_settings.h"

#include "objmodel/registry/databases.h"
#include "resources/plotix/resource_ids.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/drive.h"

#include <gmock/gmock.h>

using namespace driver;

namespace {

class SettingsDialog : public testing::Test {
protected:
    SettingsDialog() { db::Databases().LoadList(list, L"Libs"); }

    int Run(const std::function<void(const Window&)>& script)
    {
        int result = 0;
        Drive([&] { result = cDlgSettings().DoModal(); }, [&] { script(WaitForWindow(L"Настройка")); });
        return result;
    }

    const TempFolder folder;
    const CString list = folder.Write(L"plotix.libs", L"[Libs]\nBasePath=\"c:\\windows\"\n");
};

TEST_F(SettingsDialog, ABrowsedFolderIsTakenAndWrittenWithTheList)
{
    folder.Write(L"базы/a.edb", L"");
    const CString bases = folder / L"базы";
    const int result = Run([&](const Window& window) {
        EXPECT_EQ(window.Item(IDC_BASE_FOLDER).Text(), L"c:\\windows");
        window.Item(IDC_BROWSE).Click();
        ChooseFolder(bases.GetString());

        // A cancelled browser takes nothing back.
        window.Item(IDC_BROWSE).Click();
        EXPECT_EQ(CancelFolderBrowser(), L"Выберите папку размещения баз Плотикса");
        window.Item(IDOK).Click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(db::Databases().GetBasePath(), bases);
    EXPECT_EQ(ReadTextFile(list).Find(L"базы"), -1);
    db::Databases().SaveList();
    EXPECT_NE(ReadTextFile(list).Find(L"базы"), -1);
}

TEST_F(SettingsDialog, AMissingFolderIsRefusedAndCancelChangesNothing)
{
    const int result = Run([&](const Window& window) {
        const Window edit = window.Item(IDC_BASE_FOLDER);
        for (const std::wstring path : {L"C:\\нет %s", L"C:\\windows\\", L""}) {
            edit.ReplaceText(path);
            window.Item(IDOK).Click();
            EXPECT_EQ(AnswerMessageBox(), L"Путь " + path + L" указан не верно!");
            EXPECT_TRUE(edit.HasFocus());
        }
        edit.ReplaceText(L"C:\\users");
        window.Item(IDCANCEL).Click();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(db::Databases().GetBasePath(), L"c:\\windows");
}

} // namespace
