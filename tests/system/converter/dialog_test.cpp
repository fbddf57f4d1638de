#include "tests/system/converter/converter_fixture.h"

#include <filesystem>

using driver::Window;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ConverterDialog = ConverterTest;

bool AllButtonsEnabled(const Window& dialog)
{
    return std::ranges::all_of(
        std::array{IDC_CONVERT, IDC_ADD_LIBRARY, IDC_BROWSE_TARGET, IDC_BY_LIST, IDC_CLEAR_BASE, IDCANCEL},
        [&](int id) { return dialog.Item(id).IsEnabled(); });
}

TEST_F(ConverterDialog, KeepsTheListOfLibraries)
{
    EXPECT_EQ(m_library->Name(), L"Base_port");
    const std::wstring first(InStage(L"libs\\a.vgl"));
    const std::wstring second(InStage(L"libs\\b.vgl"));
    WriteBytes(first, kBoxLibrary);
    WriteBytes(second, kBoxLibrary);

    InDialog([&](const Window& dialog) {
        const Window list = dialog.Item(IDC_LIBRARIES);
        const Window convert = dialog.Item(IDC_CONVERT);
        EXPECT_EQ(dialog.Item(IDC_TARGET_PATH).Text(), L"");
        dialog.Item(IDC_ADD_LIBRARY).Click();
        EXPECT_EQ(CString(driver::CancelFileDialog()), InStage(L"product"));
        EXPECT_FALSE(convert.IsEnabled());

        dialog.Item(IDC_ADD_LIBRARY).Click();
        driver::ChooseFiles({second, first});
        EXPECT_TRUE(convert.IsEnabled());
        dialog.Item(IDC_REMOVE_LIBRARY).Click();
        EXPECT_THAT(list.Items(), ElementsAre(second, first));
        list.PickItem(second);
        dialog.Item(IDC_REMOVE_LIBRARY).Click();
        EXPECT_THAT(list.Items(), ElementsAre(first));

        ListLibraries(dialog, {L" \tЯ ", L"", std::wstring(513, L'x')});
        EXPECT_THAT(list.Items(), ElementsAre(L"Я", L"", std::wstring(511, L'x'), L"xx"));

        dialog.Item(IDC_BY_LIST).Click();
        driver::CancelFileDialog();
        EXPECT_THAT(list.Items(), IsEmpty());
        convert.Click();
        EXPECT_TRUE(AllButtonsEnabled(dialog));
    });
    EXPECT_THAT(ReadLog(), IsEmpty());
    EXPECT_THAT(standin::Messages(), IsEmpty());
}

TEST_F(ConverterDialog, ALibraryWithoutABaseStopsEverythingBeforeTheRun)
{
    InDialog([&](const Window& dialog) {
        ListLibraries(dialog, {Sample(L"columns"), L"C:\\100%s.vgl"});
        dialog.Item(IDC_CONVERT).Click();
        EXPECT_EQ(driver::AnswerMessageBox(), L"Ошибка подключения базы C:\\100%s.vgl");
        EXPECT_TRUE(AllButtonsEnabled(dialog));
        EXPECT_EQ(driver::OpenWindows().size(), 1u);

        // The same library twice is converted twice.
        ListLibraries(dialog, {Sample(L"columns"), Sample(L"columns")});
        dialog.Item(IDC_CONVERT).Click();
    });
    EXPECT_EQ(DatabaseFile(m_target).Row("select count(*), count(distinct NAME) from OBJECT"), "4|2");
}

TEST_F(ConverterDialog, NothingIsConvertedUnlessBothDatabasesOpen)
{
    SetEnvironmentVariableW(L"ISC_PASSWORD", L"secret");
    InDialog([&](const Window& dialog) {
        // The message comes while the progress window is up and the dialog is busy.
        standin::SetMessageHandler([&](const std::wstring&) {
            EXPECT_EQ(driver::OpenWindows().at(0).Text(), L"Процесс конвертации");
            EXPECT_FALSE(dialog.Item(IDC_CONVERT).IsEnabled() || dialog.Item(IDCANCEL).IsEnabled());
        });
        ListLibraries(dialog, {Sample(L"columns")});
        for (const CString& path : {m_target, m_oldNumbers}) {
            std::filesystem::rename(path.GetString(), L"away.fdb");
            dialog.Item(IDC_CONVERT).Click();
            std::filesystem::rename(L"away.fdb", path.GetString());
            EXPECT_TRUE(AllButtonsEnabled(dialog));
        }
        standin::SetMessageHandler(nullptr);
    });
    EXPECT_THAT(standin::Messages(), ElementsAre(L"База FDB не подключена", L"База FDB не подключена"));
    const Lines log = ReadLog();
    ASSERT_THAT(log, ElementsAre(L"Начало сеанса:", L"Начало сеанса:", testing::_));
    EXPECT_GE(log[2].Find(L"Norvan_oldnumber.fdb"), 0) << log[2];
    EXPECT_LT(log[2].Find(L"secret"), 0);
    EXPECT_EQ(DatabaseFile(m_target).CountAll(), 0);
}

TEST_F(ConverterDialog, WithoutTheHostsAutomationTheBaseFails)
{
    ASSERT_TRUE(DeleteFileW(InStage(L"vapi5.dll").GetString()));
    Convert({Sample(L"columns")});
    EXPECT_THAT(ReadLog(),
                ElementsAre(L"Начало сеанса:", L"Начало обработки базы [Колонны]", L"Error!Неизвестная ошибка!"));
    EXPECT_EQ(DatabaseFile(m_target).CountAll(), 0);
}

TEST_F(ConverterDialog, UnloadingReleasesTheHostsObjectsAndTheLog)
{
    Convert({Sample(L"columns")});
    EXPECT_GT(standin::LiveInterfaces(), 0);
    m_library.reset();
    EXPECT_EQ(standin::LiveInterfaces(), 0);
    EXPECT_NO_THROW(ResetRootFolder());
}

} // namespace
