// Drawing, measuring, moving and deleting objects.
#include <utility>

#include "standin/host/api2d/support.h"
#include "standin/host/automation/object_interface.h"
#include "standin/host/model/group.h"
#include "standin/host/model/host.h"
#include "standin/host/model/specification.h"
#include "standin/host/model/validity.h"

using namespace standin;

namespace {

/// A caller's map is in the sheet's coordinates, but in edit mode in those of the macro object that holds the object.
void ApplyAsGiven(Object& object, const Transform& transform)
{
    // In edit mode the frame is the identity, so the map reaches the object unchanged.
    const Transform frame = TheHost().editMode ? Transform{} : ParentFrame(object);
    // Read from right to left: out of the macro object's coordinates to the sheet, through the
    // caller's map, and back. For a macro object at (100, 0), unturned, a turn about the sheet's
    // (100, 0) becomes a turn about its own (0, 0).
    Apply(object, frame.Inverse() * transform * frame);
}

// Checks all points before it draws, so a refused shape adds nothing to the document.
HostRef Draw(Shape shape)
{
    for (const Point point : shape.points)
        RequireFinite({point.x, point.y});
    return DrawObject({{.shape = std::move(shape), .layer = ActiveDocument().currentLayer}}).ref;
}

} // namespace

int __stdcall IsObjectValid(HostRef object)
{
    // The 0 is the answer on failure, so a call that fails reads as "not valid".
    return HostCall(__func__, 0, [&] { return IsReportedValid(object); });
}

int __stdcall GetObjectBoundingRect(HostRef object, cHostRect* rect)
{
    return HostCall(__func__, [&] {
        // Uses ObjectsOf directly, without the check by which Targets refuses documents and views.
        const Rect extent = Extent(ObjectsOf(object));
        Require(!extent.IsEmpty(), "there is nothing to measure");
        Required(rect) = {extent.low.x, extent.low.y, extent.high.x, extent.high.y};
    });
}

IUnknown* __stdcall GetObjectInterface(HostRef object, HostRef)
{
    return HostCall(__func__, [&] { return automation::CreateObjectInterface(object); });
}

int __stdcall DeleteDocObject(HostRef object)
{
    // When the gate does not admit the call, nothing is erased and the entity is marked as one
    // whose closing failed.
    return ClosingCall(__func__, object, [&] {
        // Lists the open collectors and the open specification object first, then notes those that
        // the erasing took away.
        DeletingOpen([&] {
            // Groups and specification objects are only tried, and Get comes last so that a
            // reference of no fitting kind is refused.
            if (Group* group = Find<Group>(object))
                Erase(*group);
            else if (SpecObject* specObject = Find<SpecObject>(object))
                Erase(*specObject);
            else
                Erase(Get<Object>(object));
        });
    });
}

int __stdcall RedrawObject(HostRef object)
{
    return HostCall(__func__, [&] {
        // Only checks the reference; the redraw that follows is not limited to this object.
        Get(object);
        RequestRedraw();
    });
}

int __stdcall RotateObject(HostRef object, double x, double y, double angle)
{
    return HostCall(__func__, [&] {
        RequireFinite({x, y, angle});
        for (Object* target : Targets(object)) {
            // The members of a macro object need the change of coordinates in ApplyAsGiven. An
            // object directly on the sheet has no such frame and is turned as it is.
            if (target->parent)
                ApplyAsGiven(*target, Transform::Turn(angle).About({x, y}));
            else
                Turn(*target, {x, y}, angle);
        }
    });
}

int __stdcall MirrorObject(HostRef object, double x1, double y1, double x2, double y2, int copy)
{
    return HostCall(__func__, [&] {
        RequireFinite({x1, y1, x2, y2});
        Require(copy == 0, "the stand-in mirrors in place only");
        for (Object* target : Targets(object))
            ApplyAsGiven(*target, Reflection({x1, y1}, {x2, y2}));
    });
}

int __stdcall BeginTransformation(double x, double y, double angle, double scaleX, double scaleY)
{
    return HostCall(__func__, [&] {
        RequireFinite({x, y, angle, scaleX, scaleY});
        // A scale of 0 would flatten objects onto a line or a point, which no later transformation
        // could undo.
        Require(scaleX != 0.0 && scaleY != 0.0, "a scale is 0");
        // There is one transformation for the whole host, so each has to be ended before the next
        // begins.
        Require(!TheHost().transformation, "a transformation is set already");
        // The scale acts first, then the turn, then the shift. With scale 2, angle 0 and shift
        // (10, 0), the point (1, 0) goes to (12, 0), not to (22, 0).
        TheHost().transformation = Transform::Shift({x, y}) * Transform::Turn(angle) * Transform::Scale(scaleX, scaleY);
    });
}

int __stdcall TransformObject(HostRef object)
{
    return HostCall(__func__, [&] {
        Require(TheHost().transformation.has_value(), "no transformation is set");
        // The transformation stays set, so it can be applied to further objects until
        // EndTransformation.
        for (Object* target : Targets(object))
            ApplyAsGiven(*target, *TheHost().transformation);
    });
}

int __stdcall EndTransformation()
{
    return EndingCall(__func__, [] {
        // The exchange clears the transformation and tells in one step whether there was one.
        Require(std::exchange(TheHost().transformation, std::nullopt).has_value(), "no transformation is set");
        return 1;
    });
}

HostRef __stdcall DrawLineSegment(double x1, double y1, double x2, double y2, LineStyle style)
{
    return HostCall(__func__, [&] { return Draw(MakeLine({x1, y1}, {x2, y2}, static_cast<int>(style))); });
}

int __stdcall LoadLibraryStyle(int styleType, const wchar_t* library, int number, int)
{
    return HostCall(__func__, [&] {
        Require(styleType == host::kCurveStyle && !RequiredText(library).empty(), "no such style");
        // Only the number is kept, not the library, and GetLibraryStyle later finds it only while
        // the same document is active.
        ActiveDocument().lineStyles.insert(number);
    });
}

int __stdcall GetLibraryStyle(int styleType, const wchar_t* library, int number, int)
{
    return HostCall(__func__, [&] {
        Require(styleType == host::kCurveStyle && !RequiredText(library).empty() &&
                    ActiveDocument().lineStyles.contains(number),
                "the style is not loaded");
        return number;
    });
}

HostRef __stdcall DrawStyledFrame(const cFrameParameters* frame)
{
    return HostCall(__func__, [&] {
        const cFrameParameters given = Required(frame);
        // Built with its first corner at the origin, so that the placement turns the frame about
        // that corner. A 40 by 20 frame at (100, 50) with angle 0 gets the corners (100, 50),
        // (140, 50), (140, 70) and (100, 70).
        const Shape upright{ObjectType::Rectangle,
                            given.style,
                            {{0, 0}, {given.width, 0}, {given.width, given.height}, {0, given.height}}};
        return Draw(Transformed(upright, Placement{{given.x, given.y}, given.angle}.ToTransform()));
    });
}
