// Building a sheet into an assembly takes time in proportion to its objects.
#include "bench/support/bench.h"
#include "sdk/plotix.h"
#include "standin/host/api3d/steering3d.h"
#include "tests/support/model3d/records.h"

#include <filesystem>

namespace {

/// Seconds to build a new sheet of that many objects, every fourth of them mirrored.
double BuildSeconds(const standin::Library& library, int objects, const char* copyFolder)
{
    const HostRef sheet = standin::NewSheet();
    for (int i = 0; i < objects; ++i) {
        const ObjectBlob record = i % 3 == 0 ? DoorRecord() : WallRecord();
        AddRecord(i % 4 == 0 ? Mirrored(record) : record, {100.0 * i, 0}, i);
    }

    const auto build = library.Export<decltype(BuildFloor3d)>("BuildFloor3d");
    std::vector<HostRef> assemblies;
    const double seconds =
        bench::Seconds([&] { build(assemblies.emplace_back(standin::NewAssembly()), 0, 0, 0, 0, copyFolder); }, 3);

    for (const HostRef assembly : assemblies) {
        bench::Require(std::ssize(standin::ModelOf(assembly)->model.components) == objects, "one component each");
        standin::CloseDocument3D(assembly);
    }
    standin::CloseSheet(sheet);
    return seconds;
}

double Growth(const standin::Library& library, const char* copyFolder)
{
    const double few = BuildSeconds(library, 500, copyFolder);
    return BuildSeconds(library, 5000, copyFolder) / few;
}

} // namespace

int main()
{
    const auto library = standin::Library::Load(L"libs\\plotix\\plotix_old.vlx");
    bench::Require(library != nullptr, "the library loads");
    std::filesystem::create_directory("copies");

    bench::Report report;
    report.Add("3D, models in place: 5,000 objects against 500", Growth(*library, ""), 12);
    report.Add("3D, models copied: 5,000 objects against 500",
               Growth(*library, std::filesystem::absolute("copies").string().c_str()), 12);
    return report.ExitCode();
}
