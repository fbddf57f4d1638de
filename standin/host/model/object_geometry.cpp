// Where objects lie, and how they move.
#include "standin/host/model/document.h"
#include "standin/host/model/object.h"

namespace standin {

namespace {

bool HoldsObjects(const ObjectContent& object)
{
    return object.shape.type == ObjectType::Macro || object.shape.type == ObjectType::FragmentInsertion;
}

/// Whether the map keeps lengths and angles.
bool IsRigid(const Transform& transform)
{
    constexpr double kTolerance = 1e-12;
    return std::abs(Length(transform.axisX) - 1.0) < kTolerance &&
           std::abs(Length(transform.axisY) - 1.0) < kTolerance &&
           std::abs(std::abs(transform.Determinant()) - 1.0) < kTolerance;
}

/// Applies a map to an object's own content. A placement can take up a rigid map only; any other is returned, in the
/// object's own frame, for the objects that it holds.
std::optional<Transform> ApplyToContent(ObjectContent& object, const Transform& transform)
{
    if (!HoldsObjects(object)) {
        object.shape = Transformed(std::move(object.shape), transform);
        return {};
    }

    Placement& placement = object.placement;
    const Transform wanted = transform * placement.ToTransform();
    placement.origin = wanted.origin;
    if (!IsRigid(transform))
        return placement.ToTransform().Inverse() * wanted;

    if (transform.Determinant() > 0.0) {
        placement.angle += AngleOf(transform.axisX);
    } else {
        placement.angle = AngleOf(Point{} - transform.axisX) - placement.angle;
        placement.mirrored = !placement.mirrored;
    }
    return {};
}

void VisitShapesIn(const Object& object, const Transform& frame,
                   const std::function<void(const Object&, const Shape&)>& visit)
{
    if (FindLayer(*object.view->document, object.layer)->state == LayerState::Hidden)
        return;
    if (!HoldsObjects(object))
        return visit(object, Transformed(object.shape, frame));

    const Transform inner = frame * object.placement.ToTransform();
    for (const Object* child : object.children)
        VisitShapesIn(*child, inner, visit);
}

} // namespace

Transform ParentFrame(const Object& object)
{
    return object.parent ? ParentFrame(*object.parent) * object.parent->placement.ToTransform() : Transform{};
}

void Apply(ObjectData& data, const Transform& transform)
{
    if (const auto inner = ApplyToContent(data, transform))
        for (ObjectData& child : data.children)
            Apply(child, *inner);
}

void Apply(Object& object, const Transform& transform)
{
    if (const auto inner = ApplyToContent(object, transform))
        for (Object* child : object.children)
            Apply(*child, *inner);
}

void Turn(Object& object, Point centre, double angle)
{
    const double before = object.placement.angle;
    Apply(object, Transform::Turn(angle).About(centre));
    if (HoldsObjects(object))
        object.placement.angle = before + angle;
}

Transform Reflection(Point from, Point to)
{
    Require(from != to, "the mirror line has no direction");
    return (Transform::Turn(2.0 * AngleOf(to - from)) * Transform::Scale(1.0, -1.0)).About(from);
}

void VisitShapes(const Object& object, const std::function<void(const Object&, const Shape&)>& visit)
{
    VisitShapesIn(object, ParentFrame(object), visit);
}

Rect Extent(const std::vector<Object*>& objects)
{
    Rect extent;
    for (const Object* object : objects)
        VisitShapes(*object, [&](const Object&, const Shape& shape) { extent.Include(Extent(shape)); });
    return extent;
}

} // namespace standin
