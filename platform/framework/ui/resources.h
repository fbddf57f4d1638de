#pragma once

#include "platform/framework/text.h"
#include "platform/framework/ui/gdi.h"

/// The resources of the module that this code is linked into. Each library has its own copy of the layer, so nothing
/// has to be switched when a call comes in from the host or from another library.
namespace ui {

HINSTANCE ThisModule();

/// Empty when the module has no such string.
CString LoadText(int id);
CIcon LoadIconResource(int id, int width, int height);
/// A size of 0 keeps the bitmap's own; `flags` are those of LoadImage, such as LR_LOADMAP3DCOLORS.
CBitmap LoadBitmapResource(int id, int width = 0, int height = 0, UINT flags = 0);

} // namespace ui
