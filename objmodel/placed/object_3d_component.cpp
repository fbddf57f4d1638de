// An object as one component of an assembly: its placement, its variables and its colour.
#include "objmodel/bases/columns.h"
#include "objmodel/files/file_system.h"
#include "objmodel/placed/environment.h"
#include "objmodel/placed/model_colour.h"
#include "objmodel/placed/object.h"
#include "objmodel/registry/databases.h"
#include "platform/vardel/api3d/interfaces.h"

#include <cmath>

using db::cProjection;

namespace {

constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr int kOwnComponentFlag = 1;

struct Axes {
    cPoint3D first;
    cPoint3D second;
};

/// The model's axes for a projection, in a frame whose Y points up and whose Z is the sheet's -Y.
Axes AxesOf(const CString& projection, double radians)
{
    const cPoint3D along(std::cos(radians), 0, -std::sin(radians));
    const cPoint3D across(std::cos(radians + kQuarterTurn), 0, -std::sin(radians + kQuarterTurn));
    const cPoint3D up(0, 1, 0);

    if (projection == cProjection::kTop)
        return {along, up};
    if (projection == cProjection::kFront)
        return {along, across};
    if (projection == cProjection::kBack)
        return {{-along.x, 0, -along.z}, across};
    if (projection == cProjection::kLeft)
        return {{0, -1, 0}, across};
    if (projection == cProjection::kRight)
        return {up, across};
    return {};
}

bool IsSideView(const CString& projection)
{
    return projection == cProjection::kFront || projection == cProjection::kBack || projection == cProjection::kLeft ||
           projection == cProjection::kRight;
}

/// From the frame of AxesOf into the assembly's, whose Z points up.
cPoint3D ToAssemblyFrame(const cPoint3D& point)
{
    static const cMatrix4 rotation = [] {
        cMatrix4 matrix;
        matrix.SetRotationX(kQuarterTurn);
        return matrix;
    }();
    return point * rotation;
}

void SetAxis(Placement3D& placement, Axis3D axis, const cPoint3D& origin, const cPoint3D& direction)
{
    placement.SetAxisPoint(origin.x + direction.x, origin.y + direction.y, origin.z + direction.z, axis);
}

void ApplyColour(Part3D& part, int colour, double opacity)
{
    part.SetColourMode(kOwnColour3D);
    if (const auto params = Own(part.GetColourParams())) {
        params->SetColour(colour);
        params->SetOpacity(opacity);
    }
    part.Update();
}

} // namespace

bool cObject::InsertComponent3D(const cPath& partFile, const cPoint2D& point, double angle, Document3D& assembly,
                                bool mirrored, const cModelColour3D* colour)
{
    const auto component = Own(assembly.GetPart(PartKind3D::New));
    if (!component)
        return false;

    component->SetName(partFile.GetName().GetString());
    component->SetComponentFlag(kOwnComponentFlag);
    if (cFileSystem::Exists(partFile))
        assembly.SetPartFromFile(partFile.GetFullPath().GetString(), component.Raw(), FALSE, FALSE);

    GetPlacementMatrix3D(point, angle, Own(component->GetPlacement()).Raw(), mirrored);
    component->SetComponentOption(0);
    // A mirrored part has its sizes from the base copy that it was made of.
    if (!mirrored)
        SetVariables3D(Own(component->GetVariables()).Raw());
    SetColours3D(component.Raw(), colour);

    component->FinishComponent();
    component->CommitComponent(TRUE);
    return true;
}

bool cObject::GetPlacementMatrix3D(const cPoint2D& point, double angle, Placement3D* placement, bool mirrored)
{
    if (!placement)
        return false;

    CString& projection = m_data.projectionName;
    if (mirrored && IsSideView(projection)) {
        angle += 180;
        if (projection == cProjection::kFront)
            projection = cProjection::kBack;
        else if (projection == cProjection::kBack)
            projection = cProjection::kFront;
    }

    double height = GetLevel() * kMillimetresPerMetre;
    // The models of a flagged base have their origin half way up.
    if (db::Databases().GetEntryFlag(GetBaseId()) == db::cDatabases::kFlagged)
        height += GetParam(db::column::kHeight).AsDouble() * 0.5;

    const cPoint3D origin = ToAssemblyFrame({point.x, height, -point.y});
    const Axes axes = AxesOf(projection, angle * kDegreesToRadians);
    placement->SetOrigin(origin.x, origin.y, origin.z);
    SetAxis(*placement, Axis3D::First, origin, ToAssemblyFrame(axes.first));
    SetAxis(*placement, Axis3D::Second, origin, ToAssemblyFrame(axes.second));
    return true;
}

bool cObject::SetVariables3D(VariableCollection3D* variables) const
{
    if (!variables)
        return false;
    ForEach3D(*variables, [this](Variable3D& variable) {
        variant value;
        if (GetParamByName(value, variable.GetName()) && value.IsNumber())
            variable.SetValue(value.AsDouble());
    });
    return true;
}

bool cObject::SetColours3D(Part3D* part, const cModelColour3D* colour) const
{
    if (!part)
        return false;

    const cColorProperties* settings = cObjectEnvironment::Current().GetColorProperties();
    const CString type = GetParam(db::column::kTypeText).AsText();
    if (settings && type.StartsWith(L"Лестниц"))
        ApplyColour(*part, settings->stairsColour, 1 - settings->stairsTransparency);
    else if (settings && type.StartsWith(L"Колонна"))
        ApplyColour(*part, settings->columnColour, 1 - settings->columnTransparency);
    else if (colour)
        ApplyColour(*part, colour->colour, colour->opacity);
    return true;
}
