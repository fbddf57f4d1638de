/// Part files (.vpm) and assembly files (.vam): UTF-8 text, a keyword and its values to a line.
///
///     # A comment
///     part                      or "assembly"; comes first
///     colour 3C78B4 1           a COLORREF in hexadecimal, and the opacity
///     variable L 900
///     mirror-of C:\door.vpm
///     view isometric            how the model was last turned; not kept
///     component door_0          the lines that follow describe this component, with these as well:
///     file C:\door_0.vpm
///     flag 1
///     colour-mode 0
///     placement 0 0 0  1 0 0  0 1 0      the origin and a point on each axis
#pragma once

#include "standin/host/api3d/model3d.h"
#include "standin/host/types/export.h"

namespace standin {

/// Nothing when the file is missing or damaged.
STANDIN_API std::optional<Model3D> ReadModelFile(const std::wstring& path);
bool WriteModelFile(const std::wstring& path, const Model3D& model);

} // namespace standin
