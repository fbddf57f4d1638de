#include "tests/objdialog/object/object_dialog.h"

#include "sdk/create_records.h"

#include <commctrl.h>

namespace {

TEST_F(ObjectDialog, RemembersItsChoicesOnOkOnly)
{
    Create([&] {
        Tree().SelectTreePath(kWall);
        Item(IDC_VIEW_SIMPLIFIED).Click();
        Item(IDC_PLACEMENT_MODE).PickItem(L"Создать по двум точкам");
        Item(IDC_RELATIVE_LEVEL).ReplaceText(L"3,3");
        Item(IDC_SHOW_GRID).Click();
        Ok();
    });
    const CString saved = ReadTextFile(SettingsFile());
    EXPECT_EQ(Setting(L"Selected"), L"Стены|Стена кирпичная|СК-380|");
    EXPECT_EQ(Setting(L"ProjectionType") + Setting(L"Projection"), L"1#1");
    EXPECT_EQ(Setting(L"Create") + L" " + Setting(L"Relative") + L" " + Setting(L"ShowParam"), L"2 3.300 1");

    const int result = Create([&] {
        EXPECT_EQ(Tree().SelectedTreePath(), kWall);
        EXPECT_TRUE(Item(IDC_VIEW_SIMPLIFIED).IsChecked());
        EXPECT_EQ(Item(IDC_PLACEMENT_MODE).SelectedItem(), L"Создать по двум точкам");
        EXPECT_EQ(Item(IDC_ABSOLUTE_LEVEL).Text(), L"3,300");
        EXPECT_TRUE(Item(IDC_SHOW_GRID).IsChecked());
        // As when the host's window is restored.
        ::SendMessageW(m_window.Handle(), WM_SHOWWINDOW, TRUE, 0);
        EXPECT_TRUE(driver::PropertyList(m_window).List().IsVisible());

        Tree().SelectTreePath(kDoor);
        Tree().PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ReadTextFile(SettingsFile()), saved);
    EXPECT_THAT(standin::LeftOpen(), IsEmpty());
}

TEST_F(ObjectDialog, PassesOverSettingsThatNoLongerFit)
{
    const struct {
        const wchar_t* settings;
        const wchar_t* designation;
        PlacementMode mode;
    } cases[] = {
        {L"Selected=Окна|Окно одностворчатое|900X1500|\nCreate=1", L"ОП 15-9", PlacementMode::PointAndAngle},
        {L"Selected=Окна|Окно одностворчатое|900x1500|\nCreate=3", L"ОП 15-9", PlacementMode::Point},
        {L"Selected=Колонны|Колонна с капителью|\nCreate=2", L"КК 60", PlacementMode::Point},
        {L"Selected=окна|Окно одностворчатое|900x1500|\nCreate=1", L"0", PlacementMode::Point},
    };
    for (const auto& each : cases) {
        WriteSettings(std::wstring(L"DlgObjLibs=windows$columns$\n") + each.settings);
        cObject object;
        cDlgObject dialog(&object, /*editMode=*/false, nullptr);
        ASSERT_TRUE(dialog.RunHidden({}, {}, {}, 0, {}));
        EXPECT_EQ(object.GetParam(db::column::kDesignation).AsText(), each.designation) << each.settings;
        EXPECT_EQ(dialog.GetPlacementMode(), each.mode) << each.settings;
    }
}

TEST_F(ObjectDialog, RunsWithACallersSettings)
{
    const CString own = ReadTextFile(SettingsFile());
    const CString file = MacroFolders().application + L"\\other.ini";
    WriteTextFile(file, L"[Walls]\nDlgObjLibs=walls$\nSelected=Стены|Перегородка|\nShowParam=1\nRelative=2\n");

    const auto run = [](cDlgObject& dialog) {
        return dialog.Run(L"other.ini", L"Walls", L"Выбор стены", 0, L"Стены|Стена кирпичная|СК-380|");
    };
    const auto script = [&] {
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"Стены"));
        EXPECT_EQ(Tree().SelectedTreePath(), kWall);
        Ok();
    };
    EXPECT_EQ(Play(/*editMode=*/false, run, script, L"Выбор стены"), IDOK);

