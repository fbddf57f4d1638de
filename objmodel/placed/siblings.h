/// What placed objects ask of other application libraries of the host.
#pragma once

#include <windows.h>

/// An export of a library that is in the process or can be loaded by its bare name; null otherwise. A library that is
/// loaded here stays loaded.
FARPROC GetSiblingProc(const wchar_t* libraryFile, const wchar_t* exportName);

/// For how many floors a view stands; 1 when nobody knows.
int GetFloorViewCount(int viewNumber);
