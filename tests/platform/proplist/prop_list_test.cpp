/*
 * Drives a property list inside a blank dialog with simulated keys and clicks, and checks its
 * values, rows and change notices. The fixture fills the list before it has a window; Run then
 * creates the window and hands the script a view of its rows. Scripts mix input through that view
 * with direct questions to the list and its items. RecordingList notes an item's name at each
 * change notice, and tests compare that record after Run returns.
 */
#include "platform/proplist/prop_list.h"

#include "platform/framework/format.h"
#include "tests/support/printers.h"
#include "tests/support/ui/blank_dialog/blank_dialog.h"

#include <gmock/gmock.h>

using namespace driver;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct RecordingList : CPropList {
    void OnPropertyChanged(CPropItem& item) override { changes.push_back(item.GetName()); }
    std::vector<CString> changes;
};

class PropList : public testing::Test {
protected:
    PropList()
    {
        name = &list.AddProperty(std::make_unique<CPropItem>(L"Name", L"door"));
        group = &list.AddProperty(CPropItem::MakeGroup(L"Sizes"));
        count = &group->AddSubItem(std::make_unique<CPropItem>(L"Count", 2L));
        colour = &group->AddSubItem(std::make_unique<CPropItem>(L"Colour", L"white"));
        locked = &list.AddProperty(std::make_unique<CPropItem>(L"Locked", L"fixed"));
        // The second "white" is deliberate: the drop-down is expected to show white, grey and
        // black, so a repeated option is dropped.
        for (const wchar_t* option : {L"white", L"grey", L"white", L"black"})
            colour->AddOption(option);
        locked->Enable(false);
    }

    void Run(const std::function<void(const PropertyList&)>& script)
    {
        dialog.Run([this] { list.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, BlankDialog::kRoom, dialog); },
                   [&](const Window& window) { script(PropertyList(window)); });
    }

    POINT InValueOf(const CPropItem* item) const
    {
        // A few pixels in from the corner, so that a click lands inside the value and not on its
        // edge.
        const RECT rect = list.GetValueRect(*item);
        return {rect.left + 5, rect.top + 5};
    }

    BlankDialog dialog;
    RecordingList list;
    // The list takes ownership of the items. These pointers only borrow them and must not be used
    // after the list has let the items go.
    CPropItem *name, *group, *count, *colour, *locked;
};

TEST_F(PropList, EnterCommitsAndEscapeAbandonsWithoutClosingTheDialog)
{
    Run([&](const PropertyList& rows) {
        rows.Select(L"Name");
        rows.List().Type(L"gate");
        rows.List().PressKey(VK_ESCAPE);
        EXPECT_EQ(name->FormatProperty(), L"door");

        // Escape left "door" in place, so this commits an equal text, which must raise no change
        // notice.
        rows.Enter(L"Name", L"door");
        EXPECT_THAT(list.changes, IsEmpty());

        rows.Enter(L"Name", L"gate");
        EXPECT_EQ(rows.Value(L"Name"), L"gate");
        EXPECT_TRUE(name->IsModified());
        EXPECT_TRUE(list.HasFocus());

        // Returning to the starting text clears the modified mark, yet it is still a change and
        // gives the second notice.
        rows.Enter(L"Name", L"door");
        EXPECT_FALSE(name->IsModified());
    });
    EXPECT_THAT(list.changes, ElementsAre(L"Name", L"Name"));
}

TEST_F(PropList, EveryWayOfLeavingTheEditorCommits)
{
    Run([&](const PropertyList& rows) {
        const Window ok(dialog.GetDlgItem(IDOK).GetSafeHwnd());
        // Each way types its own name, so a failed comparison tells which one lost the text. Tab
        // stands last because the focus it moves to OK is checked after the loop.
        const std::pair<const wchar_t*, std::function<void()>> ways[] = {
            {L"arrow", [&] { rows.List().PressKey(VK_DOWN); }},
            {L"click", [&] { rows.List().ClickAt(InValueOf(locked)); }},
            {L"focus", [&] { ok.Focus(); }},
            {L"tab", [&] { rows.List().PressKey(VK_TAB); }},
        };
        for (const auto& [text, leave] : ways) {
            rows.List().ClickAt(InValueOf(name));
            rows.List().Type(text);
            leave();
            EXPECT_EQ(name->FormatProperty(), text);
        }
        EXPECT_TRUE(ok.HasFocus());
    });
    EXPECT_EQ(list.changes.size(), 4u);
}

