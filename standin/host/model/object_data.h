/// A drawing object as a plain value, apart from any document: what fragments, files and the group buffer hold.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/host/model/shape.h"

namespace standin {

/// What a live object and its plain value have in common.
struct ObjectContent {
    Shape shape{};
    int layer = 0;
    /// Of a macro object or an insertion: the frame of what it holds.
    Placement placement{};
    std::optional<LibraryData> library{};
    /// Of a model view.
    std::wstring modelFile{};
};

struct ObjectData : ObjectContent {
    std::vector<AttributeData> attributes{};
    std::vector<SpecEntry> specEntries{};
    std::vector<ObjectData> children{};
};

struct Variable {
    std::wstring name;
    double value = 0.0;
};

} // namespace standin
