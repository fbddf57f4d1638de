/*
 * Places, edits and cancels objects through the dialog and the cursor, then compares the sheet
 * with exact extents, record bytes and specification entries. Insert and Edit take a script for
 * the dialog; Insert also takes the cursor events that follow it. DoorRecord builds the expected
 * bytes independently of the library's own writer, and serves both as the result to compare with
 * and as an older record to read. The door reaches 450 to each side of its middle, 60 below its
 * axis and 960 above.
 */
#include "tests/support/bytes.h"
#include "tests/support/system/system_test.h"

using standin::CursorEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Placing = SystemTest;

namespace {

/// The record of the door ДГ 21-9 with the mark 7 at +1.2, up to the mirrored flag.
Bytes DoorRecord(int version, double length)
{
    // The caller adds the mirrored flag: Raw({0}) makes a version 4 record complete, while a
    // version 3 record goes without it.
    Bytes bytes;
    // Each parameter is preceded by its kind: 3 for a text, 2 for a real number and, further down,
    // 1 for an integer.
    const auto text = [&](const wchar_t* value) { bytes.Int(3).Text(value); };
    const auto real = [&](double value) { bytes.Int(2).Double(value); };
    const auto hotPoint = [&](double x, double y, int type, const wchar_t* name, double key) -> Bytes& {
        return bytes.Double(x).Double(y).Int(type).Text(name).Double(key);
    };

    bytes.Int(version).Int(0).Text(L"doors").Int(0).Int(0).Text(L"#1").Text(L"Однопольная|План");
    bytes.Int(19);
    for (const wchar_t* value : {L"ДГ 21-9", L"900x2100", L"door.vpm", L"door.jpg", L"door.pdf"})
        text(value);
    for (const double size : {length, 120.0, 2100.0})
        real(size);
    for (const wchar_t* value : {L"Дверь ДГ 21-9", L"ГОСТ 475-2016", L"7", L"Дверь", L"1"})
        text(value);
    real(23.5);
    text(L"Сосна");
    text(L"Белый");
    // Three integers as pairs of kind and value: 1, 1 and 0. With the 13 texts and reals up to the
    // catalogue's last text and the three after it, they make up the 19 parameters announced
    // above, numbered 0 to 18.
    bytes.Int(1).Int(1).Int(1).Int(1).Int(1).Int(0);

    // Three pairs that begin with the numbers of the last parameters, 16 to 18. The next line ties
    // letters to parameters: B to 6 (120), H to 7 (2100), L to 5 (the length) and M to 13 (23.5).
    bytes.Int(3).Int(16).Int(1).Int(17).Int(2).Int(18).Int(3);
    bytes.Int(4).Text(L"B").Int(6).Text(L"H").Int(7).Text(L"L").Int(5).Text(L"M").Int(13);
    bytes.Int(5);
    // Each of the five points ends with a count of the numbers that follow it: 0 for the first
    // four, 4 for the last. Three of them depend on the length in full and one on its half, so a
    // stretched door needs them recomputed.
    hotPoint(length / 2, 0, 0, L"", 0).Int(0);
    hotPoint(0, 0, 2, L"", 1).Int(0);
    hotPoint(length, 0, 7, L"L", 1).Int(0);
    hotPoint(0, 60 + length, 6, L"", 1).Int(0);
    hotPoint(length, 60, 3, L"", 0).Int(4).Double(700).Double(800).Double(900).Double(1000);
    bytes.Int(0).Double(1.2).Text(L"{\"Д-\"+A10}").Text(L"{A8+\", отм. \"+HF}").Text(L"Заполнение проёмов");
    return bytes;
}

void MarkAndLift(const ObjectDialog& dialog)
{
    dialog.SetMark(L"7");
    dialog.SetLevel(L"1,2");
}

} // namespace

