/*
 * Compares the object's stored record byte by byte with records built by hand. RecordOfVersion
 * writes the fields in stored order, MacroWith attaches them to a macro object, and LoadFromHost
 * and StoreToHost are run on it. Version 4 is version 3 with the mirrored flag appended, so tests
 * add that byte with Raw. Rejected records must leave the object as it was.
 */
#include "tests/objmodel/placed/fixture.h"

#include "tests/support/bytes.h"

using testing::ElementsAre;

namespace {

/// A record with something in every list, up to the mirrored flag.
Bytes RecordOfVersion(int version, int paramCount = 3)
{
    Bytes bytes;
    bytes.Int(version).Int(7).Text(L"parts").Int(5).Int(1).Text(L"#2").Text(L"Вид");
    // Each value follows its type: 3 for text, 1 for an integer, 2 for a double. A different
    // paramCount changes only the count written, and three values still follow.
    bytes.Int(paramCount).Int(3).Text(L"КР-1").Int(1).Int(-4).Int(2).Double(2.5);
    bytes.Int(1).Int(1).Int(9);
    // The names must be written back with "Z" before "a", since the bytes are compared.
    bytes.Int(2).Text(L"Z").Int(2).Text(L"a").Int(1);
    bytes.Int(2);
    bytes.Double(1).Double(2).Int(7).Text(L"Z").Double(3).Int(2).Double(10).Double(20);
    bytes.Double(4).Double(5).Int(55).Text(L"").Double(0).Int(1).Double(30);
    bytes.Int(1).Double(-0.3).Text(L"A0").Text(L"HF").Text(L"Тип");
    return bytes;
}

HostRef MacroWith(const Bytes& bytes, const wchar_t* owner = L"plotix_old")
{
    return standin::AddMacro(standin::LibraryData{.file = L"plotix_old.vlx", .name = owner, .bytes = bytes});
}

} // namespace

TEST_F(PlacedObject, ReadsRecordsOfVersions3And4AndWritesVersion4)
{
    const HostRef older = MacroWith(RecordOfVersion(3));
    ASSERT_TRUE(object.LoadFromHost(older));
    EXPECT_THAT(object.GetParams(), ElementsAre(variant(L"КР-1"), variant(-4), variant(2.5)));
    EXPECT_THAT(object.GetHotPoints()[0].numbers, ElementsAre(10.0, 20.0));
    EXPECT_THAT(object.GetHotPoints()[1].numbers, ElementsAre(30.0));
    // The base point is that of hot point 1, whose index is stored just before the level.
    EXPECT_EQ(object.GetBasePoint(), cPoint2D(4, 5));
    EXPECT_EQ(object.GetTableNumber(), 5);
    EXPECT_EQ(object.GetLevel(), -0.3);

    object.SetParam(0, L"КР-1#2");
    ASSERT_TRUE(object.StoreToHost());
    // Only "КР-1" is stored: the part from # on is dropped when the parameter is set.
    EXPECT_EQ(standin::DataOf(older)->bytes, RecordOfVersion(4).Raw({0}));

    // A second load replaces the lists, and only version 4 has a say in the mirroring.
    ASSERT_TRUE(object.LoadFromHost(MacroWith(RecordOfVersion(4).Raw({1}))));
    ASSERT_TRUE(object.LoadFromHost(MacroWith(RecordOfVersion(3))));
    ASSERT_TRUE(object.StoreToHost());
    // The version 3 record has no flag, so the 1 from the load before it remains. Lists that were
    // appended to would make the bytes longer.
    EXPECT_EQ(standin::DataOf(object.GetMacroObject())->bytes, RecordOfVersion(4).Raw({1}));
}

TEST_F(PlacedObject, StaysAsItWasWhenARecordCannotBeLoaded)
{
    const HostRef beam = PlaceBeam();
    const standin::Bytes stored = standin::DataOf(beam)->bytes;

    const Bytes whole = RecordOfVersion(4).Raw({0});
    // In order: no object, no record, an owner differing only in case, an unknown version, and two
    // impossible parameter counts.
    std::vector<HostRef> unreadable = {0,
                                       standin::AddMacro(),
                                       MacroWith(whole, L"Plotix_old"),
                                       MacroWith(RecordOfVersion(5).Raw({0})),
                                       MacroWith(RecordOfVersion(4, 0x7FFFFFFF).Raw({0})),
                                       MacroWith(RecordOfVersion(4, -1).Raw({0}))};
    // Cuts the record at each length down to zero, so that reading breaks off once in each field,
    // the final flag included.
    for (Bytes cut = whole; !cut.empty();) {
        cut.pop_back();
        unreadable.push_back(MacroWith(cut));
    }
    for (const HostRef macro : unreadable)
        EXPECT_FALSE(object.LoadFromHost(macro));

    CArchive archive;
    object.Serialize(archive);
    // Equal bytes show that no failed load left a partly read field behind.
    EXPECT_EQ(archive.GetBytes(), stored);
    EXPECT_EQ(object.GetMacroObject(), beam);

    standin::FailCalls("WriteLibraryObjectData");
    EXPECT_FALSE(object.StoreToHost());
    EXPECT_FALSE(object.Rebuild(true, true, true));
}
