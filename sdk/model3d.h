/// The exports of plotix_old through which another library builds a 3D model floor by floor:
///
///     CreateModel3d();
///     // for each floor: make its sheet current, then
///     CreateFloor3d(level);
///     // make the 3D document active, then
///     BuildModel();
///
/// None of them reports a failure, and none rebuilds or saves the 3D document.
#pragma once

extern "C" {

/// Begins a new model: forgets the floors that were collected. Call it first, as it also starts the library up;
/// CreateFloor3d and BuildModel do not, and without the start-up no object finds its model file.
void __stdcall CreateModel3d();

/// Collects the library's objects of the current sheet as a floor, `level` millimetres above their own elevation.
void __stdcall CreateFloor3d(double level);

/// Builds the collected floors into the active 3D document and forgets them. Without such a document they are kept.
void __stdcall BuildModel();

/// Adds the current sheet to the collected floors, at level 0, builds them all into the 3D document with this host
/// reference, and forgets them. With a `copyFolder` (an existing folder, in the ANSI code page) the components use
/// copies of their models there. The four words between are not read.
void __stdcall BuildFloor3d(long document3D, int, int, int, int, const char* copyFolder);

/// The colours of the columns and stairs that are built from now on. A transparency runs from 0 to 1.
void __stdcall SetColorPropertiesPX(int columnColour, double columnTransparency, int stairsColour,
                                    double stairsTransparency);
}
