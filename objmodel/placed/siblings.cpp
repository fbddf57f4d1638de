#include "objmodel/placed/siblings.h"

#include "platform/framework/code_page.h"

FARPROC GetSiblingProc(const wchar_t* libraryFile, const wchar_t* exportName)
{
    HMODULE module = GetModuleHandleW(libraryFile);
    if (!module)
        module = LoadLibraryW(libraryFile);
    return module ? GetProcAddress(module, ToAnsi(exportName).GetString()) : nullptr;
}

int GetFloorViewCount(int viewNumber)
{
    using GetViewFloorsCount = int(__stdcall*)(int viewNumber);
    const auto address = reinterpret_cast<void*>(GetSiblingProc(L"Quenlib.vlx", L"GetViewFloorsCount"));
    const int floors = address ? reinterpret_cast<GetViewFloorsCount>(address)(viewNumber) : 0;
    return floors != 0 ? floors : 1;
}