    m_object = std::make_unique<cObject>();
    {
        cDlgObject dialog(m_object.get(), /*editMode=*/false, nullptr);
        ASSERT_TRUE(dialog.RunHidden(file, L"Walls", {}, 0, {}));
        EXPECT_THAT(driver::OpenWindows(), IsEmpty());
    }
    EXPECT_EQ(m_object->GetLevel(), 2.0);
    EXPECT_NEAR(standin::Bounds(Place()).Height(), 380, 1e-6);
    EXPECT_THAT(ReadTextFile(file).GetString(), testing::HasSubstr(L"ShowParam=0"));
    EXPECT_EQ(ReadTextFile(SettingsFile()), own);
}

TEST_F(ObjectDialog, AnswersARequestWithoutTouchingTheSettings)
{
    const CString settings = ReadTextFile(SettingsFile());
    px::cCreate3 request;
    request.basePaths = {Library(L"walls"), L"", Library(L"missing"), Library(L"doors")};
    request.selectedPath = L"Стены|Перегородка|";
    request.disableFlags = kDisablePosition;

    const auto run = [&](cDlgObject& dialog) { return dialog.RunForExport(&request); };
    Play(/*editMode=*/false, run, [&] {
        EXPECT_THAT(Tree().SelectedTreePath(), ElementsAre(L"Стены", L"Перегородка"));
        EXPECT_FALSE(Item(IDC_POSITION).IsEnabled());
        Tree().SelectTreePath(kDoor);
        Item(IDC_LENGTH).ReplaceText(L"950");
        Ok();
    });
    EXPECT_THAT(request.basePaths,
                ElementsAre(db::Databases().GetLibraryPath(L"walls"), db::Databases().GetLibraryPath(L"doors")));
    EXPECT_EQ(request.selectedPath, L"Двери|Внутренние|Дверь глухая|ДГ 21-9|");
    EXPECT_EQ(request.namedValues[L"L"], 950);
    EXPECT_EQ(request.disableFlags, 0);

    // The reply serves as the next request. Hidden, it asks the host for no drawing and takes no focus.
    standin::ResetCalls();
    cObject object;
    cDlgObject hidden(&object, /*editMode=*/false, nullptr);
    ASSERT_TRUE(hidden.RunForExportHidden(&request));
    EXPECT_EQ(request.namedValues[L"L"], 900);
    EXPECT_EQ(standin::CallCount("OpenHostDocument"), 0);
    EXPECT_NE(::GetActiveWindow(), hidden.GetSafeHwnd());
    EXPECT_EQ(ReadTextFile(SettingsFile()), settings);
}

TEST_F(ObjectDialog, DisableFlagsHoldWhateverIsSelected)
{
    const std::pair<int, std::vector<int>> flags[] = {
        {0x01, {IDC_LENGTH, IDC_WIDTH, IDC_HEIGHT, IDC_PROPORTIONAL}},
        {0x02, {IDC_POSITION}},
        {0x04, {IDC_RELATIVE_LEVEL}},
        {0x08, {IDC_ABSOLUTE_LEVEL}},
        {0x10, {IDC_IN_SPECIFICATION}},
        {0x20, {IDC_PLACEMENT_ICON, IDC_PLACEMENT_MODE}},
        {0x40, {IDC_ADD_BASE, IDC_REMOVE_BASE, IDC_MOVE_BASE_UP, IDC_MOVE_BASE_DOWN}},
    };
    for (const auto& each : flags) {
        RunWithFlags(each.first, [&] {
            std::set<int> everEnabled;
            for (const Texts& path : {Texts{L"Окна"}, kWall}) {
                Tree().SelectTreePath(path);
                for (const auto& [flag, controls] : flags)
                    std::ranges::copy(EnabledAmong(controls), std::inserter(everEnabled, everEnabled.end()));
            }
            for (const auto& [flag, controls] : flags) {
                for (const int control : controls)
                    EXPECT_EQ(everEnabled.contains(control), flag != each.first) << each.first << ": " << control;
            }
            Cancel();
        });
    }
}

