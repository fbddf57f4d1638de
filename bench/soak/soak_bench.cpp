// A long day's work must leave the process holding no more than it did after the first few minutes.

#include "bench/support/bench.h"
#include "sdk/plotix.h"
#include "standin/driver/play.h"
#include "tests/support/system/designer.h"
#include "tests/support/system/samples.h"

namespace {

constexpr int kRounds = 2000;
/// Such a round opens two dialogs.
constexpr int kRoundsToADialogRound = 20;
constexpr int kLoads = 50;

/// Less than the smallest block of the heap for each time round, so that no steady leak can pass.
constexpr double kBytesPerRound = 4;
/// Even an empty C++ DLL of MinGW's leaves 352 bytes of its thread library behind each time it is loaded.
constexpr double kBytesPerDll = 400;

struct Holdings {
    static Holdings Now();

    double heapBytes;
    int windows;
    int gdiObjects;
    int interfaces;
    int hostObjects;
};

double CountHeapBytes()
{
    HANDLE heaps[64];
    double bytes = 0;
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps)))
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
    return bytes;
}

int CountWindows(HWND parent)
{
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));)
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            count += 1 + CountWindows(window);
    return count;
}

/// Wine's GetGuiResources counts nothing, but Wine takes a bare index into its table for a handle.
int CountGdiObjects()
{
    int count = 0;
    for (std::uintptr_t index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

Holdings Holdings::Now()
{
    driver::Settle();
    return {CountHeapBytes(), CountWindows(nullptr) + CountWindows(HWND_MESSAGE), CountGdiObjects(),
            standin::LiveInterfaces(), standin::LiveEntities()};
}

/// A count that cannot move would be flat too.
void CheckCounters(const Designer& designer)
{
    const Holdings before = Holdings::Now();
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    const HWND window = CreateWindowW(L"Static", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    const HostRef wall = designer.Place(samples::kWall, {0, 0});
    const Holdings after = Holdings::Now();
    bench::Require(after.heapBytes > before.heapBytes && after.windows > before.windows &&
                       after.gdiObjects > before.gdiObjects && after.interfaces > before.interfaces &&
                       after.hostObjects > before.hostObjects,
                   "every counter moves");
    standin::Delete(wall);
    DestroyWindow(window);
    DeleteObject(pen);
}

/// Runs `step` until whatever is made only once has been made, and then `times` more.
void Soak(bench::Report& report, const std::string& what, int warmUp, int times, double bytesAllowed,
          const std::function<void(int)>& step)
{
    for (int i = 0; i < warmUp; ++i)
        step(i);
    const Holdings before = Holdings::Now();
    for (int i = 0; i < times; ++i)
        step(i);
    const Holdings after = Holdings::Now();

    std::printf("%s\n", what.c_str());
    report.Add("  heap bytes gained, for each", (after.heapBytes - before.heapBytes) / times, bytesAllowed);
    report.Add("  windows gained", after.windows - before.windows, 0);
    report.Add("  GDI objects gained", after.gdiObjects - before.gdiObjects, 0);
    report.Add("  COM objects of the host gained", after.interfaces - before.interfaces, 0);
    report.Add("  other objects of the host gained", after.hostObjects - before.hostObjects, 0);
}

HostRef InsertWall(const Designer& designer)
{
    const std::wstring library = standin::StageFolder() + L"\\libs\\plotix\\bases\\walls\\walls.vgl";
    return PLOTIX_FUNCTION(designer.Library().Module(), pxInsertMacroPX_2010)(library.c_str(), 0, 0, 0, 0, 0, 0, 0, 0);
}

void WorkOnAWall(const Designer& designer, bool inDialogs)
{
    HostRef wall =
        inDialogs ? designer.Edit(designer.PlaceBetween(samples::kWall, {0, 0}, {1000, 0})) : InsertWall(designer);
    bench::Require(PLOTIX_FUNCTION(designer.Library().Module(), plotix_SetRelative2)(0, 0, wall, 3.3),
                   "the wall is changed");
    wall = designer.Drag(designer.Drag(wall, samples::kMovingEnd, {1500, 500}), samples::kMovePoint, {100, 100});
    bench::Require(standin::Delete(wall), "the wall is there to be deleted");
}

std::unique_ptr<standin::Library> Load(const std::wstring& path)
{
    bench::Require(!GetModuleHandleW(path.substr(path.rfind(L'\\') + 1).c_str()), "the library was really unloaded");
    auto library = standin::Library::Load(path);
    bench::Require(library != nullptr, "the library loads");
    return library;
}

void OpenAndCloseConverter()
{
    const auto converter = Load(L"libs\\Baseport.vlx");
    const auto close = [] { driver::WaitForWindow(L"EDB-2-FDB").Item(IDCANCEL).Click(); };
    bench::Require(driver::Play([&] { converter->Run(1); }, close).empty(), "the converter's dialog opens");
}

} // namespace

int main()
{
    Designer designer;
    bench::Report report;
    CheckCounters(designer);

    Soak(report, "50 loads of Baseport.vlx, with NorvanDataAccess.dll, each opening its dialog", 3, kLoads,
         2 * kBytesPerDll, [](int) { OpenAndCloseConverter(); });
    Soak(report, "50 loads of Basecraft.vlx", 3, kLoads, kBytesPerDll,
         [](int) { Load(L"libs\\plotix\\EDB\\Basecraft.vlx"); });
    Soak(report, "50 loads of plotix_old.vlx, with three DLLs of the host, each placing an object", 3, kLoads,
         4 * kBytesPerDll, [&](int) {
             designer.Reload();
             standin::Delete(designer.Place(samples::kWall, {0, 0}));
             designer.Unload();
             bench::Require(!GetModuleHandleW(L"plotix_old.vlx"), "the library was really unloaded");
         });
    designer.Reload();
    Soak(report, "2,000 rounds of placing, editing and dragging, with 200 dialogs", 3 * kRoundsToADialogRound, kRounds,
         kBytesPerRound, [&](int round) { WorkOnAWall(designer, round % kRoundsToADialogRound == 0); });
    return report.ExitCode();
}
