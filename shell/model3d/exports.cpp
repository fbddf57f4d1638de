// The exports through which another library builds a model floor by floor.
#include "platform/framework/code_page.h"
#include "platform/vardel/api3d/runtime.h"
#include "sdk/plotix.h"
#include "shell/application/app.h"
#include "shell/model3d/floor_list.h"

namespace {

/// The floors collected so far. What is left at unload goes with it.
cFloorList g_floors;

void AddCurrentSheet(double levelInMillimetres)
{
    auto objects = ReadSheetObjectsWhileValid();
    if (!objects)
        return;
    for (cFloorObject& record : *objects) {
        record.object->SetLevel(record.object->GetLevel() + levelInMillimetres / 1000);
        g_floors.push_back(std::move(record));
    }
}

void BuildFloors(Document3D& document, const CString& copyFolder)
{
    // Emptied first, so that after an error no object is built a second time.
    for (const cFloorObject& record : std::exchange(g_floors, {}))
        record.InsertInto(document, copyFolder, /*copyIndex=*/0);
}

} // namespace

extern "C" {

__declspec(dllexport) void __stdcall CreateModel3d()
{
    RunExport([] { g_floors.clear(); });
}

__declspec(dllexport) void __stdcall CreateFloor3d(double level)
{
    Guarded([&] { AddCurrentSheet(level); });
}

__declspec(dllexport) void __stdcall BuildModel()
{
    Guarded([] {
        if (const auto document = cRuntime3D().ActiveDocument())
            BuildFloors(*document.Raw(), {});
    });
}

__declspec(dllexport) void __stdcall BuildFloor3d(HostRef document3D, int, int, int, int, const char* copyFolder)
{
    RunExport([&] {
        const auto document = cRuntime3D().DocumentOf(document3D);
        if (!document)
            return;
        AddCurrentSheet(0);
        BuildFloors(*document.Raw(), ToWide(copyFolder ? copyFolder : ""));
    });
}

__declspec(dllexport) void __stdcall SetColorPropertiesPX(int columnColour, double columnTransparency, int stairsColour,
                                                          double stairsTransparency)
{
    RunExport([&] {
        CpxApp::Get().SetColorProperties({columnColour, columnTransparency, stairsColour, stairsTransparency});
    });
}
}
