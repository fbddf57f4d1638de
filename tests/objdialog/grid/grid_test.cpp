/*
 * Drives the property grid through its own interface and through simulated clicks, keys and menus.
 * The fixture fills the grid from descriptors and sets first values, whose types decide how later
 * input is converted. Run then creates the window in a blank dialog and gives the script a
 * PropertyList to work the rows with. Results are read back as item values and as the change
 * messages that the dialog has collected. Preset menus come from a file in a temporary folder,
 * which a test writes before pressing a row's button.
 */
#include "objdialog/grid/grid.h"

#include "objmodel/files/path.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/blank_dialog/blank_dialog.h"

#include <gmock/gmock.h>

using namespace driver;
using db::cProperty;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Indexes of the items that hold a value, in the order of the fixture's descriptors. Groups and
// the unknown kind take no index, so these are not positions in the descriptor list.
enum Item { kMass, kMaterial, kThickness, kHatching, kLock, kAxis };

// The menu is the number after MENU in the preset file, and -1 stands for none. Options are
// separated by bars.
cProperty Descriptor(int kind, const wchar_t* caption, int menu = -1, const wchar_t* options = L"", bool enabled = true)
{
    cProperty descriptor;
    descriptor.kind = kind;
    descriptor.caption = caption;
    descriptor.menu = menu;
    descriptor.valueList = options;
    descriptor.enabled = enabled;
    return descriptor;
}

// Notes the wParam of message 2024, the index of the changed item, and still passes the message
// on. The indexes stay in order of arrival, so a test can check both which items were reported and
// how often.
struct ListeningDialog : BlankDialog {
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        if (message == 2024)
            changed.push_back(wParam);
        return BlankDialog::OnWndMsg(message, wParam, lParam, result);
    }
    std::vector<int> changed;
};

class Grid : public testing::Test {
protected:
    Grid()
    {
        // Points the application folder at the temporary one, so that sys/plotix.pmn is looked for
        // where the tests write it.
        MacroFolders().application = folder.Path();
        // Nine descriptors give six items: the two groups and the unknown kind 7 have no value of
        // their own.
        grid.Fill({Descriptor(cProperty::kEdit, L"Масса"), Descriptor(cProperty::kGroup, L"Конструкция"),
                   Descriptor(cProperty::kEdit, L"Материал", 3), Descriptor(cProperty::kEdit, L"Толщина", 1),
                   Descriptor(7, L"Неизвестное"), Descriptor(cProperty::kCheck, L"Штриховка"),
                   Descriptor(cProperty::kGroup, L"Прочее"),
                   Descriptor(cProperty::kCombo, L"Замок", -1, L"нет||врезной|нет|кодовый"),
                   Descriptor(cProperty::kCheck, L"Ось", -1, L"", /*enabled=*/false)});
        int index = 0;
        // The first value fixes the type of a row: here real, text, integer, checked box, text and
        // cleared box.
        for (const variant& value : {variant(0.12345), {L"Сосна"}, {120}, {1}, {L"нет"}, {0}})
            grid.SetValue(index++, value);
    }

    // The grid is already filled when its window is created, so the rows must show up in a window
    // that did not exist at the time of Fill.
    void Run(const std::function<void(const PropertyList&)>& script)
    {
        dialog.Run(
            [this] {
                grid.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, BlankDialog::kRoom, dialog);
                grid.SetupColumns();
            },
            [&](const Window& window) { script(PropertyList(window)); });
    }

    variant Value(int index) const
    {
        // Stays in place if GetValue fails, so a wrong index shows up as an unexpected "none" in
        // the comparison.
        variant value = L"none";
        grid.GetValue(index, value);
        return value;
    }

    // Gives the middle of the value cell, where a check box has its box. The grid must have its
    // window and columns by then.
    POINT CentreOf(int index) const
    {
        const RECT rect = grid.GetValueRect(*grid.GetItem(index)->property);
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    TempFolder folder;
    ListeningDialog dialog;
    cGrid grid;
};

