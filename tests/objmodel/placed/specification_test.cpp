/*
 * Places a beam through the shared fixture and compares the host's specification table with what
 * the records of the beam's base call for: after placing, after a changed parameter, after the
 * object leaves the specification and after its base file is deleted.
 */
#include "tests/objmodel/placed/fixture.h"

using standin::SpecEntry;
using testing::ElementsAre;

TEST_F(PlacedObject, KeepsOneSpecificationEntryForEachRecordOfItsBase)
{
    const HostRef beam = PlaceBeam();
    SpecEntry first{L"first.lyt", 1, 10, 65535, {{5, L"1000"}}, {{1, L"1"}}, beam};
    const SpecEntry second{L"c:\\styles\\second.lyt", 2, 65535, 65535, {{1, L"Балка"}}, {{1, L"1"}}, beam};
    EXPECT_THAT(standin::SpecEntries(), ElementsAre(first, second));

    const SpecEntry ofAnother{L"first.lyt", 1, 0, 0, {}, {}, standin::AddMacro()};
    standin::AddSpecEntry(ofAnother);
    // The table now holds three equal entries for the first record. The update has to bring them
    // down to one and renew its column, without touching the entry that belongs to another macro.
    standin::AddSpecEntry(first);
    standin::AddSpecEntry(first);
    object.SetParam(5, 1500);
    ASSERT_TRUE(object.UpdateSpecification());
    first.columns[5] = L"1500";
    EXPECT_THAT(standin::SpecEntries(), ElementsAre(first, second, ofAnother));

    object.SetInSpecification(false);
    ASSERT_TRUE(object.UpdateSpecification());
    EXPECT_THAT(standin::SpecEntries(), ElementsAre(ofAnother));
}

TEST_F(PlacedObject, KeepsItsSpecificationEntriesBoundWhenItsBaseIsGone)
{
    const HostRef beam = PlaceBeam();
    ASSERT_TRUE(DeleteFileW((folder / L"parts.edb").GetString()));
    EXPECT_FALSE(object.UpdateSpecification());
    EXPECT_EQ(standin::SpecEntriesOf(beam).size(), 2u);
}