TEST_F(Placing, ADoorFollowsTheCursorAndStaysAtTheClick)
{
    const auto look = [] {
        // With the cursor at (300, 400), the phantom spans 300 ± 450 across and 400 - 60 = 340 to
        // 400 + 960 = 1360 upwards. The sheet must still be empty, as nothing is stored before the
        // click.
        EXPECT_THAT(LinesExtent(standin::Phantom()), Spans(-150, 340, 750, 1360));
        EXPECT_THAT(standin::SheetObjects(), IsEmpty());
    };
    const auto added = Insert(
        samples::kDoor, ObjectDialog::kByPoint,
        {CursorEvent::Move(-70, 5), CursorEvent::Move(300, 400), CursorEvent::Do(look), CursorEvent::Click(1000, 2000)},
        MarkAndLift);
    ASSERT_THAT(added, SizeIs(1));
    const HostRef door = added[0];

    EXPECT_THAT(LinesExtent(door), Spans(550, 1940, 1450, 2960));
    EXPECT_EQ(FiguresOf(door, ObjectType::Arc).at(0).radius, 900);
    EXPECT_THAT(FiguresOf(door, ObjectType::Text).at(0).texts, ElementsAre(L"7"));
    EXPECT_EQ(standin::DataOf(door)->file, L"plotix_old.vlx");
    EXPECT_EQ(standin::DataOf(door)->bytes, DoorRecord(4, 900).Raw({0}));
    EXPECT_THAT(standin::SpecEntries(),
                ElementsAre(standin::SpecEntry{
                    L"plotix.lyt",
                    1,
                    10,
                    1,
                    {{3, L"7"}, {4, L"ГОСТ 475-2016"}, {5, L"Дверь ДГ 21-9, 900x2100"}, {8, L"23.500"}},
                    {{1, L"1"}},
                    door}));
    EXPECT_EQ(standin::CallCount("EndLibraryOperation"), 1);
    EXPECT_THAT(standin::Refusals(), IsEmpty());
}

TEST_F(Placing, EachModeFillsTheRecordsOfItsRequest)
{
    const struct {
        const wchar_t* mode;
        bool wantsAngle;
        int flag;
        PhantomKind phantom;
        double scale;
    } cases[] = {
        {ObjectDialog::kByPoint, false, 0, PhantomKind::Group, 1.0},
        {ObjectDialog::kByPointAndAngle, true, 0, PhantomKind::Group, 1.0},
        {ObjectDialog::kByTwoPoints, false, 1, PhantomKind::RubberBand, 0.0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(test.mode)));
        // Stays empty if the event is not played or no request is running, which the assertion
        // below tells apart from wrong settings.
        std::optional<standin::RequestInfo> seen;
        Insert(samples::kDoor, test.mode, {CursorEvent::Do([&] { seen = standin::RunningRequest(); })});
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->wantsAngle, test.wantsAngle);
        EXPECT_EQ(seen->flag, test.flag);
        EXPECT_EQ(seen->module, Library().Module());
        EXPECT_EQ(seen->phantomKind, test.phantom);
        EXPECT_EQ(seen->phantomScale, test.scale);
        EXPECT_EQ(seen->panel, nullptr);
    }
}

TEST_F(Placing, ByPointAndAngleAndByTwoPoints)
{
    const HostRef turned = PlaceTurned(samples::kDoor, {1000, 2000}, 90);
    // A quarter turn swaps the sides: the 960 above the axis now reach left to 1000 - 960 = 40,
    // the 60 below it reach right to 1060, and the length runs from 1550 to 2450.
    EXPECT_THAT(LinesExtent(turned), Spans(40, 1550, 1060, 2450));

    // A move before the first click does nothing, and every further pair of clicks gives another door.
    const auto look = [] { EXPECT_THAT(LinesExtent(standin::Phantom()), Spans(0, 0, 0, 300)); };
    // The first pair gives a door 1100 long, turned upwards, so it reaches left to -(60 + 1100) =
    // -1160. The second runs backwards from 5000 to 4300, which makes it 700 long and turned by
    // 180°. The click at (9, 9) opens a third pair that is not completed and must leave no door.
    const auto added = Insert(samples::kDoor, ObjectDialog::kByTwoPoints,
                              {CursorEvent::Move(5, 5), CursorEvent::Click(0, 0), CursorEvent::Move(0, 300),
                               CursorEvent::Move(0, 300), CursorEvent::Do(look), CursorEvent::Click(0, 1100),
                               CursorEvent::Click(5000, 0), CursorEvent::Click(4300, 0), CursorEvent::Click(9, 9)});
    ASSERT_THAT(added, SizeIs(2));
    EXPECT_THAT(LinesExtent(added[0]), Spans(-1160, 0, 60, 1100));
    EXPECT_THAT(LinesExtent(added[1]), Spans(4300, -760, 5000, 60));
    EXPECT_EQ(RecordOf(added[0]).params[5], variant(1100.0));
    EXPECT_EQ(RecordOf(added[1]).params[5], variant(700.0));
    EXPECT_THAT(standin::SpecEntries(), SizeIs(3));
}

