/*
 * Runs the update command on drawings with old door objects and checks the records it leaves in
 * them. An old object comes in two forms, a block of bytes from OldRecord or typed items with
 * attributes from AttributeSet, and both describe the same door. CurrentRecord builds the expected
 * bytes and shares AddDoorFields with OldRecord, so the two differ just at their beginning and
 * end. The tests add objects, run the command and read the objects back from the test host; some
 * do so with damaged records, an invalid object or failing host calls.
 */
#include "tests/support/bytes.h"
#include "tests/support/system/fault_sweep.h"
#include "tests/support/system/system_test.h"

#include <cmath>

using standin::LibraryData;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

namespace {

constexpr unsigned kUpdateCommand = 4;

// Whole numbers too big for 32 bits but far below 2^53, so a double holds them exactly.
constexpr double kPathAttribute = 277288035755;
constexpr double kParamCountAttribute = 264141833410;
constexpr double kHotPointCountAttribute = 227336841397;
constexpr double kTemplate1Attribute = 251573164050;
constexpr double kTemplate2Attribute = 248647504845;

/// The row of the sample door ДГ 21-8, with the mark "7".
const std::vector<std::wstring> kDoorValues = {
    L"ДГ 21-8", L"800x2100", L"door.vpm", L"",      L"",      L"800", L"120", L"2100", L"Дверь ДГ 21-8", L"ГОСТ", L"7",
    L"Дверь",   L"0",        L"21",       L"Сосна", L"Белый", L"1",   L"1",   L"0"};

/// The counts in a record of bytes that a test may falsify.
struct Counts {
    int params = 19;
    int switches = 1;
    int names = 1;
    int hotPoints = 2;
    int numbers = 2;
};

/// From the base's id to the second mark template.
Bytes& AddDoorFields(Bytes& bytes, const Counts& counts = {})
{
    // Values 5 to 7 (800, 120, 2100) go in as doubles under tag 2, the others as texts under tag
    // 3.
    bytes.Text(L"doors").Int(0).Int(0).Text(L"#1").Text(L"Однопольная|План").Int(counts.params);
    for (std::size_t i = 0; i < kDoorValues.size(); ++i) {
        if (i >= 5 && i <= 7)
            bytes.Int(2).Double(std::stod(kDoorValues[i]));
        else
            bytes.Int(3).Text(kDoorValues[i]);
    }
    // The counts are written as given, while the data after them stays the same: one switch, one
    // name, two hot points. A changed count therefore contradicts the bytes that follow it. Only
    // the first hot point takes its count of numbers from the argument.
    bytes.Int(counts.switches).Int(16).Int(1);
    bytes.Int(counts.names).Text(L"L").Int(5);
    bytes.Int(counts.hotPoints);
    bytes.Double(400).Double(0).Int(0).Text(L"").Double(0).Int(counts.numbers).Double(10).Double(20);
    bytes.Double(800).Double(0).Int(7).Text(L"L").Double(1).Int(1).Double(30);
    return bytes.Int(0).Double(3.3).Text(L"Д-A10").Text(L"A8");
}

// Version 2.0 ends without the base type, which other versions carry as a last text. A converted
// 2.0 record therefore has an empty base type.
Bytes OldRecord(double version = 2.5, const Counts& counts = {})
{
    Bytes bytes;
    AddDoorFields(bytes.Double(version), counts);
    return version == 2.0 ? bytes : bytes.Text(L"Проём");
}

// Two integers stand where the old record has its double version, and one zero byte follows the
// base type.
Bytes CurrentRecord(std::wstring_view baseType = L"Проём")
{
    Bytes bytes;
    return AddDoorFields(bytes.Int(4).Int(0)).Text(baseType).Raw({0});
}

HostRef AddOld(const Bytes& bytes, int kind = 1, const wchar_t* owner = L"Плотикс")
{
    return standin::AddMacro(LibraryData{L"plotix.vlx", owner, kind, bytes}, {{1000, 2000}});
}

/// The same door as typed items and attributes.
struct AttributeSet {
    // The dot in the folder name and the capital extension make the path harder to split: the base
    // id expected from it is "doors".
    std::wstring path = L"C:\\Libs.old\\doors.VGL|Однопольная";
    // The fraction is dropped, so 19.7 stands for 19 parameters.
    std::optional<double> paramCount = 19.7;
    std::optional<double> hotPointCount = 2;
    int view = 1;
    bool hasTemplates = true;

