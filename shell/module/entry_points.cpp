// The application object, and the exports through which the host learns of the library and runs it.

#include "objmodel/placed/host_document.h"
#include "resources/plotix/resource_ids.h"
#include "shell/application/app.h"
#include "shell/legacy/old_objects.h"
#include "shell/level/change_level.h"
#include "shell/model3d/construction.h"

namespace {

CpxApp theApp(cCommands{.create3DConstruction = Create3DConstructionCommand,
                        .convertOldObjects = ConvertOldObjects,
                        .changeLevel = ChangeLevelCommand});

/// The host may offer its menus while a command's dialog or point request runs.
bool g_commandRunning = false;

/// The object that the host is to edit, read anew; null when it cannot be.
std::unique_ptr<cObject> LoadActiveObject()
{
    const HostRef active = GetActiveLibraryObject();
    if (active == 0)
        return nullptr;
    if (const int view = GetObjectViewNumber(active); view != GetObjectViewNumber(host::kCurrent))
        SetCurrentView(view);
    // A stretch draws the object again, and no command need have run in this view.
    theApp.StoreViewScale();

    auto object = std::make_unique<cObject>();
    return object->LoadFromHost(active) ? std::move(object) : nullptr;
}

} // namespace

extern "C" {

__declspec(dllexport) const wchar_t* __stdcall LIBRARYNAMEW()
{
    return kOwnerName;
}

__declspec(dllexport) const wchar_t* __stdcall DisplayLibraryNameW()
{
    return CpxApp::kDisplayName;
}

__declspec(dllexport) unsigned __stdcall LIBRARYID()
{
    return IDR_MENU;
}

__declspec(dllexport) int __stdcall LibToolBarId(int first, int second)
{
    return first == 1 && second == 0 ? IDR_TOOLBAR : -1;
}

__declspec(dllexport) unsigned __stdcall LibraryBmpBeginID(unsigned sizeClass)
{
    constexpr unsigned kFirstIds[] = {IDB_COMMANDS_16, IDB_COMMANDS_24, IDB_COMMANDS_32, IDB_COMMANDS_48};
    return sizeClass < std::size(kFirstIds) ? kFirstIds[sizeClass] : 0;
}

__declspec(dllexport) void __stdcall LIBRARYENTRY(unsigned command)
{
    if (g_commandRunning || theApp.IsObjectInUse())
        return;
    g_commandRunning = true;
    RunExport([command] {
        theApp.RunCommand(command);
        EndLibraryOperation();
    });
    g_commandRunning = false;
}

__declspec(dllexport) void __stdcall LibObjInterfaceEntry(int kind, int what, void** out)
{
    if (!out || kind != host::kLibraryObjectInterface)
        return;
    RunExport([what, out] {
        const cScopeExit end(EndLibraryOperation);
        if (what != host::kHotPointInterface)
            return;
        if (ILibHPObject* object = LoadActiveObject().release()) {
            object->AddRef();
            *out = object;
        }
    });
}

} // extern "C"
