/// Draws objects with GDI: for previews, the host's window and raster files.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "standin/host/model/object.h"

namespace standin {

/// The map that fits an extent, centred and with y upwards, into an area of that size. The fitted size and its corner
/// are whole pixels, as a library that lays markers over a preview works them out.
Transform FitExtent(const Rect& extent, int width, int height);

/// Without a colour each line style has its own. The background is the caller's.
void Paint(HDC context, const std::vector<Object*>& objects, const Transform& toPixels,
           std::optional<COLORREF> colour = {});

} // namespace standin
