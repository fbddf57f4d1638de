/*
 * Checks number formatting and the edit and combo box that accept numbers. NumericFormat is tested
 * by itself, while the controls are created in a blank dialog and typed into through its window.
 * The tests then compare the text left by the typing filter with the value read from it. One test
 * also replaces the combo's window and checks that its position, font, tab order and state
 * survive.
 */
#include "objdialog/controls/combof.h"
#include "objdialog/controls/editf.h"
#include "tests/support/printers.h"
#include "tests/support/ui/blank_dialog/blank_dialog.h"

#include <gtest/gtest.h>

using namespace driver;

namespace {

constexpr int kBefore = 10;
constexpr int kSize = 11;
constexpr int kLevel = 12;

TEST(NumericFormat, ShowsBoundedDecimalsAfterAComma)
{
    // The fixed flag pads with zeros, otherwise trailing zeros are dropped. More than three
    // decimals are not shown even if five are asked for. With one decimal 2.26 is rounded to 2,3,
    // but with none 3.9 is cut to 3.
    const struct {
        unsigned maxDecimals;
        bool fixed;
        double value;
        const wchar_t* text;
    } cases[] = {{3, false, 2.5, L"2,5"},  {3, true, 2.5, L"2,500"},    {3, false, 1200, L"1200"},
                 {3, false, 2.0001, L"2"}, {3, false, -0.5, L"-0,5"},   {3, true, 1200, L"1200,000"},
                 {0, false, 3.9, L"3"},    {0, true, -3.9, L"-3"},      {1, false, 2.26, L"2,3"},
                 {2, true, 7, L"7,00"},    {5, true, 0.12345, L"0,123"}};
    for (const auto& c : cases)
        EXPECT_EQ((NumericFormat{c.maxDecimals, false, c.fixed}.ToText(c.value)), c.text);
}

TEST(NumericFormat, ReadsTheLeadingNumber)
{
    // Comma and point both serve as the separator, and the second one ends the number. A scale
    // such as 1:50 therefore reads as 1.
    for (const auto& [text, value] :
         {std::pair{L"12,75", 12.75}, {L"-1.5", -1.5}, {L"1,5,5", 1.5}, {L"1:50", 1.0}, {L"abc", 0.0}, {L"", 0.0}})
        EXPECT_EQ(NumericFormat::FromText(text), value) << text;
}

class NumericControls : public testing::Test {
protected:
    // The controls are created in the first callback, when the dialog window is there to be their
    // parent; the script runs afterwards. The plain edit is created before the combo so that Tab
    // leads from one to the other.
    void Run(const std::function<void(const Window&)>& script)
    {
        dialog.Run(
            [this] {
                constexpr DWORD kStyle = WS_VISIBLE | WS_TABSTOP;
                before.CreateChild(L"Edit", kStyle, {10, 10, 90, 30}, dialog, kBefore);
                size.CreateChild(L"ComboBox", kStyle | CBS_DROPDOWN, {100, 10, 180, 130}, dialog, kSize);
                level.CreateChild(L"Edit", kStyle, {190, 10, 270, 30}, dialog, kLevel);
                size.SetFont(dialog.GetFont());
            },
            script);
    }

    // Declared before the controls, so it is destroyed after them.
    BlankDialog dialog;
    CEdit before;
    cCombof size{3, /*fixedDecimals=*/false, /*allowMinus=*/false};
    cEditf level{3, /*fixedDecimals=*/true, /*allowMinus=*/true};
};

TEST_F(NumericControls, FilterWhatIsTyped)
{
    Run([&](const Window& window) {
        // A typed point becomes a comma, later separators vanish and the fourth decimal is
        // refused: 1.2,3.45 leaves 1,234. A minus is taken at the start alone, and not at all by
        // the combo. In the fourth case the e is refused, so the backspace removes the 5 and the 0
        // follows the colon.
        const struct {
            int id;
            const wchar_t* typed;
            const wchar_t* text;
        } cases[] = {{kLevel, L"1.2,3.45", L"1,234"},
                     {kLevel, L"--1-2", L"-12"},
                     {kLevel, L"1-", L"1"},
                     {kLevel, L"aя 1:5e\b0", L"1:0"},
                     {kSize, L"-9x.87654", L"9,876"}};
        for (const auto& c : cases) {
            window.Item(c.id).ReplaceText(c.typed);
            EXPECT_EQ(window.Item(c.id).Text(), c.text) << c.typed;
        }

        // With all decimals taken, a digit still goes before the comma or over a selection.
        size.Send(CB_SETEDITSEL, 0, MAKELPARAM(1, 1));
        // The caret stands behind the 9 of 9,876, so this makes 90,876.
        window.Item(kSize).Type(L"0");
        size.Send(CB_SETEDITSEL, 0, MAKELPARAM(4, 5));
        // The 1 replaces the selected 7, giving 90,816. The 2 is then refused, because nothing is
        // selected any more and three decimals are present.
        window.Item(kSize).Type(L"12");
        EXPECT_EQ(size.GetValue(), 90.816);

        // The edit still holds 1:0 from the cases above; its leading number 1 is written back with
        // fixed decimals.
        level.Reformat();
        EXPECT_EQ(level.GetText(), L"1,000");
    });
}

TEST_F(NumericControls, AComboThatChangesItsStyleKeepsItsPlaceInTheDialog)
{
    Run([&](const Window& window) {
        const auto droppedHeight = [&] {
            RECT rect{};
            size.Send(CB_GETDROPPEDCONTROLRECT, 0, &rect);
            return Height(rect);
        };
        const RECT place = size.GetRectInParent();
        const int listHeight = droppedHeight();
        size.AddString(L"900");
        // The combo was created as a drop-down, so this changes nothing and the added string
        // stays.
        size.SetSimpleStyle(false);
        EXPECT_EQ(size.GetCount(), 1);

        size.SetSimpleStyle(true);
        // CBS_DROPDOWNLIST is the union of the bits of CBS_SIMPLE and CBS_DROPDOWN, which makes it
        // the mask for the kind of combo.
        EXPECT_EQ(size.GetStyle() & CBS_DROPDOWNLIST, DWORD{CBS_SIMPLE});
        // The list is empty after a real change of style, so a caller has to add its strings
        // again.
        EXPECT_EQ(size.GetCount(), 0);
        const HWND simple = size.GetSafeHwnd();
        size.SetSimpleStyle(true);
        EXPECT_EQ(size.GetSafeHwnd(), simple);

        // A new window would normally come last in the tab order. Tab from the edit before it
        // shows that the combo has its old place back, and the typing below shows that its filter
        // works again.
        window.Item(kBefore).PressKey(VK_TAB);
        EXPECT_TRUE(window.Item(kSize).HasFocus());
        window.Item(kSize).Type(L"a7.5");
        EXPECT_EQ(size.GetValue(), 7.5);

        // Disabled before the change back, to see that this state is carried over as well.
        size.EnableWindow(false);
        size.SetSimpleStyle(false);
        const RECT now = size.GetRectInParent();
        EXPECT_EQ(size.GetStyle() & CBS_DROPDOWNLIST, DWORD{CBS_DROPDOWN});
        EXPECT_TRUE(::EqualRect(&now, &place));
        // The list may lose up to a tenth of its height, since the system can adjust it to whole
        // rows.
        EXPECT_GT(droppedHeight(), listHeight * 9 / 10);
        EXPECT_EQ(size.GetFont(), dialog.GetFont());
        EXPECT_TRUE(size.IsWindowVisible() && !size.IsWindowEnabled());
    });
}

} // namespace
