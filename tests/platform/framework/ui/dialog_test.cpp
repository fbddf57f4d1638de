/*
 * Runs real dialogs and plays a user on them. DoModal does not return until the dialog ends, so
 * Drive takes two functions, one that runs the dialog and one that finds its window and acts on
 * it. SampleDialog supplies the controls and hooks, and what it records is checked after the run:
 * the result, the exchanged text, whether it was shown and how often it was destroyed. The last
 * test turns to the driver itself.
 */
#include "platform/framework/ui/dialog.h"

#include "platform/framework/exception.h"
#include "platform/framework/ui/controls.h"
#include "platform/framework/ui/tree_ctrl.h"
#include "tests/support/printers.h"
#include "tests/support/ui/drive.h"

#include <gmock/gmock.h>

using namespace driver;

namespace {

constexpr int kTemplate = 100;
constexpr int kEdit = 10;
constexpr int kAct = 11;
constexpr int kTree = 12;

struct Refusal : CException {
    CString GetText() const override { return L"Не вышло"; }
};

// Returning true swallows the message, so a typed x never reaches the control. This shows that the
// modal loop offers messages to the control's own class first.
struct EditWithoutX : CEdit {
    bool PreTranslateMessage(MSG& message) override { return message.message == WM_CHAR && message.wParam == L'x'; }
};

// Each test puts its behaviour into onInit and onAct. Both run inside the dialog's message
// handling, which is where exceptions and early endings matter.
struct SampleDialog : CDialog {
    explicit SampleDialog(const CWnd* parent = nullptr) : CDialog(kTemplate, parent)
    {
        MapCommand(kAct, &SampleDialog::OnAct);
        MapNotify(kTree, NM_DBLCLK, &SampleDialog::OnTreeDblClk);
    }
    // The same function serves both directions: it fills the edit control from text at the start
    // and reads it back on OK.
    void DoDataExchange(CDataExchange& exchange) override
    {
        exchange.Control(kEdit, edit);
        exchange.Control(kTree, tree);
        exchange.Text(kEdit, text);
    }
    bool OnInitDialog() override
    {
        // The base call comes first because the hook already uses the tree, which must be bound to
        // its control by then.
        CDialog::OnInitDialog();
        onInit();
        return true;
    }
    void OnAct() { onAct(); }
    // The control's number becomes the dialog's result, which proves that the notification arrived
    // through the map.
    void OnTreeDblClk(const NMHDR&) { EndDialog(kTree); }
    // Once set, the flag stays set, so even a brief appearance is noticed after the run.
    void OnShowWindow(bool show) override { shown |= show; }
    void OnDestroy() override { ++destructions; }

    std::function<void()> onInit = [] {};
    std::function<void()> onAct = [] {};
    EditWithoutX edit;
    CTreeCtrl tree;
    CString text = L"start";
    bool shown = false;
    int destructions = 0;
};

TEST(Dialog, ModalRunFiltersKeysExchangesDataAndGivesTheOwnerBack)
{
    SampleDialog owner;
    ASSERT_TRUE(owner.Create(nullptr));
    EXPECT_EQ(::GetFocus(), nullptr) << "a hidden dialog takes no focus";
    SampleDialog dialog(&owner);
    int result = 0;
    Drive([&] { result = dialog.DoModal(); },
          [&] {
              const Window window = WaitForWindow(L"Sample");
              EXPECT_FALSE(owner.IsWindowEnabled());
              EXPECT_EQ(window.Item(kEdit).Text(), L"start");
              // The x is filtered out on the way, which is why the text read back below is one
              // letter shorter.
              window.Item(kEdit).ReplaceText(L"axbя");
              window.PressKey(VK_TAB);
              EXPECT_TRUE(window.Item(kAct).HasFocus());
              // Enter in the edit control acts as OK, so the data is exchanged and the run ends.
              window.Item(kEdit).PressKey(VK_RETURN);
          });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.text, L"abя");
    EXPECT_EQ(dialog.destructions, 1);
    // The member outlives the window and must no longer refer to it.
    EXPECT_FALSE(dialog.edit);
    EXPECT_TRUE(owner.IsWindowEnabled());
    // The owner was created hidden. Enabling it again must not bring it into view.
    EXPECT_FALSE(owner.shown);
}

