/*
 * Checks how text becomes a typed value and how reals are counted, rounded and written.
 * ParseLiteral picks the type from the spelling, TextToVariant is told the type, and TextToDouble
 * reads as much of the text as is a number. Exact comparison is meant here, as the last bit of a
 * real counts.
 */
#include "objmodel/values/literals.h"
#include "objmodel/values/numbers.h"
#include "tests/support/value_printers.h"

#include <cmath>

TEST(Literals, AFieldGetsItsType)
{
    // The whole field must fit a number, with comma or point, or it stays text. An exponent needs
    // a plus sign, so 1e+5 is a real and 1e5 a text. Of a quoted field only the part between the
    // first two quotes remains; a single quote is an ordinary character.
    const std::pair<const wchar_t*, variant> cases[] = {
        {L"", L""},
        {L"12", 12},
        {L"-", 0},
        {L"1,500", 1.5},
        {L"-1.5", -1.5},
        {L".", 0.0},
        {L"1e+5", 1e5},
        {L"1e+", 1.0},
        {L"1e5", L"1e5"},
        {L"1.5e-3", L"1.5e-3"},
        {L"1,5.", L"1,5."},
        {L" 12", L" 12"},
        {L"1-2", L"1-2"},
        {L"\"12\"", L"12"},
        {L"a\"b c\"d\"", L"b c"},
        {L"5\"", L"5\""},
        {L"\"\"", L""},
        {L"1e+2e+3", L"1e+2e+3"},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseLiteral(text), value) << CString(text);

    EXPECT_EQ(TextToVariant(L"2.5", variant::kInt), variant(2));
    // Unlike in ParseLiteral, the comma ends the number here, which leaves 2.
    EXPECT_EQ(TextToVariant(L"2,5", variant::kDouble), variant(2.0));
    EXPECT_EQ(TextToVariant(L"2", 0), variant(L"2"));
}

TEST(Literals, RealsAreReadToTheLastBit)
{
    // Leading white space is skipped and reading stops at the first character that does not fit,
    // so 0x10 gives 0. Too large a number becomes infinite, too small a one 0.
    const std::pair<const wchar_t*, double> cases[] = {
        {L"0.1", 0.1},
        {L"123456.789012345", 123456.789012345},
        {L"0.12345678901234567890123", 0.12345678901234567890123},
        {L"\t-1.5E-3x", -1.5e-3},
        {L"2e 3", 2.0},
        {L"1e999", HUGE_VAL},
        {L"-1e99999999999", -HUGE_VAL},
        {L"1e-999", 0.0},
        {L"inf", 0.0},
        {L"0x10", 0.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TextToDouble(text), value) << CString(text);
}

TEST(Numbers, DecimalsAreCountedAtAnySize)
{
    // At most three decimals are looked at, so 2.0001 counts as whole. Several values lie beyond
    // the range of an int, and values that are not finite give 0.
    const std::pair<double, int> cases[] = {
        {2.0, 0},        {2.5, 1},       {-2.25, 2},    {2.125, 3},
        {2.0001, 0},     {3000000.3, 1}, {3e9, 0},      {-5000000000.25, 2},
        {1e15 + 0.5, 1}, {1e300, 0},     {HUGE_VAL, 0}, {std::nan(""), 0},
    };
    for (const auto& [value, decimals] : cases)
        EXPECT_EQ(CountDecimals(value), decimals) << value;

    // The number of decimals is an upper limit: no zeros are added to 2.125 or 3e9. A negative
    // value that shrinks to nothing loses its sign.
    EXPECT_EQ(FormatDecimals(2.125, 7), L"2.125");
    EXPECT_EQ(FormatDecimals(2.126, 2), L"2.13");
    EXPECT_EQ(FormatDecimals(-0.9, 0), L"0");
    EXPECT_EQ(FormatDecimals(3e9, 3), L"3000000000");
}

TEST(Numbers, HalvesRoundUpAndNegativeValuesAreTruncated)
{
    // Adding a half and cutting towards zero gives these results: -2.7 becomes -2.2 and then -2.
    const std::pair<double, double> cases[] = {
        {2.5, 3}, {2.49, 2}, {-2.7, -2}, {5e9 + 0.5, 5e9 + 1}, {HUGE_VAL, HUGE_VAL}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfUp(value), rounded);
    EXPECT_EQ(variant(RoundHalfUp(-0.3)).AsText(), L"0");
    EXPECT_TRUE(std::isnan(RoundHalfUp(std::nan(""))));
    // When the bounds are crossed, the last one wins.
    EXPECT_EQ(ClampToRange(5, 9, 3), 3);
}
