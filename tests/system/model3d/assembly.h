/// Looking at an assembly that the library built.
#pragma once

#include "standin/host/api3d/steering3d.h"
#include "standin/host/steering.h"

#include <gmock/gmock.h>

using Components = std::vector<standin::ModelPart>;

/// Of the active 3D document; throws when there is none.
Components ActiveComponents();
std::vector<std::wstring> NamesOf(const Components& components);

/// Throws when the part has no such variable.
double VariableOf(const standin::ModelPart& part, const std::wstring& name);

/// The origin, and the directions of the two axes.
testing::Matcher<standin::ModelPart> StandsAt(standin::Point3D origin, standin::Point3D firstAxis,
                                              standin::Point3D secondAxis);
testing::Matcher<standin::ModelPart> HasOrigin(standin::Point3D origin);

/// A path inside the stage, spelled as the library spells it.
std::wstring InStage(const std::wstring& relativePath);

namespace standin {
void PrintTo(const Point3D& point, std::ostream* out);
void PrintTo(const ModelPart& part, std::ostream* out);
} // namespace standin
