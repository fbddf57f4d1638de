/*
 * Checks where a beam ends up on the sheet after it is placed, turned, mirrored, stretched or
 * stored, and what remains when a step fails. PlaceBeam stores a beam with its fixed end at (100,
 * 50); the tests then change the object and compare the macro object's two lines with worked-out
 * points. The failure tests note the state first, make one host call fail, and expect that state
 * again. The last test leaves the sheet aside and checks the reference count shared by the COM
 * interfaces.
 */
#include "tests/objmodel/placed/fixture.h"

#include "platform/vardel/automation/com_ptr.h"

using testing::ElementsAre;

namespace {

/// The beam's two lines: along it, and across its fixed end.
void ExpectBeam(HostRef macro, standin::Point fixedEnd, standin::Point movingEnd, standin::Point tip)
{
    const auto lines = FiguresOf(macro, ObjectType::LineSegment);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0].points, ElementsAre(IsAt(fixedEnd.x, fixedEnd.y), IsAt(movingEnd.x, movingEnd.y)));
    EXPECT_THAT(lines[1].points, ElementsAre(IsAt(fixedEnd.x, fixedEnd.y), IsAt(tip.x, tip.y)));
}

void ExpectPlacement(const cObject& object, double x, double y, double angle)
{
    EXPECT_THAT((standin::Point{object.GetPoint().x, object.GetPoint().y}), IsAt(x, y));
    // The remainder lets angles that differ by full turns, such as -180 and 180, count as equal.
    EXPECT_NEAR(std::remainder(object.GetAngle() - angle, 360.0), 0.0, 1e-9);
}

} // namespace

TEST_F(PlacedObject, TurnsAboutItsBasePoint)
{
    const HostRef beam = PlaceBeam(90.0);
    ExpectBeam(beam, {100, 50}, {100, 1050}, {0, 50});
    ExpectPlacement(object, 100, 50, 90);

    object.SetAngle(180.0);
    // No Rebuild follows: the setters move the macro object that is already on the sheet.
    object.MoveTo(0.0, 0.0);
    ExpectBeam(beam, {0, 0}, {-1000, 0}, {0, -100});
}

TEST_F(PlacedObject, IsMirroredOnceHoweverOftenItIsStored)
{
    const HostRef beam = PlaceBeam(0.0, /*mirrored=*/true);
    ASSERT_TRUE(Draw(object));
    for (const double x : {10.0, 20.0, 30.0}) {
        object.PlaceAt(x, 50.0, 90.0);
        ExpectPlacement(object, x, 50, 90);
        ASSERT_TRUE(object.Rebuild(true, true, false));
        // Without mirroring the cross line would point to x - 100. A second mirroring on a later
        // pass would turn it back there, which is why the loop stores three times.
        ExpectBeam(object.GetMacroObject(), {x, 50}, {x, 1050}, {x + 100, 50});
        ExpectPlacement(object, x, 50, 90);
    }

    cObject loaded;
    ASSERT_TRUE(loaded.LoadFromHost(beam));
    ExpectPlacement(loaded, 100, 50, 0);
    loaded.MoveTo(7.0, 8.0);
    // The first beam kept its own record, and moving it leaves it mirrored: the cross line ends at
    // 8 - 100 = -92.
    ExpectBeam(beam, {7, 8}, {1007, 8}, {7, -92});
}

TEST_F(PlacedObject, TakesOverTheHostsMirroringWithoutMoving)
{
    const HostRef beam = PlaceBeam();
    for (const bool mirrored : {true, false}) {
        // Mirroring about the y axis takes x = 100 to -100. The second pass mirrors the same beam
        // back.
        standin::Mirror(beam, {0, 0}, {0, 1});
        cObject loaded;
        ASSERT_TRUE(loaded.LoadFromHost(beam));
        const double side = mirrored ? -1 : 1;
        ExpectBeam(beam, {side * 100, 50}, {side * 1100, 50}, {side * 100, 150});
        // A mirrored beam at angle 180 runs to the left with its cross line still upwards, exactly
        // as the host shows it.
        ExpectPlacement(loaded, side * 100, 50, mirrored ? 180 : 0);
        EXPECT_EQ(RecordOf(beam).mirrored, mirrored);
        // The mirroring moves from the host's placement into the object's record; kept in both, it
        // would be applied twice.
        EXPECT_FALSE(standin::PlacementOf(beam)->mirrored);
    }
}

