// Reading and querying a big base, against the floor: what it costs just to read the file's lines, convert them to
// UTF-16 and keep them.

#include "bench/support/bench.h"
#include "objmodel/bases/database.h"
#include "platform/framework/file.h"
#include "platform/framework/format.h"
#include "sdk/plotix.h"
#include "standin/host/steering.h"
#include "tests/support/temp_folder.h"

#include <psapi.h>

namespace {

constexpr int kRows = 100'000;
constexpr int kRowsInFolder = 20;

/// Sixteen fields, some of which repeat from row to row as they do in real bases.
CString Row(const CString& key, int row)
{
    return Format(
        L"\"%s\" \"%ix%i\" \"d%i.vpm\" door.jpg \"\" %i %i,5 2100 \"Дверь %i\" \"ГОСТ 475\" \"\" Дверь 1 %i.25 %i 0\n",
        key, 700 + row % 500, 2000 + row % 400, row % 7, row, 100 + row % 300, row, row % 90, row % 2);
}

CString WriteBase(const TempFolder& folder, const CString& name, int rows, bool treeMode)
{
    std::wstring tree = L"[TREE]\n1#0#Двери\n", data = L"[DATA_0]\nCONTROL_PARAM=A5\n";
    for (int row = 0; row < rows; ++row) {
        const int kind = row / kRowsInFolder;
        if (row % kRowsInFolder == 0) {
            tree += Format(L"g%i#1#Серия %i\nk%i#g%i#Д%i. Дверь#v01#v02#DATA_0\n", kind, kind, kind, kind, kind);
            if (!treeMode)
                data += Format(L"FOLDER=Серия %i|Дверь\nPROJECTION=0|#1|plan\n", kind);
        }
        data += Row(Format(L"Д%i.", kind), row);
    }
    folder.Write(name + L".vgl", L"");
    return folder.Write(name + L".edb", (treeMode ? tree + L"[END]\n" : L"") + data + L"[END]\n");
}

std::vector<std::wstring> ReadLines(const CString& path)
{
    std::vector<std::wstring> lines;
    std::FILE* file = _wfopen(path.GetString(), L"r");
    static char narrow[16384];
    static wchar_t wide[16384];
    while (std::fgets(narrow, sizeof narrow, file))
        lines.emplace_back(wide, MultiByteToWideChar(CP_ACP, 0, narrow, -1, wide, std::size(wide)) - 1);
    std::fclose(file);
    return lines;
}

std::unique_ptr<db::cDatabase> Load(const CString& path)
{
    auto base = std::make_unique<db::cDatabase>();
    bench::Require(base->Read(path, nullptr) && !base->tables[0]->folders.back()->path.IsEmpty(), "the base loads");
    return base;
}

/// The best time that `make` takes; what it made is freed outside that time.
template <class Make>
double SecondsToMake(Make make)
{
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        decltype(make()) made;
        best = std::min(best, bench::Seconds([&] { made = make(); }, 1));
    }
    return best;
}

double MemoryInUse()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize;
}

void MeasureExports(bench::Report& report, const CString& path, double floor)
{
    const auto library = standin::Library::Load(L"libs\\plotix\\plotix_old.vlx");
    const HMODULE module = library->Module();

    const auto query = [&] {
        void* data = nullptr;
        unsigned size = 0;
        PLOTIX_FUNCTION(module, plotix_GetArrayParams2)
        (&data, &size, nullptr, path.GetString(), L"A5>99990&&A14==1", 0);
        bench::Require(data && *static_cast<int*>(data) == 5, "the query finds its rows");
        PLOTIX_FUNCTION(module, plotix_Delete)(data);
    };
    query();
    report.Add("plotix_GetArrayParams2 that keeps few rows / the floor", bench::Seconds(query) / floor, 1);

    px::cCreate3 record;
    record.basePaths = {path.Left(path.GetLength() - 3) + L"vgl"};
    record.selectedPath = Format(L"big|Серия %i|Дверь|%i|", kRows / kRowsInFolder - 1, kRows - 1);
    CArchive request;
    record.Serialize(request);
    const auto create = [&] {
        void* reply = nullptr;
        unsigned size = 0;
        PLOTIX_FUNCTION(module, pxCreate3)(request.GetBytes().data(), request.GetBytes().size(), &reply, &size);
        bench::Require(record.Load(reply, size) && record.paramValues.size() == 16, "the last row is found");
        PLOTIX_FUNCTION(module, pxDeletePtr)(reply);
    };
    report.Add("pxCreate3 for the last row / the floor", bench::Seconds(create) / floor, 1);
}

} // namespace

int main()
{
    const TempFolder folder;
    const CString big = WriteBase(folder, L"big", kRows, /*treeMode=*/false);
    CFile file;
    file.Open(big);
    std::printf("%d rows, %.1f MB\n", kRows, file.GetLength() / 1e6);

    bench::Report report;
    const double before = MemoryInUse();
    auto base = Load(big);
    report.Add("Memory that a loaded base takes / its file's size", (MemoryInUse() - before) / file.GetLength(), 8);

    cExprNode condition;
    condition.ParseCondition(L"A5>50000&&A6<200");
    const double filter = bench::Seconds([&] {
        int kept = 0;
        for (const auto& kind : base->tables[0]->folders)
            for (const auto& row : kind->records)
                if (bool met = false; condition.EvaluateCondition(met, row->values))
                    kept += met;
        bench::Require(kept > 0 && kept < kRows / 2, "the condition selects");
    });
    base.reset();

    const double floor = SecondsToMake([&] { return ReadLines(big); });
    const auto loading = [](const CString& path) { return SecondsToMake([&] { return Load(path); }); };
    const double load = loading(big);
    report.Add("Loading 100,000 rows / the floor", load / floor, 4);
    report.Add("A condition of two comparisons over all rows / the floor", filter / floor, 1);
    report.Add("Loading 100,000 rows / 10,000 rows", load / loading(WriteBase(folder, L"small", kRows / 10, false)),
               12);
    report.Add("The same in tree mode, with 10,000 and 1,000 TREE rows",
               loading(WriteBase(folder, L"bigtree", kRows, true)) /
                   loading(WriteBase(folder, L"tree", kRows / 10, true)),
               12);
    MeasureExports(report, big, floor);
    return report.ExitCode();
}
