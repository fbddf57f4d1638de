/// What the stand-in knows of a 3D document. There is no geometry: a part is its variables and its colour.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Point3D {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct PartPlacement {
    Point3D origin;
    /// Points that the two axes run through.
    Point3D firstAxis{1, 0, 0};
    Point3D secondAxis{0, 1, 0};
};

struct PartColour {
    /// As a COLORREF.
    int colour = 0;
    double opacity = 1;

    bool operator==(const PartColour&) const = default;
};

struct PartVariable {
    std::wstring name;
    double value = 0;

    bool operator==(const PartVariable&) const = default;
};

/// A document's own part, or a component of an assembly.
struct ModelPart {
    /// The colour mode until a library sets another: the colour is that of the part file.
    static constexpr int kInheritedColour = 1;

    std::wstring name;
    /// The part file of a component.
    std::wstring file;
    /// The part file that this one is the mirror image of.
    std::wstring mirrorOf;
    int flag = 0;
    int colourMode = kInheritedColour;
    std::optional<PartColour> colour;
    std::vector<PartVariable> variables;
    PartPlacement placement;
};

/// The content of a part file or an assembly file.
struct Model3D {
    bool assembly = false;
    ModelPart part;
    std::vector<ModelPart> components;
};

} // namespace standin
