/*
 * Loads the launcher library from the stage folder and checks that a command starts the editor
 * lying beside it, that it refuses to without an open sheet, and that its exports match its
 * resources. The fixture loads the library anew for each test and looks for things left open
 * afterwards. Only the first test starts a real process, a small program that reports through a
 * file; the second watches the shell with a spy.
 */
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

#include "standin/host/steering.h"
#include "tests/support/ui/drive.h"
#include "tests/support/ui/shell_spy.h"

namespace {

namespace fs = std::filesystem;

class Launcher : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(library); }
    void TearDown() override { EXPECT_THAT(standin::LeftOpen(), testing::IsEmpty()); }

    // Must be declared before the library, whose initializer uses it: members are initialized in
    // the order of their declaration.
    const fs::path folder = standin::StageFolder() + L"\\libs\\plotix\\EDB";
    const std::unique_ptr<standin::Library> library = standin::Library::Load(folder / "Basecraft.vlx");
};

TEST_F(Launcher, AnyCommandStartsTheEditorInItsOwnFolder)
{
    fs::copy_file(FAKE_EDITOR, folder / "Basecraft.exe");

    library->Run(0);

    // Waits at most 600 × 100 ms, one minute. The editor renames its finished report to this name,
    // so once the file exists it is complete; after a timeout the line read is empty and the
    // comparison fails.
    for (int tries = 0; tries < 600 && !fs::exists(folder / "started.txt"); ++tries)
        Sleep(100);
    std::string how;
    std::getline(std::ifstream(folder / "started.txt"), how);
    // The quotes belong to the report: a filesystem path written to a stream is quoted.
    EXPECT_EQ(how, "arguments: 0, working folder: \"EDB\"");
    EXPECT_EQ(standin::CallCount("EndLibraryOperation"), 0);
}

TEST_F(Launcher, WithoutADocumentItComplainsAndStartsNothing)
{
    const ShellSpy shell;
    standin::CloseSheet(standin::CurrentDocument());

    Drive(
        [&] { library->Run(1); },
        [] { EXPECT_EQ(driver::AnswerMessageBox(), L"Документ не активизирован или не является листом/фрагментом"); });

    EXPECT_THAT(shell.Calls(), testing::IsEmpty());
}

TEST_F(Launcher, ItsExportsLeadToItsMenuToolbarAndBitmaps)
{
    const HMODULE module = library->Module();
    EXPECT_EQ(library->Name(), L"Редактор Плотиксов");

    ASSERT_EQ(library->Export<unsigned __stdcall()>("LIBRARYID")(), 4000u);
    const HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(4000));
    wchar_t item[32] = {};
    GetMenuStringW(menu, 1, item, std::size(item), MF_BYCOMMAND);
    EXPECT_STREQ(item, L"Редактор");
    EXPECT_EQ(GetMenuItemCount(menu), 1);

    const auto toolbarId = library->Export<int __stdcall(int, int)>("LibToolBarId");
    EXPECT_THAT((std::array{toolbarId(1, 0), toolbarId(2, 0), toolbarId(0, 0), toolbarId(1, 1)}),
                testing::ElementsAre(4011, 4011, -1, -1));
    const HRSRC toolbar = FindResourceW(module, MAKEINTRESOURCEW(4011), RT_RCDATA);
    const auto* buttons = static_cast<const WORD*>(LockResource(LoadResource(module, toolbar)));
    // The resource is exactly two words long. The first is 1, the same command number as the menu
    // item above.
    EXPECT_THAT(std::vector(buttons, buttons + SizeofResource(module, toolbar) / 2), testing::ElementsAre(1, 0xFFFF));

    const auto firstBitmap = library->Export<unsigned __stdcall(unsigned)>("LibraryBmpBeginID");
    EXPECT_EQ(firstBitmap(4), 0u);
    // The size class goes up inside the loop before it is compared, so class 0 must give 1000,
    // with the 16 pixel bitmap at 1001, and class 3 must give 4000, with the 48 pixel one at 4001.
    // Class 4, checked above, gives 0.
    for (unsigned sizeClass = 0; const int pixels : {16, 24, 32, 48}) {
        const unsigned first = firstBitmap(sizeClass++);
        EXPECT_EQ(first, 1000 * sizeClass);
        const HRSRC bitmap = FindResourceW(module, MAKEINTRESOURCEW(first + 1), RT_BITMAP);
        ASSERT_TRUE(bitmap);
        const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, bitmap)));
        EXPECT_EQ(std::tuple(header->biWidth, header->biHeight, header->biBitCount), std::tuple(pixels, pixels, 24));
    }
}

} // namespace
