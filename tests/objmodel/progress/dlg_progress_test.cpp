/*
 * Takes the progress window through the calls that a read makes, from start over progress to
 * finish, and checks visibility, focus, text and bar position on the way. The second test sets
 * positions directly and looks at the bar's update region to tell when it is painted.
 */
#include "objmodel/progress/dlg_progress.h"

#include "resources/plotix/resource_ids.h"
#include "tests/support/printers.h"
#include "tests/support/ui/blank_dialog/blank_dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

// Without a rectangle and without erasing, the call only tells whether an update region is pending
// and leaves it pending, so asking changes nothing.
bool AwaitsPainting(const WindowRef& window)
{
    return ::GetUpdateRect(window.GetSafeHwnd(), nullptr, FALSE);
}

TEST(ProgressWindow, ShowsOnlyWhileReadingAndGivesTheFocusBack)
{
    BlankDialog parent;
    parent.Run([] {},
               [&](const driver::Window& window) {
                   cDlgProgress progress(&parent);
                   EXPECT_FALSE(progress.IsWindowVisible());
                   EXPECT_TRUE(window.HasFocus());

                   progress.OnReadStarted(L"двери");
                   progress.OnReadProgress(40);
                   EXPECT_TRUE(progress.IsWindowVisible());
                   EXPECT_EQ(progress.GetText(), L"двери");
                   EXPECT_EQ(progress.GetDlgItem(IDC_PROGRESS_BAR).Send(PBM_GETPOS), 40);

                   progress.OnReadFinished();
                   EXPECT_FALSE(progress.IsWindowVisible());
                   EXPECT_TRUE(window.HasFocus());

                   // The read before this one got to 40, so a position left over from it would
                   // show here.
                   progress.OnReadStarted(L"окна");
                   EXPECT_EQ(progress.GetDlgItem(IDC_PROGRESS_BAR).Send(PBM_GETPOS), 0);
               });
}

TEST(ProgressWindow, PaintsAtOnceButOnlyForANewFigure)
{
    cDlgProgress progress(nullptr);
    const WindowRef bar = progress.GetDlgItem(IDC_PROGRESS_BAR);
    progress.Show();
    progress.SetPos(10);

    // Invalidate leaves a paint pending. Setting 10 again must not flush it, while 11 is a new
    // figure and has to be painted before SetPos returns.
    bar.Invalidate();
    progress.SetPos(10);
    EXPECT_TRUE(AwaitsPainting(bar));
    progress.SetPos(11);
    EXPECT_FALSE(AwaitsPainting(bar));
}

} // namespace