TEST(Dialog, EnterDoesNotPressADisabledOkAndEscapeCancels)
{
    SampleDialog dialog;
    // Enter must do nothing while OK is disabled. If it did, the result would be IDOK and the text
    // new, not IDCANCEL and the old text.
    dialog.onInit = [&] { dialog.GetDlgItem(IDOK).EnableWindow(false); };
    int result = 0;
    Drive([&] { result = dialog.DoModal(); },
          [&] {
              const Window edit = WaitForWindow(L"Sample").Item(kEdit);
              edit.ReplaceText(L"new");
              edit.PressKey(VK_RETURN);
              edit.PressKey(VK_ESCAPE);
          });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.text, L"start");
}

TEST(Dialog, EndedWhileInitialisingIsNeverShown)
{
    SampleDialog dialog;
    // The dialog ends before its message loop has begun, so the result has to be kept until
    // DoModal returns and the window must be destroyed unseen.
    dialog.onInit = [&] { dialog.EndDialog(42); };
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_FALSE(dialog.shown);
    EXPECT_EQ(dialog.destructions, 1);
    EXPECT_EQ(CDialog(/*no such template*/ 999).DoModal(), IDCANCEL);
}

TEST(Dialog, AnExceptionIsShownAndEndsOnlyADialogThatIsStillInitialising)
{
    SampleDialog dialog;
    // The error arises while the dialog is running, so it is shown in a message box and the dialog
    // lives on: the click on OK that follows still works.
    dialog.onAct = [] { throw Refusal(); };
    int result = 0;
    Drive([&] { result = dialog.DoModal(); },
          [&] {
              const Window window = WaitForWindow(L"Sample");
              window.Item(kAct).Click();
              EXPECT_EQ(AnswerMessageBox(), L"Не вышло");
              window.Item(IDOK).Click();
          });
    EXPECT_EQ(result, IDOK);

    // An int has no text of its own, so a general message is shown. During initialisation the
    // error ends the dialog as cancelled.
    dialog.onInit = [] { throw 1; };
    Drive([&] { result = dialog.DoModal(); }, [] { EXPECT_EQ(AnswerMessageBox(), L"Не удалось выполнить операцию"); });
    EXPECT_EQ(result, IDCANCEL);
    // One dialog object was run twice, with one window destroyed for each run.
    EXPECT_EQ(dialog.destructions, 2);
}

TEST(Dialog, AQuitMessageEndsTheRunAndStaysForTheHost)
{
    SampleDialog dialog;
    // The modal loop has to stop at the quit message and post it again with its code. The loop
    // below plays the host's part and would wait for ever if the message were lost.
    dialog.onInit = [] { ::PostQuitMessage(7); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        ::DispatchMessageW(&message);
    EXPECT_EQ(message.wParam, 7u);
}

TEST(Dialog, TreeKeepsLongTextsAndItsNotificationsReachTheMap)
{
    // The text is long enough to show if reading an item cut it at a small fixed buffer.
    const std::wstring longText(700, L'ж');
    SampleDialog dialog;
    dialog.onInit = [&] {
        const HTREEITEM root = dialog.tree.InsertItem(L"root");
        dialog.tree.InsertItem(L"leaf", root);
        EXPECT_EQ(dialog.tree.GetItemText(dialog.tree.InsertItem(longText, root)), longText);
        // A null item must delete nothing, as the driver still has to find the leaf under the
        // root.
        dialog.tree.DeleteItem(nullptr);
    };
    int result = 0;
    Drive([&] { result = dialog.DoModal(); },
          [&] {
              WaitForWindow(L"Sample").Item(kTree).DoubleClickTreePath({L"root", L"leaf"});
          });
    EXPECT_EQ(result, kTree);
}

TEST(Driver, AFailedStepClosesTheWindowsInsteadOfHanging)
{
    SampleDialog dialog;
    // The message box keeps the dialog disabled beneath it, so the second click below cannot be
    // carried out.
    dialog.onAct = [&] { ::MessageBoxW(dialog.GetSafeHwnd(), L"Sure?", L"Question", MB_YESNO); };
    // Play returns the failure as text, so the test can check it. It must also close both windows,
    // or DoModal would never return.
    const std::string failure = Play([&] { dialog.DoModal(); },
                                     [] {
                                         const Window window = WaitForWindow(L"Sample");
                                         window.Item(kAct).Click();
                                         window.Item(IDOK).Click();
                                     });
    EXPECT_THAT(failure, testing::HasSubstr("under a modal window"));
}

} // namespace
