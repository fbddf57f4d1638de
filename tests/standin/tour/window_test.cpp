// The host's window, where the tour does not go.
#include "standin/driver/play.h"
#include "standin/driver/system_dialogs.h"
#include "standin/tour/user.h"
#include "tests/support/system/designer.h"
#include "tests/support/system/sheet.h"

using namespace testing;

namespace {

class HostWindow : public Test {
protected:
    /// The script has to close the window.
    void Play(const std::function<void()>& script)
    {
        // The window's loop and the script run together, and the result is empty when neither
        // failed. The loop ends only when the window closes, so a script that leaves it open never
        // gets here.
        EXPECT_EQ(driver::Play([&] { host.Run(); }, script), "");
    }

    /// The samples' settings select a door of 900.
    void TakeDoor() const
    {
        user.ChooseMenu(L"Плотикс", L"Объект");
        ObjectDialog().Ok();
    }

    // The first click puts the door down centred on x = 2000, so it spans 1550 to 2450. The second
    // click hits it 20 inside its left edge.
    void PlaceAndSelectDoor() const
    {
        TakeDoor();
        user.Click({2000, 1000});
        user.Click({1570, 1500});
    }

    void ExitWithoutSaving() const
    {
        // The question appears only for a changed sheet, so this must follow a change.
        user.Frame().Close();
        EXPECT_EQ(driver::AnswerMessageBox(IDNO), L"Save the changes to the sheet?");
    }

    // Must stay above user, which is built from it.
    standin::MainWindow host;
    const tour::User user{host};
};

TEST_F(HostWindow, TheObjectFollowsTheMouseUntilEscapeOrClosingDropsIt)
{
    Play([&] {
        TakeDoor();
        user.MoveTo({2000, 1000});
        user.MoveTo({3000, 2000});
        // The door is 900 wide and centred on the mouse: 3000 - 450 = 2550 and 3000 + 450 = 3450.
        // The second move shows that it follows instead of staying where it first appeared.
        EXPECT_THAT(LinesExtent(standin::Phantom()), Spans(2550, 1940, 3450, 2960));
        // The menu must refuse while an object hangs on the mouse.
        EXPECT_THROW(user.ChooseMenu(L"File", L"New"), driver::Failure);
        user.PressKey(VK_ESCAPE);
        EXPECT_FALSE(standin::RunningRequest());

        TakeDoor();
        user.MoveTo({2000, 1000});
        // Nothing has been placed, so closing must not ask about saving; no answer is given here.
        user.Frame().Close();
    });

    EXPECT_THAT(standin::SheetObjects(), IsEmpty());
    EXPECT_THAT(host.Specification().Rows(), IsEmpty());
}

TEST_F(HostWindow, HotPointsShowTheLibrarysTextsAndEscapeUndoesADrag)
{
    Play([&] {
        PlaceAndSelectDoor();
        const standin::Tool& tool = host.Sheet().CurrentTool();
        user.MoveTo({2000, 1000});
        EXPECT_THAT(tool.CurrentTip().text, StartsWith(L"Дверь ДГ 21-9"));
        EXPECT_THAT(tool.Cursor(), AllOf(NotNull(), Ne(LoadCursorW(nullptr, IDC_ARROW))));

        const SheetState before = SheetState::Now();
        // Pulls the right edge while the left stays at 1550, so the tip shows 3100 - 1550 = 1550.
        user.Drag({2450, 1000}, {3100, 1000});
        EXPECT_EQ(tool.CurrentTip().text, L"1550.00 мм");
        // Escape comes while the button is still down, and the release after it must not apply the
        // drag after all.
        user.PressKey(VK_ESCAPE);
        user.Release({3100, 1000});
        EXPECT_TRUE(SheetState::Now() == before);

        EXPECT_THAT(host.Specification().Rows(), ElementsAre(Contains(L"Дверь ДГ 21-9, 900x2100")));
        user.PressKey(VK_DELETE);
        EXPECT_THAT(standin::SheetObjects(), IsEmpty());
        EXPECT_THAT(host.Specification().Rows(), IsEmpty());
        // The sheet is empty again but still counts as changed, so the question comes.
        ExitWithoutSaving();
    });
}

TEST_F(HostWindow, ThePanelWorksFromTheKeyboard)
{
    Play([&] {
        PlaceAndSelectDoor();
        user.ChooseMenu(L"Плотикс", L"Изменить высотную отметку");
        const driver::Window increment = user.Panel().Item(1234);
        EXPECT_TRUE(increment.HasFocus());
        // The increment is typed with a decimal comma. The first Return only works out the new
        // mark, and the second applies it and hides the panel.
        increment.Type(L"1,5");
        increment.PressKey(VK_RETURN);
        EXPECT_EQ(user.Panel().Item(1235).Text(), L"+1.500");
        increment.PressKey(VK_RETURN);

        EXPECT_FALSE(user.Panel().IsVisible());
        EXPECT_EQ(RecordOf(standin::SheetObjects().at(0)).level, 1.5);
        ExitWithoutSaving();
    });
}

TEST_F(HostWindow, ASavedSheetOpensAgain)
{
    const std::wstring file = standin::StageFolder() + L"\\План.vsh";
    Play([&] {
        PlaceAndSelectDoor();
        user.ChooseMenu(L"File", L"New");
        // The door is unsaved, so New first asks, and Yes leads on to the file dialog.
        driver::AnswerMessageBox(IDYES);
        driver::ChooseFiles({file});
        EXPECT_THAT(standin::SheetObjects(), IsEmpty());

        user.ChooseMenu(L"File", L"Open...");
        driver::ChooseFiles({file});
        EXPECT_EQ(user.Frame().Text(), L"План.vsh - Stand-in host");
        // The sheet has just been opened and not changed, so no question has to be answered.
        user.Frame().Close();
    });

    EXPECT_THAT(LinesExtent(standin::SheetObjects().at(0)), Spans(1550, 940, 2450, 1960));
    EXPECT_THAT(host.Specification().Rows(), SizeIs(1));
    // New and Open replace the document instead of adding one.
    EXPECT_THAT(standin::Documents(), SizeIs(1));
}

} // namespace