TEST_F(ObjectDialog, EveryIconButtonHasAPictureAndATooltip)
{
    const auto script = [&] {
        HWND tooltips = nullptr;
        do
            tooltips = ::FindWindowExW(nullptr, tooltips, TOOLTIPS_CLASSW, nullptr);
        while (tooltips && ::SendMessageW(tooltips, TTM_GETTOOLCOUNT, 0, 0) != 17);
        ASSERT_TRUE(tooltips);

        std::map<int, std::wstring> tips;
        for (int i = 0; i < 17; ++i) {
            wchar_t text[INFOTIPSIZE] = {};
            TOOLINFOW tool{};
            tool.cbSize = TTTOOLINFOW_V2_SIZE;
            tool.lpszText = text;
            ::SendMessageW(tooltips, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool));
            const WindowRef button(reinterpret_cast<HWND>(tool.uId));
            EXPECT_NE(button.Send(BM_GETIMAGE, IMAGE_ICON), 0) << button.GetDlgCtrlID();
            tips[button.GetDlgCtrlID()] = text;
        }
        const std::map<int, std::wstring> expected = {{7007, L"Дополнительно"},
                                                      {7009, L"Найти"},
                                                      {7023, L"Пропорционально"},
                                                      {7024, L"Добавить"},
                                                      {7025, L"Удалить"},
                                                      {7026, L"Вверх"},
                                                      {7027, L"Вниз"},
                                                      {7029, L"Спереди"},
                                                      {7030, L"Слева"},
                                                      {7031, L"Сверху"},
                                                      {7032, L"Справа"},
                                                      {7033, L"Сзади"},
                                                      {7036, L"Масштабированный вид"},
                                                      {7037, L"Упрощенный вид"},
                                                      {7038, L"Обозначение по ГОСТ"},
                                                      {7040, L"Изображение"},
                                                      {7041, L"Описание"}};
        EXPECT_EQ(tips, expected);
        Cancel();
    };
    Create(script);
}

/// A door of 950 at 1.5 m, seen from the front, that stands in the sheet and is about to be edited.
class EditedDoor : public ObjectDialog {
protected:
    void SetUp() override
    {
        ObjectDialog::SetUp();
        Create([&] {
            Item(IDC_PROJECTION_FRONT).Click();
            Item(IDC_LENGTH).ReplaceText(L"950");
            Item(IDC_POSITION).ReplaceText(L"4");
            Item(IDC_RELATIVE_LEVEL).ReplaceText(L"1,5");
            Ok();
        });
        PlaceAndReload();
    }

    void ExpectTheDoorAsPlaced() const
    {
        EXPECT_EQ(Tree().SelectedTreePath(), kDoor);
        EXPECT_EQ(Item(IDC_LENGTH).Text() + L" " + Item(IDC_POSITION).Text(), L"950 4");
        EXPECT_EQ(Item(IDC_RELATIVE_LEVEL).Text(), L"1,500");
        EXPECT_EQ(Item(IDC_PLACEMENT_MODE).SelectedItem(), L"Редактировать");
    }

    /// Gives the library's new file.
    std::wstring MoveTheBaseAway() const
    {
        const std::filesystem::path folder = std::filesystem::path(Library(L"doors")).parent_path();
        const std::filesystem::path elsewhere = folder.parent_path() / L"elsewhere";
        std::filesystem::rename(folder, elsewhere);
        return (elsewhere / L"doors.vgl").wstring();
    }
};

TEST_F(EditedDoor, OpensOnItsOwnValuesAndLeavesTheSettingsAlone)
{
    const CString saved = ReadTextFile(SettingsFile());
    Edit([&] {
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"Двери"));
        ExpectTheDoorAsPlaced();
        EXPECT_TRUE(Item(IDC_PROJECTION_FRONT).IsChecked());
        Tree().SelectTreePath(kNarrowDoor);
        EXPECT_EQ(Item(IDC_LENGTH).Text(), L"700");
        Tree().SelectTreePath(kDoor);
        ExpectTheDoorAsPlaced();

        Tree().SelectTreePath(kNarrowDoor);
        Item(IDC_SHOW_GRID).Click();
        Ok();
    });
    EXPECT_EQ(m_mode, PlacementMode::Edit);
    CString expected = saved;
    expected.Replace(L"ShowParam=0", L"ShowParam=1");
    EXPECT_EQ(ReadTextFile(SettingsFile()), expected);
}

