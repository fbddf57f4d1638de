/// The colours of 3D models. A mirrored part does not inherit its model's colour, so its component has to be given it.
#pragma once

#include "platform/framework/text.h"

#include <map>
#include <optional>

struct Part3D;

/// The colour of one model as the host reported it.
struct cModelColour3D {
    /// The model itself, never a file derived from it.
    CString modelPath;
    int colourMode = 0;
    int colour = 0;
    double opacity = 0.0;
};

/// By model path, compared exactly. The first colour that was met for a model stays.
using cModelColourCache = std::map<CString, cModelColour3D>;

/// The library's one cache.
cModelColourCache& ModelColourCache();

/// Reads a part's colour as that of the model, and offers it to the cache. Nothing for a part without a colour.
std::optional<cModelColour3D> ReadModelColour3D(Part3D& part, const CString& modelPath, cModelColourCache& cache);

const cModelColour3D* FindModelColour3D(const CString& modelPath, const cModelColourCache& cache);

/// From the cache, or else from a view of the model in the current sheet; null when neither has it.
const cModelColour3D* GetModelColour3D(const CString& modelPath, cModelColourCache& cache);
