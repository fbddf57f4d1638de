// The sibling that sees to the copies of its part files itself.
#include "tests/system/model3d/siblings/sibling.h"

extern "C" __declspec(dllexport) void __stdcall Build3DEx(HostRef document, HostRef texts, int, const char* copyFolder)
{
    State()->copyFolder = copyFolder;
    BuildBeams(document, texts);
}

extern "C" __declspec(dllexport) void __stdcall Build3D(HostRef, HostRef, int)
{
    State()->copyFolder = "Build3D was called";
}