TEST_F(Grid, MakesAnItemOfEachValueAndPutsItIntoTheOpenGroup)
{
    ASSERT_EQ(grid.GetItemCount(), 6);
    // Top level: the mass, which comes before any group, and the two groups.
    ASSERT_EQ(grid.GetPropertyCount(), 3);
    EXPECT_EQ(grid.FindItemIndex(grid.GetProperty(0)), kMass);
    EXPECT_EQ(grid.FindItemIndex(grid.GetProperty(1)), -1);
    // Third in its group although its descriptor is the fourth after the group's, since kind 7
    // adds no row.
    EXPECT_EQ(grid.FindItemIndex(grid.GetProperty(1)->GetSubItem(2)), kHatching);
    EXPECT_EQ(grid.FindItemIndex(grid.GetProperty(2)->GetSubItem(0)), kLock);
    // The empty option between the two bars and the repeated first one are left out.
    EXPECT_THAT(grid.GetItem(kLock)->property->GetOptions(), ElementsAre(L"нет", L"врезной", L"кодовый"));
    EXPECT_FALSE(grid.GetItem(kHatching)->property->IsModified());

    variant value;
    EXPECT_FALSE(grid.SetValue(6, 1) || grid.SetValue(-1, 1) || grid.GetValue(6, value));
    // A group alone holds no value, so Fill reports failure, and the former items are gone
    // nevertheless.
    EXPECT_FALSE(grid.Fill({Descriptor(cProperty::kGroup, L"Пусто")}));
    EXPECT_EQ(grid.GetItemCount(), 0);
}

TEST_F(Grid, TheValuesOfAnotherRowKeepTheirOwnTypes)
{
    // The row got the integer 120 first, so 23.5 is rounded to 24.
    grid.SetValue(kThickness, 23.5);
    EXPECT_EQ(Value(kThickness), variant(24));

    // After this the next value sets the type anew: the thickness may become real and the mass a
    // text. The check box is the exception and still turns 1.0 into the integer 1.
    grid.ForgetValues();
    grid.SetValue(kThickness, 23.5);
    grid.SetValue(kMass, L"нет");
    grid.SetValue(kAxis, 1.0);
    EXPECT_EQ(Value(kThickness), variant(23.5));
    EXPECT_EQ(Value(kMass), variant(L"нет"));
    EXPECT_EQ(Value(kAxis), variant(1));
}

TEST_F(Grid, TypedAndPickedValuesAreStoredAndReported)
{
    Run([&](const PropertyList& rows) {
        // This is the text the row already shows for 0.12345. Storing it would lose decimals
        // without the user having changed anything.
        rows.Enter(L"Масса", L"0,123");
        rows.Enter(L"Масса", L"много");
        EXPECT_EQ(Value(kMass).AsDouble(), 0.12345) << "neither the rounded text nor a word is a new value";
        EXPECT_THAT(dialog.changed, IsEmpty());

        rows.Enter(L"Масса", L"1,25");
        EXPECT_EQ(rows.Value(L"Масса"), L"1,250");
        rows.Enter(L"Толщина", L"250");
        rows.PickOption(L"Замок", L"кодовый");
    });
    EXPECT_EQ(Value(kMass), variant(1.25));
    EXPECT_EQ(Value(kThickness), variant(250));
    EXPECT_EQ(Value(kLock), variant(L"кодовый"));
    EXPECT_THAT(dialog.changed, ElementsAre(kMass, kThickness, kLock));
}

TEST_F(Grid, ACheckBoxTogglesOnlyOnItsBoxOrBySpace)
{
    Run([&](const PropertyList& rows) {
        // The box sits in the middle of the cell, so 30 pixels to either side miss it. The typed
        // 0, the click on the disabled row and the space sent to it must not change or report
        // anything either.
        const POINT box = CentreOf(kHatching);
        rows.List().ClickAt({box.x + 30, box.y});
        rows.List().DoubleClickAt({box.x - 30, box.y});
        rows.List().Type(L"0");
        rows.List().ClickAt(CentreOf(kAxis));
        rows.Toggle(L"Ось");
        EXPECT_THAT(dialog.changed, IsEmpty());

        rows.List().ClickAt(box);
        EXPECT_EQ(Value(kHatching), variant(0));
        // Both clicks of a double click count, so the value goes from 0 to 1 and back.
        rows.List().DoubleClickAt(box);
        EXPECT_EQ(Value(kHatching), variant(0));
        rows.Toggle(L"Штриховка");
        EXPECT_EQ(Value(kHatching), variant(1));
    });
    // One report for the click, two for the double click and one for the space bar.
    EXPECT_THAT(dialog.changed, ElementsAre(kHatching, kHatching, kHatching, kHatching));
    EXPECT_EQ(Value(kAxis), variant(0));
}

