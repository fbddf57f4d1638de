/*
 * Drags placed doors and walls by their hot points and checks what the host is left with: drawn
 * extents, the stored record, the specification and the sheet state. A test places an object,
 * opens a session on it with Grab, then reads its points or goes through Begin, Move and End.
 * Later checks take the object from what Drag or the session's Object returns. Expected numbers
 * follow from a door 900 long and a wall 1000 long and 380 thick.
 */
#include "tests/support/system/system_test.h"

#include "platform/vardel/hot_point_interfaces.h"
#include "tests/support/temp_folder.h"

using namespace samples;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;
using testing::SizeIs;

using HotPoints = SystemTest;

TEST_F(HotPoints, HaveTheLibrarysCursorsAndHints)
{
    const HostRef plain = Place(kDoor, {450, 0});
    const HostRef marked = Place(kDoor, {0, 0}, [](const ObjectDialog& dialog) {
        dialog.SetMark(L"3");
        dialog.SetLevel(L"1,2");
    });

    const HMODULE library = Library().Module();
    const auto noText = Optional(std::wstring());
    // Without a mark the name runs straight into the level; with mark 3 the same hint gets "[3]"
    // and a line break. The three middle points have an empty hint, which differs from the last
    // point's having none.
    EXPECT_THAT(Grab(plain)->Points(), ElementsAre(FieldsAre(IsAt(450, 0), _, 7031, 0, _,
                                                             Optional(std::wstring(L"Дверь ДГ 21-9Отм. 0.000 м"))),
                                                   FieldsAre(IsAt(0, 0), _, 7032, 7037, library, noText),
                                                   FieldsAre(IsAt(900, 0), _, 7032, 7037, library, noText),
                                                   FieldsAre(IsAt(0, 960), _, 7028, 7038, library, noText),
                                                   FieldsAre(IsAt(900, 60), _, 0, 0, _, std::nullopt)));
    EXPECT_EQ(Grab(marked)->Points().at(0).hint, L"Дверь ДГ 21-9 [3]\nОтм. +1.200 м");

    // The host's one reference is the object's only one.
    standin::SetObjectToEdit(plain);
    ILibHPObject* object = nullptr;
    Library().Export<void __stdcall(int, int, ILibHPObject**)>("LibObjInterfaceEntry")(1, 1, &object);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(object->Release(), 0u);

    // Without this file the session still opens but offers no points. The deletion comes last
    // because the steps above need the door's base intact.
    ASSERT_TRUE(DeleteFileW((standin::StageFolder() + L"\\libs\\plotix\\bases\\doors\\doors.vgl").c_str()));
    EXPECT_THAT(Grab(marked)->Points(), testing::IsEmpty());
}

TEST_F(HotPoints, MoveAndTurnAnObject)
{
    const HostRef wall = PlaceTurned(kWall, {0, 500}, 90);
    // The wall's middle lands on the cursor: 2000 ± 190 across the thickness and 3500 ± 500 along
    // the length.
    EXPECT_EQ(Drag(wall, kMovePoint, {2000, 3500}), wall);
    EXPECT_THAT(LinesExtent(wall), Spans(1810, 3000, 2190, 4000));

    // A quarter turn back, about the fixed end.
    const auto session = Grab(wall);
    // The fixed end is at (2000, 3000), so the last cursor position lies (500, 190) from it. That
    // direction is about 20.8°, yet the wall must come to 0°, because the handle's own offset from
    // the axis does not count as turning.
    ASSERT_TRUE(session->Begin(kTurningHandle) && session->Move({2500, 3500}) && session->Move({2500, 3190}));
    EXPECT_THAT(session->DragText(), testing::EndsWith(L"0.00°"));
    ASSERT_TRUE(session->End(true));
    EXPECT_THAT(LinesExtent(wall), Spans(2000, 2810, 3000, 3190));
}

TEST_F(HotPoints, AStretchReachesTheDrawingTheRecordAndTheSpecification)
{
    // Placed by its middle at x = 600, the wall runs from 100 to 1100. The end at 100 stays, so a
    // cursor at 1600 gives 1500; the second move replaces the first and does not add to it.
    const auto session = Grab(Place(kWall, {600, 200}));
    ASSERT_TRUE(session->Begin(kMovingEnd) && session->Move({1300, 200}) && session->Move({1600, 200}));
    EXPECT_EQ(session->DragText(), L"1500.00 мм");
    EXPECT_THAT(LinesExtent(standin::Phantom()), Spans(100, 200, 1600, 200));
    ASSERT_TRUE(session->End(true));

    const HostRef wall = session->Object();
    EXPECT_THAT(standin::SheetObjects(), ElementsAre(wall));
    EXPECT_THAT(LinesExtent(wall), Spans(100, 10, 1600, 390));
    EXPECT_EQ(RecordOf(wall).params[5], variant(1500.0));
    ASSERT_THAT(standin::SpecEntries(), SizeIs(1));
    EXPECT_EQ(standin::SpecEntriesOf(wall).at(0).columns.at(5), L"Стена кирпичная 380, L=1500");
}

