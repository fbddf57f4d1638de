#pragma once

#include <windows.h>

#include "platform/framework/text.h"

/// False, with no file left behind, when the picture was not saved.
bool SaveBitmapAsPng(HBITMAP bitmap, const CString& path);

/// Replaces a PNG file by a white square with the picture fitted into its middle. A file that does not load, or that
/// cannot be replaced, stays as it is.
void FitPngIntoSquare(const CString& path, int side);
