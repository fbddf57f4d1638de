#include "objmodel/placed/object.h"

#include "objmodel/placed/host_document.h"
#include "platform/vardel/iterators.h"
#include "platform/vardel/scopes.h"

#include <algorithm>

namespace {

bool MirrorAboutXAxis(HostRef part)
{
    return MirrorObject(part, 0.0, 0.0, 1.0, 0.0) != 0;
}

/// Moves each object of the buffered group into the macro object as the walk reaches it, up to the first that the
/// host no longer reports valid.
bool MoveIntoMacro(HostRef buffered, HostRef macro)
{
    const auto parts = host::ObjectsWhileValid(ObjectType::All, buffered);
    for (const HostRef part : parts) {
        if (!AddObjectToMacro(macro, part))
            return false;
    }
    return static_cast<bool>(parts);
}

} // namespace

HostRef cObject::TakeDrawingFromBuffer()
{
    if (!HasBaseId() || !m_drawingInBuffer)
        return 0;
    m_drawingInBuffer = false;
    return GetGroupFromBuffer();
}

bool cObject::MakeGroupFromBuffer()
{
    // Whatever fails, the buffered group goes, and so does a new group that is not kept.
    const host::OwnedObject buffered(TakeDrawingFromBuffer());
    if (!buffered)
        return false;
    auto [group, macro] = MakeMacroGroup([] {});
    if (!group || !MoveIntoMacro(buffered.Get(), macro))
        return false;
    ResetGroup(buffered.Get(), GroupReset::DeleteTemporaryObjects);
    m_group = group.Release();
    m_macro = macro;
    return true;
}

bool cObject::TakeBufferGroup()
{
    const HostRef buffered = TakeDrawingFromBuffer();
    if (buffered == 0)
        return false;
    m_group = buffered;
    m_macro = host::Objects(ObjectType::Macro, buffered).First();
    return m_macro != 0;
}

HostRef cObject::GetGroup()
{
    if (MakeGroupFromBuffer())
        MoveTo(0.0, 0.0);
    return m_group;
}

HostRef cObject::GetBufferGroup()
{
    if (TakeBufferGroup())
        MoveTo(0.0, 0.0);
    return m_group;
}

cPoint2D cObject::AsStored(cPoint2D point) const
{
    if (m_drawingMirrored != m_data.mirrored)
        point.y = -point.y;
    return point;
}

bool cObject::PlaceAt(double x, double y, double angle)
{
    const cPoint2D base = AsStored(GetBasePoint());
    return m_macro != 0 && SetMacroPlacement(m_macro, x - base.x, y - base.y, 0.0, PlacementKind::Absolute) &&
           RotateObject(m_macro, x, y, angle);
}

bool cObject::MoveBy(double dx, double dy)
{
    return m_macro != 0 && SetMacroPlacement(m_macro, dx, dy, 0.0, PlacementKind::Relative);
}

bool cObject::GetPlacement(double* x, double* y, double* angle) const
{
    cPoint2D origin;
    double turn = 0.0;
    if (m_macro == 0 || !GetMacroPlacement(m_macro, &origin.x, &origin.y, &turn))
        return false;
    cPoint2D base = AsStored(GetBasePoint());
    base.Rotate(turn);
    if (x)
        *x = origin.x + base.x;
    if (y)
        *y = origin.y + base.y;
    if (angle)
        *angle = turn;
    return true;
}

cPoint2D cObject::GetPoint() const
{
    cPoint2D point;
    GetPlacement(&point.x, &point.y, nullptr);
    return point;
}

double cObject::GetAngle() const
{
    double angle = 0.0;
    GetPlacement(nullptr, nullptr, &angle);
    return angle;
}

bool cObject::Rebuild(bool store, bool redraw, bool updateSpecification)
{
    if (m_group == 0)
        return false;
    if (store) {
        if (m_drawingMirrored != m_data.mirrored && !MirrorHotPoints(true))
            return false;
        if (!StoreToHost())
            return false;
    }
    if (redraw)
        RedrawObject(m_group);
    if (updateSpecification)
        UpdateSpecification();
    return true;
}

bool cObject::MirrorDrawing()
{
    // An iterator over container 0 would walk the whole sheet.
    if (m_macro == 0)
        return false;
    const host::EditModeScope editMode;
    if (!editMode)
        return false;
    const auto parts = ListObjects(m_macro);
    if (!parts)
        return false;
    const auto refused = std::ranges::find_if_not(*parts, MirrorAboutXAxis);
    if (refused == parts->end())
        return true;
    std::for_each(parts->begin(), refused, MirrorAboutXAxis);
    return false;
}

bool cObject::MirrorHotPoints(bool mirrorDrawing)
{
    if (mirrorDrawing && !MirrorDrawing())
        return false;
    for (cHotPoint& hotPoint : m_data.hotPoints)
        hotPoint.point.y = -hotPoint.point.y;
    m_drawingMirrored = !m_drawingMirrored;
    return true;
}

bool cObject::FlipAndStore()
{
    const auto flip = [this] {
        if (!MirrorHotPoints(true))
            return false;
        m_data.mirrored = !m_data.mirrored;
        return true;
    };
    if (!flip())
        return false;
    if (StoreToHost())
        return true;
    // The host may have taken the record and refused only the commit, so it is written again.
    const bool undone = flip();
    StoreToHost();
    return !undone;
}

void cObject::CheckMirroring()
{
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    int mirroredByHost = 0;
    m_mirroredByHost = false;
    if (m_macro == 0 || !GetMacroPlacementEx(m_macro, &x, &y, &angle, 0, &mirroredByHost) || !mirroredByHost)
        return;

    // The host mirrors about the vertical axis and we about the horizontal one; the two differ by half a turn.
    const host::EditModeScope editMode;
    m_mirroredByHost = true;
    if (!SetMacroPlacementEx(m_macro, x, y, angle + 180.0, 0, false))
        return;
    if (!FlipAndStore()) {
        SetMacroPlacementEx(m_macro, x, y, angle, 0, true);
        return;
    }
    m_mirroredByHost = false;

    // There and back, which makes the host show the object anew.
    constexpr double kNudge = 0.001;
    if (MoveBy(0.0, kNudge))
        MoveBy(0.0, -kNudge);
}
