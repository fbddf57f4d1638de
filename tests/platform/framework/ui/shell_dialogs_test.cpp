/*
 * Opens system dialogs in one callback while a second callback operates them, and checks what the
 * ui functions return for a choice and for a cancel. The two callbacks pair up by order: the first
 * dialog opened gets the first answer, so a call added on one side needs its partner on the other.
 * Shell launches are recorded by a spy that can also be told to fail.
 */
#include "platform/framework/ui/shell_dialogs.h"

#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/drive.h"
#include "tests/support/ui/shell_spy.h"

#include <gmock/gmock.h>

using namespace driver;
using testing::ElementsAre;

namespace {

constexpr const wchar_t* kFilter = L"Библиотеки|*.vgl|";

TEST(ShellDialogs, FileDialogGivesFullPathsAndLeavesTheCurrentFolder)
{
    const TempFolder folder;
    const std::wstring first = folder.Write(L"двери 1.vgl", L"").GetString();
    const std::wstring second = folder.Write(L"b.vgl", L"").GetString();
    const auto currentFolder = [] {
        wchar_t path[MAX_PATH] = {};
        ::GetCurrentDirectoryW(MAX_PATH, path);
        return std::wstring(path);
    };
    // Taken before the first dialog opens, because a file dialog can change the current directory
    // of the whole process.
    const std::wstring before = currentFolder();

    Drive(
        [&] {
            EXPECT_THAT(ui::AskForFiles(nullptr, kFilter, L"", 4096), ElementsAre(first, second));
            EXPECT_THAT(ui::AskForFiles(nullptr, kFilter, L"", 4096), ElementsAre(second));
            EXPECT_EQ(ui::AskForFile(nullptr, kFilter, L""), CString(first));
            EXPECT_EQ(ui::AskForFile(nullptr, kFilter, folder.Path()), std::nullopt);
        },
        [&] {
            ChooseFiles({first, second});
            ChooseFiles({second});
            ChooseFiles({first});
            // The cancelled dialog reports the folder it stood in, which shows that the third
            // argument of AskForFile set it.
            EXPECT_EQ(folder.Path(), CancelFileDialog());
        });
    EXPECT_EQ(currentFolder(), before);
}

TEST(ShellDialogs, FolderBrowserTellsAChoiceFromACancel)
{
    const TempFolder folder;
    Drive(
        [&] {
            EXPECT_EQ(ui::AskForFolder(nullptr, L"Куда?"), folder.Path());
            EXPECT_EQ(ui::AskForFolder(nullptr, L"Куда?"), std::nullopt);
        },
        [&] {
            ChooseFolder(folder.Path().GetString());
            EXPECT_EQ(CancelFolderBrowser(), L"Куда?");
        });
}

TEST(ShellDialogs, ShellOpenReportsTheShellsRefusal)
{
    ShellSpy shell;
    EXPECT_TRUE(ui::ShellOpen(nullptr, L"hh", L"topic", L"C:\\", SW_SHOWMAXIMIZED));
    shell.Fail();
    EXPECT_FALSE(ui::ShellOpen(nullptr, L"a.pdf"));
    // The refused call is recorded too. The first record shows that the verb is filled in as open.
    ASSERT_EQ(shell.Calls().size(), 2u);
    EXPECT_THAT(shell.Calls()[0], testing::FieldsAre(nullptr, L"open", L"hh", L"topic", L"C:\\", SW_SHOWMAXIMIZED));
}

} // namespace
