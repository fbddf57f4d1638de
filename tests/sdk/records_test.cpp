/*
 * Compares records with their byte form: expected blocks are put together by hand, then records
 * are stored to them and loaded from them, and damaged blocks must be refused. CreateBlock
 * supplies the part common to both create records, and tests append the tail that px::cCreate3
 * adds.
 */
#include "sdk/plotix.h"
#include "tests/support/bytes.h"
#include "tests/support/printers.h"

namespace {

std::vector<std::uint8_t> Stored(px::cExportStruct& record)
{
    void* block = nullptr;
    unsigned size = 0;
    record.Store(&block, &size);
    // Copied out first, because the block made by Store is given back through px::FreeBlock.
    std::vector<std::uint8_t> bytes(static_cast<std::uint8_t*>(block), static_cast<std::uint8_t*>(block) + size);
    px::FreeBlock(block);
    return bytes;
}

/// A px::cCreate with one item in each of its lists.
Bytes CreateBlock()
{
    Bytes block;
    block.Int(3).Int(1).Text(L"a.vgl").Text(L"B|F|").Int(0x40).Text(L"a.vgl|f");
    block.Int(1).Text(L"k").Int(VT_BSTR).Text(L"v");
    block.Int(1).Text(L"L").Double(2.5);
    block.Int(1).Int(7).Int(8).Int(9).Int(1).Int(3).Text(L"c");
    return block.Int(1).Text(L"ID").Int(1).Text(L"n").Int(VT_INT).Int(4);
}

} // namespace

TEST(Records, AVariantWithoutAValueReadsAsEmpty)
{
    px::cUpdateGroup record;
    record.basePath = L"a";
    record.params = {2.5, 7L, L"x"};
    // The long 7 is stored as its type alone. It loads back as VT_EMPTY, and the text after it
    // must still be found in its place.
    const Bytes block = Bytes().Int(1).Text(L"a").Int(3).Int(VT_R8).Double(2.5).Int(VT_I4).Int(VT_BSTR).Text(L"x");
    EXPECT_EQ(Stored(record), block);

    ASSERT_TRUE(record.Load(block.data(), block.size()));
    ASSERT_EQ(record.params.size(), 3u);
    EXPECT_EQ(record.params[0].dblVal, 2.5);
    EXPECT_EQ(record.params[1].vt, VT_EMPTY);
    EXPECT_STREQ(record.params[2].bstrVal, L"x");
}

TEST(Records, AliasesFollowOnlyFromTheThirdStreamVersion)
{
    const Bytes current = CreateBlock().Int(3).Int(1).Int(5).Int(1).Int(1).Text(L"A").Text(L"t");
    px::cCreate3 record;
    ASSERT_TRUE(record.Load(current.data(), current.size()));
    EXPECT_THAT(
        std::tie(record.selectedPath, record.disableFlags, record.specRows.at(0).firstPart, record.aliasTexts[L"A"]),
        testing::FieldsAre(L"B|F|", 0x40, 8, L"t"));
    EXPECT_EQ(Stored(record), current);

    // The record still holds alias "A" from the first load. A version 2 tail carries no aliases,
    // so loading must clear it, and storing writes version 3 with a count of zero.
    const Bytes older = CreateBlock().Int(2).Int(0);
    ASSERT_TRUE(record.Load(older.data(), older.size()));
    EXPECT_EQ(Stored(record), CreateBlock().Int(3).Int(0).Int(0));
}

TEST(Records, ShortTextsInTheOlderFormLoadAtTheEndOfABlock)
{
    // The raw bytes are a text of length 1 followed by one of length 0. A reader that insisted on
    // a longer length field would run past the end here.
    const Bytes block = CreateBlock().Int(3).Int(0).Int(1).Raw({1, 'A', 0});
    px::cCreate3 record;
    ASSERT_TRUE(record.Load(block.data(), block.size()));
    EXPECT_THAT(record.aliasTexts, testing::ElementsAre(testing::Pair(L"A", L"")));
}

TEST(Records, ADamagedBlockDoesNotLoad)
{
    const Bytes block = CreateBlock();
    px::cCreate record;
    EXPECT_FALSE(record.Load(nullptr, 4));
    // Cuts the block at each possible length, so a missing bounds check in any field shows up.
    for (unsigned size = 0; size < block.size(); ++size)
        EXPECT_FALSE(record.Load(block.data(), size)) << size;

    // The unchanged capacity shows that an impossible count is refused before memory is reserved
    // for it.
    for (const int count : {-1, 0x7FFFFFFF}) {
        const Bytes huge = Bytes().Int(3).Int(count).Text(L"a");
        EXPECT_FALSE(record.Load(huge.data(), huge.size()));
        EXPECT_EQ(record.basePaths.capacity(), 0u);
    }
}
