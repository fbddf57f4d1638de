/*
 * Converts COM variants to numbers and to the program's own variant and back. Only three types
 * pass between the two variants.
 */
#include "objmodel/values/com_variant.h"
#include "tests/support/value_printers.h"

#include <comdef.h>

TEST(ComVariant, TextsCountOnlyWhenTheyAreNumbers)
{
    // A text is cut to its whole part, 12.7 to 12, but a real is rounded, 2.7 to 3. A number that
    // no int can hold throws.
    EXPECT_EQ(ComVariantToInt(_variant_t(L"12.7")), 12);
    EXPECT_EQ(ComVariantToInt(_variant_t(L"12мм")), 0);
    EXPECT_EQ(ComVariantToInt(_variant_t(2.7)), 3);
    EXPECT_EQ(ComVariantToDouble(_variant_t(L"1,5")), 0.0);
    EXPECT_EQ(ComVariantToDouble(_variant_t(L"1e+2")), 100.0);
    EXPECT_EQ(ComVariantToDouble(_variant_t(short{4})), 4.0);
    EXPECT_ANY_THROW(ComVariantToInt(_variant_t(1e30)));
}

TEST(ComVariant, ThreeTypesPassBothWays)
{
    const std::pair<variant, VARTYPE> cases[] = {{L"дверь", VT_BSTR}, {7, VT_INT}, {2.5, VT_R8}};
    _variant_t held;
    for (const auto& [value, type] : cases) {
        VariantToComVariant(held, value);
        EXPECT_EQ(held.vt, type);
        variant back;
        ComVariantToVariant(back, held);
        EXPECT_EQ(back, value);
    }

    variant kept = L"kept";
    // A long makes a VT_I4, which is none of the three types, so the target keeps its value.
    ComVariantToVariant(kept, _variant_t(7L));
    EXPECT_EQ(kept, variant(L"kept"));
}
