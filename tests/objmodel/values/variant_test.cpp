/*
 * Covers the value type that holds an int, a real or a text under a tag: its conversions,
 * comparison, assignment and stored form. Conversions never fail but settle on the nearest
 * sensible result, while a tag outside the three kinds is refused by assignment and loading, which
 * then leave the target alone.
 */
#include "objmodel/values/variant.h"
#include "platform/framework/archive.h"
#include "tests/support/bytes.h"
#include "tests/support/value_printers.h"

#include <climits>
#include <cmath>

TEST(Variant, ConvertsBetweenItsKinds)
{
    // Reals are cut towards zero and held within the int range, and a text counts by its leading
    // number. The long text has three decimals, or none for a whole real; the short one has one
    // decimal.
    const struct {
        variant value;
        int integer;
        const wchar_t* text;
        const wchar_t* shortText;
    } cases[] = {
        {-7, -7, L"-7", L"-7"},
        {2.0, 2, L"2", L"2.0"},
        {2.56, 2, L"2.560", L"2.6"},
        {-0.27, 0, L"-0.270", L"-0.3"},
        {1e10, INT_MAX, L"10000000000.000", L"10000000000.0"},
        {-HUGE_VAL, INT_MIN, L"-inf", L"-inf"},
        {std::nan(""), 0, L"nan", L"nan"},
        {L" +12.7мм", 12, L" +12.7мм", L" +12.7мм"},
        {L"-99999999999999999999", INT_MIN, L"-99999999999999999999", L"-99999999999999999999"},
    };
    for (const auto& [value, integer, text, shortText] : cases) {
        EXPECT_EQ(value.AsInt(), integer) << CString(text);
        EXPECT_EQ(value.AsText(), text);
        EXPECT_EQ(value.AsShortText(), shortText);
    }
    EXPECT_EQ(variant(L" +12.7мм").AsDouble(), 12.7);
    // Written out, 1e300 has 301 digits before the point, so the short text is cut at 63
    // characters.
    EXPECT_EQ(variant(1e300).AsShortText().GetLength(), 63);
}

TEST(Variant, EqualityNeedsEqualTagsAndOrderFollowsTheLeftOperand)
{
    EXPECT_NE(variant(2), variant(2.0));
    // Reals are equal within a tolerance that lies between 0.000009 and 0.00002.
    EXPECT_EQ(variant(1.0), variant(1.000009));
    EXPECT_NE(variant(1.0), variant(1.00002));
    EXPECT_NE(variant(L"a"), variant(L"A"));

    // The right operand is converted to the kind of the left one. As texts 10 sorts before 9, as
    // ints 9 is below 10, and 2.9 becomes 2, which 2 is not below.
    EXPECT_TRUE(variant(L"10") < variant(9));
    EXPECT_TRUE(variant(9) < variant(L"10"));
    EXPECT_FALSE(variant(2) < variant(2.9));
    EXPECT_TRUE(variant(2.0) < variant(2.9));
}

TEST(Variant, AnUnknownTagIsNeitherAssignedNorLoaded)
{
    variant odd = L"text";
    odd.SetType(4);
    EXPECT_EQ(odd.AsText(), L"");

    variant kept = L"kept";
    kept = odd;
    const Bytes bytes = Bytes().Int(4).Int(1);
    CArchive archive(bytes);
    archive >> kept;
    EXPECT_EQ(kept, variant(L"kept"));
    // Only the four bytes of the tag were read, and the value behind it is still there.
    EXPECT_EQ(archive.GetBytesLeft(), 4u);
}

TEST(Variant, IsStoredAsItsTagAndItsValue)
{
    const ParamList values = {5, 2.5, L"да"};
    // The same bytes are the input of loading and the expected output of storing, which ties both
    // directions to one layout.
    const Bytes bytes = Bytes().Int(1).Int(5).Int(2).Double(2.5).Int(3).Text(L"да");
    CArchive out;
    CArchive in(bytes);
    for (const variant& value : values) {
        out << value;
        EXPECT_EQ(in.Read<variant>(), value);
    }
    EXPECT_EQ(out.GetBytes(), bytes);
}
