/*
 * Fixes the archive's binary layout byte by byte and checks that loading accepts more forms than
 * storing writes. Numbers go low byte first and without padding, and a text is a marker, a length
 * and its units. A length or count that the remaining bytes cannot satisfy ends in an exception.
 */
#include "platform/framework/archive.h"
#include "tests/support/bytes.h"
#include "tests/support/printers.h"

TEST(Archive, StoresValuesWithoutPadding)
{
    CArchive out;
    out << true << -2 << 1.5 << L"Я" << CString();
    // One byte for the bool, four for -2 and eight for 1.5, then the marker FF FE FF, the length 1
    // and the unit 042F as 2F 04. The empty text is a marker and a zero.
    EXPECT_EQ(out.GetBytes(), Bytes()
                                  .Raw({1, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F})
                                  .Raw({0xFF, 0xFE, 0xFF, 1, 0x2F, 0x04, 0xFF, 0xFE, 0xFF, 0}));
}

TEST(Archive, ALengthTakesTheShortestForm)
{
    // FF and FFFF announce the next wider length. The two-byte form ends at FFFD because FF
    // followed by FFFE would read as the text marker.
    const std::pair<int, Bytes> cases[] = {
        {254, Bytes().Raw({0xFE})},
        {255, Bytes().Raw({0xFF, 0xFF, 0})},
        {0xFFFD, Bytes().Raw({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes().Raw({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0})},
    };
    for (const auto& [length, form] : cases) {
        const CString text = std::wstring(length, L'ж');
        Bytes expected = Bytes().Raw({0xFF, 0xFE, 0xFF});
        expected.insert(expected.end(), form.begin(), form.end());
        expected.Units(text);

        CArchive out;
        out << text;
        EXPECT_TRUE(out.GetBytes() == expected) << length;
        EXPECT_TRUE(CArchive(expected).Read<CString>() == text) << length;
    }
}

TEST(Archive, LoadsTheFormsThatItNeverStores)
{
    // Without the marker each character is one byte in code page 1251.
    EXPECT_EQ(CArchive(Bytes().Raw({2, 0xE4, 0xE0})).Read<CString>(), L"да");
    // A four-byte length of -1 announces an eight-byte one, low half first, here 1.
    EXPECT_EQ(
        CArchive(Bytes().Raw({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}).Int(-1).Int(1).Int(0).Units(L"x")).Read<CString>(),
        L"x");
}

TEST(Archive, RefusesWhatRunsPastTheEnd)
{
    // The last length is 2 to the power of 63. Doubled to bytes it wraps to 0 in 64 bits, so a
    // check of the product alone would let it pass.
    const Bytes texts[] = {
        Bytes(),
        Bytes().Raw({3, 'a', 'b'}),
        Bytes().Raw({0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b'}),
        Bytes().Raw({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}).Int(0x7FFFFFFF),
        Bytes().Raw({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}).Int(-1).Int(0).Int(0x80000000),
    };
    for (const Bytes& bytes : texts)
        EXPECT_THROW(CArchive(bytes).Read<CString>(), CArchiveException);

    EXPECT_THROW(CArchive(Bytes().Int(0)).Read<double>(), CArchiveException);
    // The argument is the least size of an element: two elements of four bytes fit the eight that
    // remain, three do not.
    EXPECT_EQ(CArchive(Bytes().Int(2).Int(0).Int(0)).ReadCount(4), 2u);
    EXPECT_THROW(CArchive(Bytes().Int(3).Int(0).Int(0)).ReadCount(4), CArchiveException);
    EXPECT_THROW(CArchive(Bytes().Int(-1).Int(0)).ReadCount(1), CArchiveException);
}