    HostRef Add() const
    {
        LibraryData data{L"plotix.vlx", L"Плотикс", 101};
        // Item 4 is the view, item 5 the types of the first parameters, item 9 the level, item 12
        // the base hot point and item 14 the column names. Items 15 to 18 are the points (0, 5)
        // and (400, 0), and the 19 parameters follow as texts, which makes 38 items.
        data.items = {1.0,         2.0, 3.0,       0,         view,
                      L"SSSSSFIF", 9,   L"unused", 9.0,       -1.5,
                      9.0,         9.0, 1,         L"unused", L"L=5|B=6|=7|H=x|junk",
                      0.0,         5.0, 400.0,     0.0};
        data.items.insert(data.items.end(), kDoorValues.begin(), kDoorValues.end());
        const HostRef object = standin::AddMacro(data, {{1000, 2000}});
        // Comes first, so a reader that took attributes by position instead of by number would
        // fail.
        standin::AddAttribute(object, 42, L"another library's");
        standin::AddAttribute(object, kPathAttribute, path);
        if (paramCount)
            standin::AddAttribute(object, kParamCountAttribute, *paramCount);
        if (hotPointCount)
            standin::AddAttribute(object, kHotPointCountAttribute, *hotPointCount);
        if (hasTemplates) {
            standin::AddAttribute(object, kTemplate1Attribute, L"Д-A10");
            standin::AddAttribute(object, kTemplate2Attribute, L"A8");
        }
        return object;
    }
};

// Goes by the owner's name alone; the bytes are compared separately where they matter.
bool IsConverted(HostRef object)
{
    return standin::DataOf(object)->name == L"plotix_old";
}

using OldObjects = SystemTest;

TEST_F(OldObjects, RecordsOfBytesBecomeCurrentRecordsInEveryView)
{
    const HostRef first = AddOld(OldRecord(2.0));
    standin::AddView();
    const HostRef second = AddOld(OldRecord(2.5));
    standin::AddView();
    const HostRef third = AddOld(OldRecord(100.0));
    // Leaves the other two views in the background, so the command has to reach objects outside
    // the current view.
    standin::MakeViewCurrent(1);
    const auto figures = standin::Figures();

    RunCommand(kUpdateCommand);

    EXPECT_EQ(standin::DataOf(first), (LibraryData{L"plotix_old.vlx", L"plotix_old", 1, CurrentRecord(L"")}));
    EXPECT_EQ(standin::DataOf(second)->bytes, CurrentRecord());
    EXPECT_EQ(standin::DataOf(third)->bytes, CurrentRecord());
    // Conversion replaces the data of an object but leaves what is drawn as it was.
    EXPECT_EQ(standin::Figures(), figures);
}

TEST_F(OldObjects, AttributeSetBecomesACurrentRecord)
{
    const HostRef object = AttributeSet().Add();

    RunCommand(kUpdateCommand);

    const ObjectBlob record = RecordOf(object);
    EXPECT_EQ(record.baseId, L"doors");
    EXPECT_EQ(record.level, -1.5);
    EXPECT_EQ(record.markTemplate1, L"Д-A10");
    EXPECT_EQ(record.markTemplate2, L"A8");
    // Of "L=5|B=6|=7|H=x|junk" two entries survive. The others lack a name, a numeric value or an
    // equals sign, and are dropped without spoiling the record.
    EXPECT_THAT(record.columnNames, ElementsAre(Pair(L"B", 6), Pair(L"L", 5)));
    ASSERT_EQ(record.params.size(), 19u);
    // The letters F, I, F at places 5 to 7 of "SSSSSFIF" turn the texts "800", "120" and "2100"
    // into a double, an integer and a double. Parameters beyond the eighth letter stay texts, such
    // as the last one, "0".
    EXPECT_THAT(std::span(record.params).subspan(5, 4), ElementsAre(800.0, 120, 2100.0, L"Дверь ДГ 21-8"));
    EXPECT_EQ(record.params.back(), variant(L"0"));
    ASSERT_EQ(record.hotPoints.size(), 2u);
    EXPECT_EQ(record.hotPoints[0].point.y, 5);
    EXPECT_EQ(record.hotPoints[1].point.x, 400);
    EXPECT_EQ(record.baseHotPoint, 1);
}

TEST_F(OldObjects, ViewNumberGivesTheProjection)
{
    const struct {
        int view;
        int type;
        const wchar_t* name;
        std::size_t columnNames;
    } cases[] = {{0, 2, L"GOST", 0}, {5, 0, L"#5", 2}, {7, 1, L"#2", 2}, {11, 0, L"#1", 2}};
    // View 0 yields no column names although the items still list them; the other views keep both.
    for (const auto& expected : cases) {
        const HostRef object = AttributeSet{.view = expected.view}.Add();
        RunCommand(kUpdateCommand);
        const ObjectBlob record = RecordOf(object);
        EXPECT_EQ(record.projectionType, expected.type) << expected.view;
        EXPECT_EQ(record.projectionName, expected.name) << expected.view;
        EXPECT_EQ(record.columnNames.size(), expected.columnNames) << expected.view;
    }
}

TEST_F(OldObjects, DialogEditsAConvertedObjectOfEachKind)
{
    const HostRef objects[] = {AddOld(OldRecord()), AttributeSet().Add()};
    RunCommand(kUpdateCommand);

    for (const HostRef object : objects) {
        // Editing replaces the object, so the result must be read from the returned reference; the
        // old one no longer exists.
        const HostRef edited = Edit(object, [](const ObjectDialog& dialog) { dialog.SetLength(L"1000"); });

        const ObjectBlob record = RecordOf(edited);
        EXPECT_EQ(record.params[0].AsText(), L"ДГ 21-8");
        EXPECT_EQ(record.params[5].AsDouble(), 1000);
        EXPECT_EQ(record.params[10].AsText(), L"7");
        EXPECT_NEAR(LinesExtent(edited).Width(), 1000, 1e-6);
        EXPECT_FALSE(standin::Exists(object));
    }
}

TEST_F(OldObjects, WhatCannotBeReadStaysAndLeaksNothingIntoTheNextObject)
{
    constexpr int kHuge = 0x7FFFFFF0;
    Bytes cut = OldRecord();
    cut.pop_back();
    // Versions 1.9 and 100.5 lie just outside the accepted 2.0 and 100.0, and a NaN fails every
    // ordered comparison. The huge counts are positive integers near the 32-bit limit, so a size
    // computed from them can overflow.
    for (const Bytes& damaged :
         {OldRecord(1.9), OldRecord(100.5), OldRecord(std::nan("")), cut, Bytes(), OldRecord(2.5, {.params = kHuge}),
          OldRecord(2.5, {.params = -1}), OldRecord(2.5, {.switches = kHuge}), OldRecord(2.5, {.names = kHuge}),
          OldRecord(2.5, {.hotPoints = kHuge}), OldRecord(2.5, {.numbers = kHuge})})
        AddOld(damaged);
    // A count of 0.9 truncates to 0, and 20 parameters would need 39 items where there are 38. 2e9
    // still fits an int, while 1e300 does not and must be rejected before it is converted.
    for (const AttributeSet& damaged : std::vector<AttributeSet>{{.path = L""},
                                                                 {.paramCount = std::nullopt},
                                                                 {.paramCount = 0.9},
                                                                 {.paramCount = 20},
                                                                 {.paramCount = 2e9},
                                                                 {.hotPointCount = std::nullopt},
                                                                 {.hotPointCount = 1},
                                                                 {.hotPointCount = 1e300}})
        damaged.Add();
    // The bytes here are sound, but the kind or the owner does not match. The owner's name is
    // compared with regard to case, and an object that is already current keeps its bytes.
    AddOld(OldRecord(), /*kind=*/2);
    AddOld(OldRecord(), 1, L"плотикс");
    AddOld(OldRecord(), 1, L"girder");
    AddOld(CurrentRecord(L"другой"), 1, L"plotix_old");
    standin::AddMacro();
    standin::AddLine({0, 0}, {1, 1});
    // Taken before the sound object is added, so that deleting that object afterwards must bring
    // back exactly this state. The sound object comes last to show that nothing read from the
    // damaged ones ends up in its record.
    const SheetState before = SheetState::Now();
    const HostRef sound = AddOld(OldRecord());

    RunCommand(kUpdateCommand);

    EXPECT_EQ(standin::DataOf(sound)->bytes, CurrentRecord());
    standin::Delete(sound);
    EXPECT_EQ(SheetState::Now(), before);
}

TEST_F(OldObjects, TheConversionEndsAtTheFirstObjectThatIsNoLongerValid)
{
    const HostRef first = AddOld(OldRecord());
    const HostRef invalid = AttributeSet().Add();
    // Sound in itself, yet it stays old because it comes after the invalid object.
    const HostRef next = AddOld(OldRecord());
    ASSERT_TRUE(standin::MakeInvalid(invalid));

    RunCommand(kUpdateCommand);

    EXPECT_TRUE(IsConverted(first));
    EXPECT_FALSE(IsConverted(invalid));
    EXPECT_FALSE(IsConverted(next));
}

TEST_F(OldObjects, EditingOneAsksWhetherToConvertThemAll)
{
    const HostRef edited = AddOld(OldRecord());
    const HostRef other = AttributeSet().Add();

    // IDNO has to come first: it leaves both objects old, so the second edit asks again.
    for (const int answer : {IDNO, IDYES}) {
        Drive([&] { Library().Edit(edited); },
              [&] { EXPECT_THAT(driver::AnswerMessageBox(answer), StartsWith(L"На чертеже обнаружены Плотиксы")); });
        EXPECT_EQ(IsConverted(edited), answer == IDYES);
        EXPECT_EQ(IsConverted(other), answer == IDYES);
    }
}

TEST_F(OldObjects, AnyFailingHostCallLeavesEachObjectAsItWasOrWhollyConverted)
{
    // Added once, outside prepare, as neighbours that the conversion has to pass over.
    AddOld(OldRecord(), 1, L"girder");
    AddOld(CurrentRecord(L"другой"), 1, L"plotix_old");
    std::vector<HostRef> objects;
    // Without mark templates: the 2D API answers for one that it fails to read as for one that is not there.
    const auto prepare = [&] { objects = {AddOld(OldRecord()), AttributeSet{.hasTemplates = false}.Add()}; };
    // An old object may remain only if some host call is on record as failed; otherwise both must
    // be converted.
    const auto check = [&] {
        EXPECT_TRUE(std::ranges::all_of(objects, IsConverted) || !standin::LastFailedCall().empty());
    };
    SweepHostCalls({.prepare = prepare, .run = [&] { RunCommand(kUpdateCommand, ConfirmAll); }, .check = check});
}

} // namespace
