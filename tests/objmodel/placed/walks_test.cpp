// What the walks over the host's objects do at an object that the host no longer reports valid: some end there, the
// others pass it by.
#include "tests/objmodel/placed/fixture.h"

#include "objmodel/placed/host_document.h"
#include "objmodel/placed/model_colour.h"

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PlacedObject, TheBufferedDrawingAndTheClearedDocumentEndAtTheFirstObjectThatIsNoLongerValid)
{
    ASSERT_TRUE(object.InitFromRecord(Row(0)));
    {
        const auto scratch = cScratchDocument::Open(L"scratch");
        ASSERT_TRUE(object.DrawFragment(false, false));
    }
    // The buffered objects come into being only when the group is taken, so the host is told to answer for the first
    // of them as for one that is no longer valid: a walk that passed it by would still take the second.
    standin::FailCall("IsObjectValid", 1);
    ASSERT_TRUE(object.MakeGroupFromBuffer());
    EXPECT_EQ(standin::LastFailedCall(), "IsObjectValid");
    EXPECT_THAT(standin::Members(object.GetMacroObject()), IsEmpty());

    const auto scratch = cScratchDocument::Open(L"scratch");
    const HostRef first = standin::AddLine({0, 0}, {1, 0});
    const HostRef invalid = standin::AddLine({0, 1}, {1, 1});
    const HostRef next = standin::AddLine({0, 2}, {1, 2});
    ASSERT_TRUE(standin::MakeInvalid(invalid));
    EXPECT_TRUE(ClearCurrentDocument());
    EXPECT_FALSE(standin::Exists(first));
    EXPECT_TRUE(standin::Exists(invalid));
    EXPECT_TRUE(standin::Exists(next));
}

TEST_F(PlacedObject, TheOtherWalksReachTheObjectAfterOneThatIsNoLongerValid)
{
    ASSERT_TRUE(object.InitFromRecord(Row(0)));
    folder.Write(L"walk.vgl", L"fragment \"Walk\"\nline 0, 0, 10, 0\ndimension 0, 0, 10, 0, 5\n");
    const CString model = folder.Write(L"model.vpm", L"part\ncolour 3C78B4 0.25\n");

    const struct {
        const char* walk;
        std::function<void()> check;
    } cases[] = {
        {"mirroring the parts of the macro object",
         [&] {
             const HostRef beam = PlaceBeam();
             const std::vector<HostRef> parts = standin::Members(beam);
             ASSERT_EQ(parts.size(), 2u);
             ASSERT_TRUE(standin::MakeInvalid(parts[0]));
             const std::vector<standin::Figure> before = {standin::Figures(parts[0]).at(0),
                                                          standin::Figures(parts[1]).at(0)};
             ASSERT_TRUE(object.MirrorHotPoints(true));
             // Both parts are mirrored, the invalid one too. The beam's base point is at (100, 50), 5 above the
             // origin of its macro object.
             for (std::size_t part = 0; part < parts.size(); ++part) {
                 const standin::Figure after = standin::Figures(parts[part]).at(0);
                 ASSERT_EQ(after.points.size(), before[part].points.size());
                 for (std::size_t i = 0; i < after.points.size(); ++i)
                     EXPECT_THAT(after.points[i], IsAt(before[part].points[i].x, 90 - before[part].points[i].y));
             }
         }},
        {"taking dimensions out of the group",
         [&] {
             const auto scratch = cScratchDocument::Open(L"scratch");
             const cFragmentPlacement placement;
             const HostRef group = InsertFragmentGroup((folder / L"walk.vgl|Walk").GetString(), 0, &placement);
             const std::vector<HostRef> members = standin::Members(group);
             ASSERT_EQ(members.size(), 2u);
             ASSERT_EQ(standin::TypeOf(members[1]), ObjectType::LinearDimension);
             ASSERT_TRUE(standin::MakeInvalid(members[0]));
             ASSERT_TRUE(object.FillDrawing(group, false, true));
             EXPECT_THAT(standin::Members(group), ElementsAre(members[0]));
         }},
        {"looking for a model's colour among the model views",
         [&] {
             ASSERT_TRUE(standin::MakeInvalid(standin::AddModelView((folder / L"other.vpm").GetString())));
             standin::AddModelView(model.GetString());
             cModelColourCache cache;
             const cModelColour3D* colour = GetModelColour3D(model, cache);
             ASSERT_NE(colour, nullptr);
             EXPECT_EQ(colour->colour, 0x3C78B4);
             EXPECT_EQ(colour->opacity, 0.25);
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.walk);
        each.check();
    }
}