TEST_F(Grid, APresetInsertsItsValueOrItsText)
{
    // The first bar parts the caption from the value to insert, so "c|3|4" inserts "3|4"; without
    // a bar the caption itself is inserted. An ampersand is doubled in the menu, where a single
    // one would mark a shortcut letter, but is inserted as it was written.
    folder.Write(L"sys/plotix.pmn",
                 L"MENU 1 'a\nBEGIN\nMENUITEM \"Один кирпич|250\"\nEND\n"
                 L"MENU 3 'b\nBEGIN\nMENUITEM \"a|1\"\n"
                 L"POPUP \"Дерево\"\nBEGIN\nMENUITEM \"Дуб & ясень\"\nMENUITEM \"c|3|4\"\nEND\nEND\n");
    Run([&](const PropertyList& rows) {
        const std::pair<Texts, const wchar_t*> choices[] = {
            {{L"a"}, L"1"}, {{L"Дерево", L"Дуб && ясень"}, L"Дуб & ясень"}, {{L"Дерево", L"c"}, L"3|4"}};
        for (const auto& [path, inserted] : choices) {
            rows.PressButton(L"Материал");
            PickMenuItem(path);
            EXPECT_EQ(Value(kMaterial), variant(inserted));
        }

        rows.PressButton(L"Толщина");
        EXPECT_THAT(MenuItems(), ElementsAre(L"Один кирпич"));
        // Closing the menu without a choice must leave the 120 alone.
        CancelMenu();
        EXPECT_EQ(Value(kThickness), variant(120));
        rows.PressButton(L"Толщина");
        PickMenuItem({L"Один кирпич"});
        EXPECT_EQ(Value(kThickness), variant(250));

        // A choice that arrives after the rows were replaced has no row to go to.
        grid.Fill({Descriptor(cProperty::kEdit, L"Другое", 1)});
        grid.SetValue(0, 1);
        grid.Send(WM_COMMAND, 100000);
        EXPECT_EQ(Value(0), variant(1));
    });
}

TEST_F(Grid, APresetWithACommaGivesARealRowItsDecimals)
{
    folder.Write(L"sys/plotix.pmn", L"MENU 2 'c\nBEGIN\nMENUITEM \"12,5\"\nMENUITEM \"Полтора|1,5\"\nEND\n");
    grid.Fill({Descriptor(cProperty::kEdit, L"Длина", 2), Descriptor(cProperty::kEdit, L"Марка", 2),
               Descriptor(cProperty::kEdit, L"Число", 2)});
    // All three rows use the same menu and differ in the type of their first value: real, text and
    // integer.
    grid.SetValue(0, 0.0);
    grid.SetValue(1, L"М");
    grid.SetValue(2, 7);
    Run([&](const PropertyList& rows) {
        // The same preset "12,5" gives 12.5 in the real row, stays text in the second and is cut
        // to 12 in the integer row, unlike the real number 23.5, which an integer row rounds.
        const struct {
            int index;
            const wchar_t* row;
            const wchar_t* item;
            variant value;
        } picks[] = {{0, L"Длина", L"Полтора", 1.5},
                     {0, L"Длина", L"12,5", 12.5},
                     {1, L"Марка", L"12,5", L"12,5"},
                     {2, L"Число", L"12,5", 12}};
        for (const auto& pick : picks) {
            rows.PressButton(pick.row);
            PickMenuItem({pick.item});
            EXPECT_EQ(Value(pick.index), pick.value) << pick.row << ' ' << pick.item;
        }
        EXPECT_EQ(rows.Value(L"Длина"), L"12,500");
    });
}

TEST_F(Grid, NoMenuOpensWithoutItsPresets)
{
    Run([&](const PropertyList& rows) {
        // There is no preset file yet, so the button has nothing to open.
        rows.PressButton(L"Материал");
        EXPECT_FALSE(IsMenuOpen());
        // The menu that the thickness asks for has no END and is not shown; the one for the
        // material is not in the file at all.
        folder.Write(L"sys/plotix.pmn", L"MENU 1 'a\nBEGIN\nMENUITEM \"never closed\"\n");
        for (const wchar_t* row : {L"Материал", L"Толщина"}) {
            rows.PressButton(row);
            EXPECT_FALSE(IsMenuOpen()) << row;
        }
    });
}

} // namespace