TEST_F(HotPoints, ADragThatIsCancelledOrFailsChangesNothing)
{
    const auto session = Grab(Place(kWall, {0, 0}));
    const SheetState before = SheetState::Now();
    for (const int hotPoint : {kMovePoint, kFixedEnd, kMovingEnd, kTurningHandle}) {
        // End(false) has to return false, and the same session must then be fit to begin the next
        // drag.
        ASSERT_TRUE(session->Begin(hotPoint) && session->Move({70, 900}) && session->Move({800, 900}));
        EXPECT_FALSE(session->End(false));
        EXPECT_EQ(SheetState::Now(), before) << "hot point " << hotPoint;
    }

    // Whichever call of the host fails, a stretch either happens or leaves the wall alone.
    const HostRef neighbour = standin::Copy(session->Object(), {0, 5000});
    const auto neighbourFigures = standin::Figures(neighbour);
    // Each round makes the nth host call of the drag fail, on a fresh copy of the wall. The
    // session is opened before the failure is set, so opening it is not under test. When no call
    // has failed, n has passed the last call of the drag and the loop is done.
    for (int nth = 1;; ++nth) {
        const HostRef wall = standin::Copy(neighbour, {0, -5000});
        const auto attempt = Grab(wall);
        const SheetState beforeAttempt = SheetState::Now();
        standin::ResetCalls();
        standin::FailCall(nth);
        const bool stretched = attempt->Drag(kMovingEnd, {1000, 0});
        standin::StopFailing();
        if (standin::LastFailedCall().empty())
            break;
        SCOPED_TRACE(standin::LastFailedCall());
        if (!stretched) {
            EXPECT_EQ(SheetState::Now(), beforeAttempt);
        }
        EXPECT_EQ(standin::CurrentDocument(), before.document);
        EXPECT_EQ(standin::Figures(neighbour), neighbourFigures);
        EXPECT_THAT(standin::SpecEntriesOf(neighbour), SizeIs(1));
        ASSERT_THAT(standin::LeftOpen(), testing::IsEmpty());
        // Taken from the session, since a successful stretch may have left another reference than
        // the copy's. Without the deletion, copies would pile up from round to round.
        standin::Delete(attempt->Object());
    }
}

TEST_F(HotPoints, AMirroredDoorStaysSoThroughAStretchAndAnEdit)
{
    // Its hinge goes to (-1000, 0), and it still opens upwards.
    HostRef door = PlaceBetween(kDoor, {1000, 0}, {1900, 0});
    // The mirror line is the y axis, so x changes sign and y stays. The top edge is 60 plus the
    // length: 960 here, 1260 after the stretch to 1200 and 860 after the edit to 800.
    standin::Mirror(door, {0, 0}, {0, 1});
    EXPECT_THAT(Grab(door)->Points().at(kTurningHandle).point, IsAt(-1000, 960));
    EXPECT_THAT(LinesExtent(door), Spans(-1900, -60, -1000, 960));

    door = Drag(door, kMovingEnd, {-2200, 0});
    EXPECT_THAT(LinesExtent(door), Spans(-2200, -60, -1000, 1260));

    door = Edit(door, [](const ObjectDialog& dialog) { dialog.SetLength(L"800"); });
    EXPECT_THAT(LinesExtent(door), Spans(-1800, -60, -1000, 860));
    EXPECT_THAT(Grab(door)->Points().at(kTurningHandle).point, IsAt(-1000, 860));

    // Placed anew by a point, with an even number of moves and with an odd one.
    for (const int moves : {1, 2}) {
        // Queued before Edit, because the placement runs inside it. If each move flipped the door,
        // one move and two would give different results. With the hinge at (300, 400), the 800
        // long door spans 300 to 1100 across and 400 - 860 = -460 to 400 + 60 = 460 upwards.
        standin::QueueEvents(std::vector(moves, standin::CursorEvent::Move(5, 5)));
        standin::QueueEvents({standin::CursorEvent::Click(300, 400)});
        door = Edit(door, [](const ObjectDialog& dialog) { dialog.SetMode(ObjectDialog::kByPoint); });
        EXPECT_THAT(LinesExtent(door), Spans(300, -460, 1100, 460));
    }
    EXPECT_TRUE(RecordOf(door).mirrored);
    EXPECT_THAT(standin::SheetObjects(), ElementsAre(door));
    EXPECT_THAT(standin::SpecEntries(), SizeIs(1));
}

TEST_F(HotPoints, AStretchUsesTheScaleAndTheFloorCountOfTheObjectsOwnView)
{
    // The door's standard symbol has no pair of hot points, so its plan stands in for it.
    const CString baseFile = standin::StageFolder() + L"\\libs\\plotix\\bases\\doors\\doors.edb";
    CString base = ReadTextFile(baseFile);
    base.Replace(L"Однопольная|Обозначение", L"Однопольная|План");
    WriteTextFile(baseFile, base);
    ASSERT_TRUE(CopyFileW(FLOORS_LIBRARY, (standin::StageFolder() + L"\\Quenlib.vlx").c_str(), TRUE));
    // For view 0 the floors library answers 0, and the entry then holds 1, not 0.
    EXPECT_EQ(standin::SpecEntriesOf(Place(kWall, {0, 0})).at(0).values.at(1), L"1");

    const int view = standin::AddView(0.5);
    HostRef symbol = Place(kDoor, {0, 0}, [](const ObjectDialog& dialog) { dialog.Item(IDC_VIEW_GOST).Click(); });
    // At scale 0.5 the 900 long door is 900 / 0.5 = 1800 wide.
    ASSERT_DOUBLE_EQ(LinesExtent(symbol).Width(), 1800);
    Reload();
    // Now the current view is not the symbol's. A stretch that took its scale or floor count from
    // the current view would miss the width of 2400 or the 9 floors below.
    standin::MakeViewCurrent(0);

    // Its length is one on paper, yet its end must come to the cursor.
    auto end = Grab(symbol)->Points().at(kMovingEnd).point;
    end.x += 600;
    symbol = Drag(symbol, kMovingEnd, end);
    EXPECT_NEAR(LinesExtent(symbol).Width(), 2400, 1e-6);
    EXPECT_NEAR(Grab(symbol)->Points().at(kMovingEnd).point.x, end.x, 1e-6);
    EXPECT_EQ(standin::ViewOf(symbol), view);
    EXPECT_EQ(standin::SpecEntriesOf(symbol).at(0).values.at(1), L"9");
}