TEST_F(EditedDoor, FindsItsRowAgainAfterItsBaseWasMovedOrRemoved)
{
    Edit([&] {
        Item(IDC_ADD_BASE).Click();
        driver::ChooseFiles({Library(L"walls")});
        Tree().SelectTreePath({L"Двери"});
        Item(IDC_MOVE_BASE_DOWN).Click();
        Tree().SelectTreePath(kDoor);
        ExpectTheDoorAsPlaced();

        // The rows of other bases take the memory of the removed ones, and none may pass for the door's.
        Tree().SelectTreePath({L"Двери"});
        Item(IDC_REMOVE_BASE).Click();
        Item(IDC_ADD_BASE).Click();
        driver::ChooseFiles({Library(L"windows")});
        for (const std::wstring& folder : Tree().TreeChildren({L"Окна"})) {
            for (const std::wstring& row : Tree().TreeChildren({L"Окна", folder})) {
                Tree().SelectTreePath({L"Окна", folder, row});
                EXPECT_NE(Item(IDC_LENGTH).Text(), L"950");
            }
        }

        Item(IDC_ADD_BASE).Click();
        driver::ChooseFiles({Library(L"doors")});
        Tree().SelectTreePath(kDoor);
        ExpectTheDoorAsPlaced();
        Cancel();
    });
}

TEST_F(EditedDoor, EndsWhenItsMissingBaseIsNotPointedOut)
{
    MoveTheBaseAway();
    const auto refuse = [] {
        EXPECT_EQ(driver::AnswerMessageBox(IDNO), L"doors - база не найдена.\nХотите найти ее самостоятельно?");
    };
    EXPECT_EQ(Play(/*editMode=*/true, &cDlgObject::DoModal, refuse, L""), IDCANCEL);

    const auto giveUp = [] {
        driver::AnswerMessageBox(IDYES);
        driver::CancelFileDialog();
    };
    EXPECT_EQ(Play(/*editMode=*/true, &cDlgObject::DoModal, giveUp, L""), IDCANCEL);
}

TEST_F(EditedDoor, GoesOnWithTheLibraryThatTheUserPointsOut)
{
    const std::wstring library = MoveTheBaseAway();
    const auto script = [&] {
        driver::AnswerMessageBox(IDYES);
        driver::ChooseFiles({library});
        m_window = driver::WaitForWindow(L"Плотикс V12");
        ExpectTheDoorAsPlaced();
        Ok();
    };
    EXPECT_EQ(Play(/*editMode=*/true, &cDlgObject::DoModal, script, L""), IDOK);
    EXPECT_THAT(db::Databases().GetLibraryPath(L"doors").GetString(), testing::EndsWith(L"\\elsewhere\\doors.vgl"));
    EXPECT_NEAR(standin::Bounds(Place()).Width(), 950, 1e-6);
}

TEST_F(EditedDoor, ALibraryPointedOutReplacesTheItemsOfItsNamesake)
{
    MoveTheBaseAway();
    WriteSettings(L"DlgObjLibs=walls$\n");
    const std::wstring namesake =
        WriteBase(L"newer", L"[ID]\nBASE_ID=walls\n[END]\n[DATA_0]\nFOLDER=f\n" + Row(L"a") + L"[END]\n");

    const auto run = [](cDlgObject& dialog) { return dialog.Run({}, {}, {}, kDisableBaseList, {}); };
    const auto script = [&] {
        driver::AnswerMessageBox(IDYES);
        driver::ChooseFiles({namesake});
        m_window = driver::WaitForWindow(L"Плотикс V12");
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"newer"));
        EXPECT_FALSE(Item(IDOK).IsEnabled());
        Cancel();
    };
    Play(/*editMode=*/true, run, script, L"");
}

TEST_F(EditedDoor, IsShownAmongTheCallersBases)
{
    WriteSettings(L"DlgObjLibs=walls$windows$\n");
    const auto run = [](cDlgObject& dialog) { return dialog.Run({}, {}, {}, kDisableBaseList, {}); };
    Play(/*editMode=*/true, run, [&] {
        EXPECT_THAT(Tree().TreeChildren(), ElementsAre(L"Стены", L"Окна", L"Двери"));
        ExpectTheDoorAsPlaced();
        EXPECT_TRUE(Item(IDC_PROJECTION_FRONT).IsChecked());
        Cancel();
    });
}

} // namespace