TEST_F(Placing, ADoorOfASavedSheetIsEditedInPlace)
{
    const std::wstring file = standin::StageFolder() + L"\\plan.vsh";
    const HostRef first = PlaceTurned(samples::kDoor, {1000, 2000}, 90, MarkAndLift);
    // As a release before mirroring would have stored it.
    standin::SetData(first, {.file = L"plotix_old.vlx", .name = L"plotix_old", .bytes = DoorRecord(3, 900)});
    ASSERT_TRUE(standin::SaveSheet(file));
    Reload();
    ASSERT_NE(standin::OpenSheet(file), 0);

    // The object is fetched from the reopened sheet, not through the reference from before the
    // reload. Its middle stays at (1000, 2000), so the length of 1000 spans 1500 to 2500, and the
    // record is written back as version 4.
    const HostRef door = Edit(standin::SheetObjects().at(0), [](const ObjectDialog& dialog) {
        EXPECT_EQ(dialog.Item(IDC_TREE).SelectedTreePath(), samples::kDoor);
        dialog.SetLength(L"1000");
    });
    EXPECT_THAT(standin::SheetObjects(), ElementsAre(door));
    EXPECT_THAT(LinesExtent(door), Spans(-60, 1500, 1060, 2500));
    EXPECT_EQ(standin::DataOf(door)->bytes, DoorRecord(4, 1000).Raw({0}));
    ASSERT_THAT(standin::SpecEntries(), SizeIs(1));
    EXPECT_EQ(standin::SpecEntriesOf(door).at(0).columns.at(5), L"Дверь ДГ 21-9, 1000x2100");

    Edit(door, [](const ObjectDialog& dialog) { dialog.SetInSpecification(false); });
    EXPECT_THAT(standin::SpecEntries(), IsEmpty());
}

TEST_F(Placing, AnEditedObjectStaysInPlaceWhateverItsBasePoint)
{
    // Leaving the wall in the tree and choosing it again must not shift it, although it was placed
    // by its end and not by its middle.
    const HostRef wall = Edit(PlaceBetween(samples::kWall, {0, 0}, {0, 1000}), [](const ObjectDialog& dialog) {
        dialog.Select({L"Стены"});
        dialog.Select(samples::kWall);
    });
    EXPECT_THAT(LinesExtent(wall), Spans(-190, 0, 190, 1000));

    // With none, as another library's insertion leaves it.
    ObjectBlob record = RecordOf(wall);
    record.baseHotPoint = -1;
    CArchive archive;
    WriteObjectBlob(archive, record);
    standin::SetData(wall, {.file = kOwnerFile, .name = kOwnerName, .bytes = archive.GetBytes()});

    EXPECT_THAT(LinesExtent(Edit(wall)), Spans(-190, 0, 190, 1000));
}

TEST_F(Placing, WhatIsCancelledOrCannotBeDrawnLeavesTheSheetAsItWas)
{
    const HostRef wall = Place(samples::kWall, {0, 0});
    const SheetState before = SheetState::Now();

    RunCommand(IDM_OBJECT, [] { ObjectDialog().Cancel(); });
    EXPECT_EQ(SheetState::Now(), before);
    Drive([&] { Library().Edit(wall); }, [] { ObjectDialog().Cancel(); });
    EXPECT_EQ(SheetState::Now(), before);
    Insert(samples::kDoor, ObjectDialog::kByPoint, {CursorEvent::Move(1, 1), CursorEvent::Cancel()});
    EXPECT_EQ(SheetState::Now(), before);
    // This one leaves its drawing in the host's buffer, where the next must not take it for its own.
    Insert(samples::kWindow, ObjectDialog::kByTwoPoints, {CursorEvent::Click(1, 1), CursorEvent::Cancel()});
    EXPECT_EQ(SheetState::Now(), before);

    for (const char* call : {"LoadFragmentDefinition", "OpenHostDocument"}) {
        SCOPED_TRACE(call);
        // Here the drawing itself fails, for a new door and for an edited wall. The edit must not
        // give up the old wall before its replacement exists, or the sheet would differ from the
        // state taken at the start.
        standin::FailCalls(call);
        Insert(samples::kDoor, ObjectDialog::kByPoint, {CursorEvent::Click(1, 1)});
        Edit(wall, [](const ObjectDialog& dialog) { dialog.SetLength(L"5000"); });
        EXPECT_EQ(SheetState::Now(), before);
        standin::StopFailing();
    }
}