TEST_F(PropList, ANumberRefusesOtherTextsAndADisabledRowAll)
{
    Run([&](const PropertyList& rows) {
        // Refused in turn for being empty, for a trailing letter, for a fraction and for exceeding
        // a 32-bit integer.
        for (const wchar_t* text : {L"", L"3x", L"2.5", L"99999999999"}) {
            rows.Enter(L"Count", text);
            EXPECT_EQ(rows.Value(L"Count"), L"2") << text;
        }
        // Blanks around a number are accepted, so " -7 " becomes -7. The typing into the disabled
        // row that follows must add no notice.
        rows.Enter(L"Count", L" -7 ");
        rows.List().ClickAt(InValueOf(locked));
        rows.List().Type(L"x");
        rows.List().PressKey(VK_UP);
    });
    EXPECT_EQ(count->GetValue().vt, VT_I4);
    EXPECT_EQ(count->GetValue().lVal, -7);
    EXPECT_THAT(list.changes, ElementsAre(L"Count"));
}

TEST_F(PropList, OptionsDropDownFromTheButton)
{
    Run([&](const PropertyList& rows) {
        rows.Select(L"Colour");
        const RECT value = list.GetValueRect(*colour);
        // The button lies just right of the value rectangle, so five pixels past that edge hits
        // it.
        rows.List().ClickAt({value.right + 5, value.top + 5});
        const Window options = rows.List().ItemOfClass(L"ComboBox");
        EXPECT_THAT(options.Items(), ElementsAre(L"white", L"grey", L"black"));
        // Down moves the choice to another option and Escape abandons it, so only the later pick
        // of "black" is recorded.
        options.PressKey(VK_DOWN);
        options.PressKey(VK_ESCAPE);
        EXPECT_EQ(rows.Value(L"Colour"), L"white");

        rows.PickOption(L"Colour", L"black");
        EXPECT_EQ(rows.Value(L"Colour"), L"black");
        EXPECT_TRUE(list.HasFocus());
    });
    EXPECT_THAT(list.changes, ElementsAre(L"Colour"));
}

TEST_F(PropList, GroupsFoldByKeysAndByMouse)
{
    Run([&](const PropertyList& rows) {
        rows.Select(L"Colour");
        // The first Left moves from the child to its group, and the second folds that group.
        rows.List().PressKey(VK_LEFT);
        EXPECT_EQ(list.GetCurSel(), group);
        rows.List().PressKey(VK_LEFT);
        EXPECT_THAT(rows.Rows(), ElementsAre(L"Name", L"Sizes", L"Locked"));

        // One click at x 8 must unfold the group, whereas in the value area a double click is used
        // to fold it.
        rows.List().ClickAt({8, InValueOf(group).y});
        EXPECT_THAT(rows.Rows(), ElementsAre(L"Name", L"Sizes", L"Count", L"Colour", L"Locked"));
        rows.List().DoubleClickAt(InValueOf(group));
        EXPECT_FALSE(group->IsExpanded());
        rows.List().PressKey(VK_RIGHT);
        EXPECT_TRUE(group->IsExpanded());
    });
}

TEST_F(PropList, ScrollsToTheSelectionAndSurvivesBeingEmptiedWhileEditing)
{
    CPropItem* last = nullptr;
    // Thirty more rows, so that the list outgrows its window and has to scroll.
    for (int i = 0; i < 30; ++i)
        last = &list.AddProperty(std::make_unique<CPropItem>(Format(L"Row %i", i), L""));
    Run([&](const PropertyList& rows) {
        const auto inView = [&](const CPropItem* item) {
            const RECT rect = list.GetValueRect(*item);
            return rect.top >= 0 && rect.bottom <= list.GetClientRect().bottom;
        };
        EXPECT_TRUE(list.GetStyle() & WS_VSCROLL);
        rows.List().PressKey(VK_END);
        EXPECT_TRUE(inView(last) && !inView(name));
        // A positive delta turns the wheel up, and twenty notches are enough to reach the top. The
        // selection stays on the last row, so typing afterwards must scroll back to it.
        list.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 20 * WHEEL_DELTA));
        EXPECT_TRUE(inView(name) && !inView(last));

        rows.List().Type(L"x");
        EXPECT_TRUE(inView(last));
        // The editor still holds the uncommitted "x" here. It must vanish without a change notice,
        // and typing into the empty list must do nothing.
        list.RemoveAll();
        rows.List().Type(L"y");
        EXPECT_THAT(rows.Rows(), IsEmpty());
        EXPECT_FALSE(list.GetStyle() & WS_VSCROLL);
    });
    EXPECT_THAT(list.changes, IsEmpty());
}

} // namespace
