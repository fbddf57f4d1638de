/*
 * Reads and writes the elevation of one placed object, loading it anew by its reference on each
 * call. A reading that fails gives 0.0, just like a real level of zero. A write updates the
 * specification entries only after the object was stored.
 */
#include "shell/exports/object_level.h"

#include "platform/vardel/api2d.h"
#include "shell/application/app.h"

extern "C" __declspec(dllexport) double __stdcall plotix_GetLevel_2010(HostRef reference)
{
    return RunExport(0.0, [&] {
        cObject object;
        return object.LoadFromHost(reference) ? object.GetLevel() : 0.0;
    });
}

extern "C" __declspec(dllexport) int __stdcall plotix_SetRelative2(int, int, HostRef reference, double level)
{
    return RunExport(0, [&] {
        cObject object;
        const bool loaded = object.LoadFromHost(reference);
        object.SetLevel(level);
        const bool stored = loaded && object.StoreToHost();
        if (stored)
            object.UpdateSpecification();
        EndLibraryOperation();
        return stored;
    });
}

int SetObjectLevel(HostRef object, double level)
{
    return plotix_SetRelative2(0, 0, object, level);
}
