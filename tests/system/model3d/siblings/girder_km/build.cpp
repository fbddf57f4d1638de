// The sibling that knows nothing of copy folders.
#include "tests/system/model3d/siblings/sibling.h"

extern "C" __declspec(dllexport) void __stdcall Build3D(HostRef document, HostRef texts, int)
{
    BuildBeams(document, texts);
}
