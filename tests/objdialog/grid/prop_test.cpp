/*
 * Checks how a single property converts values. ToPropertyValue and FromPropertyValue translate
 * between variant and the property's own value, and the type of the first value decides what
 * becomes of the later ones.
 */
#include "objdialog/grid/prop.h"

#include "objdialog/grid/check_box.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Prop, KeepsTheTypeOfItsFirstValue)
{
    // In a real row text is read with a point: "12.5" gives 12,500, but "12,5" ends at the comma
    // and gives 12,000. An integer row rounds the number 2.7 to 3, yet cuts the text "12.7 мм" to
    // 12. A real number put into a text row is written with a point.
    const struct {
        variant first;
        variant second;
        const wchar_t* shown;
    } cases[] = {
        {1.0, L"12.5", L"12,500"}, {1.0, L"12,5", L"12,000"}, {1.0, 7, L"7,000"}, {1.0, L"abc", L"0,000"},
        {L"a", 2.5, L"2.500"},     {L"a", -7, L"-7"},         {L"a", L"", L""},   {1, 2.7, L"3"},
        {1, L"12.7 мм", L"12"},    {1, L"нет", L"0"},
    };
    for (const auto& c : cases) {
        cProp prop(L"p");
        prop.SetValue(ToPropertyValue(c.first));
        prop.SetValue(ToPropertyValue(c.second));
        EXPECT_EQ(prop.FormatProperty(), c.shown);
        EXPECT_EQ(FromPropertyValue(prop.GetValue()).GetType(), c.first.GetType()) << c.shown;
    }
}

TEST(Prop, IgnoresAndIsIgnoredByOtherTypes)
{
    cProp number(L"p", 1.5);
    // Neither a boolean nor an empty value can be converted to a real number here, so 1.5 stays.
    number.SetValue(true);
    number.SetValue({});
    EXPECT_EQ(number.FormatProperty(), L"1,500");

    // A byte property ignores the long 8 and hands its value out as text.
    cProp byte(L"p", BYTE{7});
    byte.SetValue(8L);
    EXPECT_EQ(FromPropertyValue(byte.GetValue()), variant(L"7"));
}

TEST(CheckBox, HoldsAnIntegerWhateverItIsGiven)
{
    cCheckBox box(L"p", false);
    // Text counts by its leading number, so a word clears the box. The stored type remains VT_INT
    // even though the box was made from a bool.
    for (const auto& [value, checked] :
         {std::pair<variant, bool>{L"1", true}, {L"да", false}, {1.0, true}, {0, false}}) {
        box.SetValue(ToPropertyValue(value));
        EXPECT_EQ(box.GetValue().vt, VT_INT);
        EXPECT_EQ(box.IsChecked(), checked);
    }
}

} // namespace
