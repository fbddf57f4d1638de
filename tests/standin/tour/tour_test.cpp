/*
 * Plays the whole tour into a folder of the stage and then checks what it left there. The saved
 * sheet is opened again and compared object by object, so the checks cover the file and not just
 * the state in memory. The pictures, the 3D assembly and the packets in the database are checked
 * from their own files. ObjectMarked finds objects by their mark, since the sheet itself lists
 * them in drawing order.
 */
#include "standin/tour/tour.h"

#include <filesystem>

#include "standin/host/api3d/steering3d.h"
#include "tests/support/firebird/database_file.h"
#include "tests/support/system/sheet.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr int kMarkColumn = 10;
constexpr int kDoorMaterialColumn = 14;

// Gives the first match, or 0 when no object has the mark. The at() call throws for an object with
// fewer than 11 parameters, so each object on the sheet must have a mark column.
HostRef ObjectMarked(const wchar_t* mark)
{
    for (const HostRef object : standin::SheetObjects()) {
        if (RecordOf(object).params.at(kMarkColumn).AsText() == mark)
            return object;
    }
    return 0;
}

std::vector<std::wstring> SpecifiedNames()
{
    std::vector<std::wstring> names;
    for (standin::SpecEntry& entry : standin::SpecEntries())
        names.push_back(entry.columns[5]);
    return names;
}

void ExpectThePlan()
{
    // There are 18 objects but 13 specification entries below, so the two counts must not be
    // expected to match.
    EXPECT_EQ(standin::SheetObjects().size(), 18u);
    EXPECT_THAT(SpecifiedNames(),
                UnorderedElementsAre(L"Стена кирпичная 380, L=9600", L"Стена кирпичная 380, L=9600",
                                     L"Стена кирпичная 380, L=5600", L"Стена кирпичная 380, L=5600",
                                     L"Перегородка 120, L=5600", L"Перегородка 120, L=5800",
                                     L"Окно ОП 15-15, 1500x1500", L"Окно ОП 15-15, 1500x1500",
                                     L"Окно ОП 15-15, 1500x1500", L"Дверь ДН 21-13, EI 30", L"Дверь ДГ 21-9, 1000x2100",
                                     L"Дверь ДГ 21-9, 900x2100", L"Радиатор РС 500-1000"));

    // The edited door has kept its place in the drawing order.
    EXPECT_EQ(standin::SheetObjects().at(14), ObjectMarked(L"Д2"));
    EXPECT_TRUE(RecordOf(ObjectMarked(L"Д1")).mirrored);
    // The extent is left, bottom, right, top: 8050 - 6750 gives a width of 1300.
    EXPECT_THAT(LinesExtent(ObjectMarked(L"Д1")), Spans(6750, -190, 8050, 1090));
    EXPECT_THAT(LinesExtent(ObjectMarked(L"Д2")), Spans(4940, 1100, 6060, 2100));
    EXPECT_EQ(RecordOf(ObjectMarked(L"Д3")).params.at(kDoorMaterialColumn).AsText(), L"Дуб");
    EXPECT_EQ(RecordOf(ObjectMarked(L"Д3")).level, 0.0);
    for (const wchar_t* window : {L"ОК1", L"ОК2", L"ОК3"})
        EXPECT_DOUBLE_EQ(RecordOf(ObjectMarked(window)).level, 0.9);
}

TEST(Tour, DrawsChangesExportsAndConverts)
{
    const fs::path folder = standin::StageFolder() + L"\\tour";
    fs::create_directory(folder);

    // An empty string means that the tour ran through. The callback ignores the texts it is given.
    ASSERT_EQ(tour::Play(folder, [](const std::wstring&) {}), "");

    EXPECT_THAT(standin::LeftOpen(), IsEmpty());
    EXPECT_THAT(standin::Messages(), IsEmpty());
    for (const char* picture : {"object-dialog", "stretch", "elevation-marks", "3d-dialog", "plan", "converter"})
        EXPECT_GT(fs::file_size(folder / (picture + std::string(".png"))), 2000u) << picture;

    // Has to come before ExpectThePlan, which reads whatever sheet is open.
    ASSERT_NE(standin::OpenSheet(folder / "plan.vsh"), 0);
    ExpectThePlan();

    const auto assembly = standin::ReadModelFile(folder / "3d" / L"Сборка Плотикс.vam");
    ASSERT_TRUE(assembly);
    EXPECT_EQ(assembly->components.size(), 18u);
    // The sheet keeps levels in metres and the assembly in millimetres, so the three windows at
    // 0.9 must appear at 900.
    const auto height = [](const standin::ModelPart& part) { return part.placement.origin.z; };
    EXPECT_THAT(assembly->components, Contains(ResultOf(height, DoubleNear(900, 1e-6))).Times(3));

    EXPECT_THAT(DatabaseFile(L"product\\NorvanDB\\Norvan.fdb").Rows("select PACKETID from PACKET"),
                UnorderedElementsAre("doors", "windows", "walls", "columns", "stairs", "network"));
}

} // namespace
