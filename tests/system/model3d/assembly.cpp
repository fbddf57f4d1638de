/*
 * Reads back what a model test has built and compares it. ActiveComponents copies the components
 * out of the active document, and NamesOf and VariableOf pick values from such a copy. HasOrigin
 * and StandsAt both go through Has, which compares one point of a placement by distance.
 */
#include "tests/system/model3d/assembly.h"

#include "objmodel/files/path.h"

#include <cmath>

using namespace standin;

namespace {

MATCHER_P(IsNear, expected, "")
{
    // The distance must be strictly under 1e-6, which absorbs rounding from sines and cosines.
    return std::hypot(arg.x - expected.x, arg.y - expected.y, arg.z - expected.z) < 1e-6;
}

testing::Matcher<ModelPart> Has(const char* name, Point3D PartPlacement::*point, Point3D expected)
{
    return testing::Field(&ModelPart::placement, testing::Field(name, point, IsNear(expected)));
}

Point3D Sum(Point3D a, Point3D b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

} // namespace

Components ActiveComponents()
{
    return ModelOf().value().model.components;
}

std::vector<std::wstring> NamesOf(const Components& components)
{
    std::vector<std::wstring> names;
    for (const ModelPart& component : components)
        names.push_back(component.name);
    return names;
}

double VariableOf(const ModelPart& part, const std::wstring& name)
{
    for (const PartVariable& variable : part.variables) {
        // With duplicate names the first variable wins.
        if (variable.name == name)
            return variable.value;
    }
    throw std::runtime_error("the part has no such variable");
}

testing::Matcher<ModelPart> HasOrigin(Point3D origin)
{
    return Has("origin", &PartPlacement::origin, origin);
}

testing::Matcher<ModelPart> StandsAt(Point3D origin, Point3D firstAxis, Point3D secondAxis)
{
    // A placement keeps its axes as points, not directions: for origin {1000, 500, 150} and
    // direction {0, 1, 0} the point expected is {1000, 501, 150}.
    return AllOf(HasOrigin(origin), Has("firstAxis", &PartPlacement::firstAxis, Sum(origin, firstAxis)),
                 Has("secondAxis", &PartPlacement::secondAxis, Sum(origin, secondAxis)));
}

std::wstring InStage(const std::wstring& relativePath)
{
    return std::wstring(cPath(StageFolder() + L'\\' + relativePath).GetFullPath());
}

void standin::PrintTo(const Point3D& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

void standin::PrintTo(const ModelPart& part, std::ostream* out)
{
    *out << testing::PrintToString(part.name) << " at " << testing::PrintToString(part.placement.origin);
}