TEST_F(PlacedObject, MakesItsGroupBeforeItMovesTheBufferedPartsIntoItsMacroObjectOneByOne)
{
    ASSERT_TRUE(object.InitFromRecord(Row(0)));
    // Closing the scratch document leaves the drawing in the buffer, where MakeGroupFromBuffer
    // expects it.
    const auto draw = [this] {
        const auto scratch = cScratchDocument::Open(L"scratch");
        ASSERT_TRUE(object.DrawFragment(false, false));
    };
    draw();
    standin::StartCallLog();
    ASSERT_TRUE(object.MakeGroupFromBuffer());
    // The empty macro object and its group are finished before the iteration starts. Two lines
    // take three steps, the last of which finds the end, and the buffered group is deleted only
    // after the iterator is closed.
    EXPECT_THAT(standin::TakeCallLog(),
                ElementsAre("GetGroupFromBuffer", "BeginGroup", "BeginMacroObject", "EndMacroObject", "EndGroup",
                            "OpenObjectIterator", "StepObjectIterator", "IsObjectValid", "AddObjectToMacro",
                            "StepObjectIterator", "IsObjectValid", "AddObjectToMacro", "StepObjectIterator",
                            "CloseIterator", "ResetGroup", "DeleteDocObject"));
    EXPECT_EQ(FiguresOf(object.GetMacroObject(), ObjectType::LineSegment).size(), 2u);
    EXPECT_THAT(standin::Members(object.GetGroupRef()), ElementsAre(object.GetMacroObject()));

    // Whichever step fails, neither the buffered drawing nor a new group stays behind.
    for (const auto& [call, nth] : {std::pair{"BeginMacroObject", 1},
                                    {"EndMacroObject", 1},
                                    {"OpenObjectIterator", 1},
                                    {"AddObjectToMacro", 2}}) {
        SCOPED_TRACE(call);
        // Each pass needs a new drawing, since the failed attempt before it has used up the
        // buffered one.
        draw();
        const int entities = standin::LiveEntities();
        const std::vector<std::string> open = standin::LeftOpen();
        standin::FailCall(call, nth);
        EXPECT_FALSE(object.MakeGroupFromBuffer());
        // Confirms that the planned call failed, and not an earlier step for some other reason.
        EXPECT_EQ(standin::LastFailedCall(), call);
        EXPECT_EQ(standin::LiveEntities(), entities);
        EXPECT_EQ(standin::LeftOpen(), open);
    }
}

TEST_F(PlacedObject, StoresNothingWhenTheSecondPointCannotBeDrawn)
{
    // The object has not been set up from a row yet, so it takes no point.
    EXPECT_FALSE(object.SetFirstPoint(1.0, 1.0));
    PlaceBeam();
    ASSERT_TRUE(object.SetFirstPoint(0.0, 0.0));
    object.DrawRubberBand();
    const HostRef rubberBand = object.GetMacroObject();
    const SheetState before = SheetState::Now();

    // The calls stand for successive stages, from opening the scratch document to writing the
    // record, so a failure is tried both before and after the new macro object is begun.
    for (const char* call : {"OpenHostDocument", "InsertFragment", "PutGroupToBuffer", "GetGroupFromBuffer",
                             "BeginMacroObject", "WriteLibraryObjectData"}) {
        SCOPED_TRACE(call);
        standin::FailCall(call, 1);
        EXPECT_FALSE(object.SetSecondPoint(0.0, 1500.0));
        // The rubber band is only a preview and must not have received a record.
        EXPECT_FALSE(standin::DataOf(rubberBand));
        EXPECT_EQ(SheetState::Now(), before);
    }

    // The failures have not added up in the length.
    ASSERT_TRUE(object.SetSecondPoint(0.0, 1500.0));
    // The direction from the first to the second point gives 90 degrees and their distance the
    // length, 1500.
    ExpectBeam(object.GetMacroObject(), {0, 0}, {0, 1500}, {-100, 0});
    EXPECT_EQ(RecordOf(object.GetMacroObject()).params[5], variant(1500.0));
}

TEST_F(PlacedObject, ForgetsAStretchThatWasCancelledAndRefusesOneThatFails)
{
    const HostRef beam = PlaceBeam();
    const auto stretch = [this](double x, BOOL accept) {
        const double point[2] = {x, 50.0};
        cHotPointInfo info;
        // Hot point 1 is the moving end. Moving it twice to the same place must not add the
        // stretch twice.
        EXPECT_TRUE(object.BeginHotPointDrag(1) && object.MoveHotPoint(point, 1) && object.MoveHotPoint(point, 1));
        // The host may repaint the hot points in the middle of a drag.
        EXPECT_TRUE(object.GetHotPointInfo(&info, 1));
        return object.EndHotPointDrag(1, accept);
    };

    // A drag that was never begun cannot be accepted.
    EXPECT_FALSE(object.EndHotPointDrag(1, TRUE));
    EXPECT_FALSE(stretch(5000.0, FALSE));
    // Here the drag is accepted but the redrawing fails, and the old beam must remain the only
    // object on the sheet.
    standin::FailCall("InsertFragment", 1);
    EXPECT_FALSE(stretch(4000.0, TRUE));
    EXPECT_EQ(object.GetMacroObject(), beam);
    EXPECT_THAT(standin::SheetObjects(), ElementsAre(beam));

    ASSERT_TRUE(stretch(700.0, TRUE));
    // The fixed end stays at x = 100, so the new length is 600, with no trace of the 5000 and 4000
    // tried before.
    ExpectBeam(object.GetMacroObject(), {100, 50}, {700, 50}, {100, 150});
}

TEST(HotPointInterfaces, ShareOneCountWhoseLastReleaseFreesTheObject)
{
    struct Watched : cObject {
        explicit Watched(int& counter) : freed(counter) {}
        ~Watched() override { ++freed; }
        int& freed;
    };
    int freed = 0;
    ComPtr<ILibHPObject> object(new Watched(freed));
    auto hints = object.As<ILibHPObject1>(IID_ILibHPObject1);
    ASSERT_TRUE(hints);
    // COM requires that IUnknown be the same pointer whichever interface it is asked from.
    EXPECT_EQ(hints.As<IUnknown>().Raw(), object.Raw());
    EXPECT_FALSE(hints.As<IDispatch>());

    // The second interface holds its own reference, so the object must outlive the first pointer.
    object.Reset();
    EXPECT_EQ(freed, 0);
    hints.Reset();
    EXPECT_EQ(freed, 1);
    // A new object starts with a count of one, so a single Release frees it.
    EXPECT_EQ((new Watched(freed))->Release(), 0u);
    EXPECT_EQ(freed, 2);
}
