// What one cursor move costs while an object is being placed: it must not grow with the sheet or with the base.

#include "bench/support/bench.h"
#include "platform/framework/format.h"
#include "tests/support/system/designer.h"
#include "tests/support/system/samples.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kSheetObjects = 2000;
constexpr int kBaseRows = 20000;
constexpr int kMovesPerRun = 100;
constexpr int kRuns = 9;

/// Seconds for a run of moves, from the host's sending the first to its asking for the one after the last.
double TimeMoves(const Designer& designer, bool specified)
{
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> marks;
    std::vector<standin::CursorEvent> events;
    for (int run = 0; run <= kRuns; ++run) {
        for (int move = 0; move < kMovesPerRun; ++move)
            events.push_back(standin::CursorEvent::Move(move, run));
        events.push_back(standin::CursorEvent::Do([&] { marks.push_back(Clock::now()); }));
    }

    standin::ResetCalls();
    designer.Insert(samples::kWall, ObjectDialog::kByPoint, events,
                    [&](const ObjectDialog& dialog) { dialog.SetInSpecification(specified); });
    const int moves = (kRuns + 1) * kMovesPerRun;
    bench::Require(standin::CallCount("WriteLibraryObjectData") == moves, "every move stores the object");
    bench::Require(standin::CallCount("SetSpecObjectValue") == (specified ? moves : 0), "the entry follows the flag");

    auto best = Clock::duration::max();
    for (int run = 0; run < kRuns; ++run)
        best = std::min(best, marks[run + 1] - marks[run]);
    return std::chrono::duration<double>(best).count();
}

void FillSheet(const Designer& designer)
{
    const HostRef wall =
        designer.Place(samples::kWall, {0, 0}, [](const ObjectDialog& dialog) { dialog.SetInSpecification(true); });
    for (int copy = 1; copy < kSheetObjects; ++copy)
        standin::Copy(wall, {1200.0 * (copy % 50), 600.0 * (copy / 50)});
    bench::Require(standin::SpecEntries().size() == kSheetObjects, "the sheet is full of specified objects");
}

/// Puts a large table before the walls' own, so that whatever reads the base has to pass it.
void EnlargeBase()
{
    CString rows;
    for (int row = 0; row < 100; ++row)
        rows += Format(L"\"Б-%i\" 0 \"\" \"\" \"\" 1000 250 3000 \"Блок\" \"\" \"\" \"Стена\" 0\n", row);
    std::wstring table = L"[DATA_9]\n";
    for (int folder = 0; folder < kBaseRows / 100; ++folder)
        table += Format(L"FOLDER=Блоки|Серия %i\n%s", folder, rows);

    const CString file = standin::StageFolder() + L"\\libs\\plotix\\bases\\walls\\walls.edb";
    CString text = ReadTextFile(file);
    bench::Require(text.Replace(L"[DATA_0]", table + L"[END]\n[DATA_0]") == 1, "the base has its table");
    WriteTextFile(file, text);
}

} // namespace

int main()
{
    Designer designer;
    bench::Report report;
    const double plain = TimeMoves(designer, false);
    const double specified = TimeMoves(designer, true);

    FillSheet(designer);
    report.Add("cursor move among 2,000 objects / in an empty sheet", TimeMoves(designer, false) / plain, 1.5);
    report.Add("specified cursor move among 2,000 specified objects / in an empty sheet",
               TimeMoves(designer, true) / specified, 1.5);

    standin::NewSheet();
    designer.Unload();
    EnlargeBase();
    designer.Reload();
    report.Add("specified cursor move with a base of 20,000 rows / of 4", TimeMoves(designer, true) / specified, 1.5);
    return report.ExitCode();
}
