// Reading the drawing.
#include <ranges>

#include "standin/host/model/specification.h"
#include "standin/host/steering.h"
#include "standin/host/steering/quietly.h"

namespace standin {

namespace {

// Reads the drawing without changing it: lists objects, flattens them into figures, measures them
// and finds the one at a point. For figures and bounds a reference of 0 stands for the whole
// active document, through ObjectsOrAll, and ObjectAt searches that same set. Figures and hit
// testing both walk nested shapes with VisitShapes. Lookups that the model refuses give an empty
// or zero answer, by way of Quietly or a null check.
std::vector<Object*> ObjectsOrAll(HostRef reference)
{
    return ObjectsOf(reference == 0 ? ActiveDocument().ref : reference);
}

std::vector<Point> KeyPoints(const Shape& shape)
{
    const std::vector<Point>& points = shape.points;
    // The centre, then both ends of the arc. The end angle is the sum of start and span: a start
    // of 30 with a span of 60 ends at 90.
    if (shape.type == ObjectType::Arc)
        return {points[0], PointOnArc(shape, shape.angle), PointOnArc(shape, shape.angle + shape.span)};
    if (shape.type == ObjectType::Circle || shape.type == ObjectType::Text)
        return {points[0]};
    // Shapes that carry texts, and dimensions with four points, report just their first two
    // points, so these shapes must have at least two.
    if (!shape.texts.empty() || (IsDimension(shape.type) && points.size() == 4))
        return {points[0], points[1]};
    return points;
}

Figure FigureOf(const Object& object, const Shape& shape)
{
    Figure figure{shape.type, object.layer, shape.style, KeyPoints(shape), 0.0, {}, Extent(shape)};
    // The second point lies on the curve, so a centre (0, 0) and a second point (3, 4) give a
    // radius of 5. Other shapes keep 0.
    if (shape.type == ObjectType::Circle || shape.type == ObjectType::Arc)
        figure.radius = Length(shape.points[1] - shape.points[0]);
    for (const Text& text : shape.texts)
        figure.texts.push_back(PlainText(text));
    return figure;
}

double DistanceToSegment(Point point, Point from, Point to)
{
    const Point along = to - from;
    const Point offset = point - from;
    const double squared = along.x * along.x + along.y * along.y;
    // How far along the segment the nearest point lies, as a share of its length. A segment of no
    // length would divide by zero, so its start is used.
    const double share = squared == 0.0 ? 0.0 : (offset.x * along.x + offset.y * along.y) / squared;
    // Clamping keeps the nearest point on the segment. From (0, 0) to (10, 0), the point (13, 4)
    // has a share of 1.3, which becomes 1, and the distance to (10, 0) is 5.
    return Length(offset - along * std::clamp(share, 0.0, 1.0));
}

bool HasLineNear(const Object& object, Point point, double tolerance)
{
    bool found = false;
    VisitShapes(object, [&](const Object&, const Shape& shape) {
        // A stroke with a single point has no segment and so can't be hit. A distance equal to the
        // tolerance still counts.
        for (const std::vector<Point>& stroke : Strokes(shape))
            for (std::size_t i = 1; i < stroke.size(); ++i)
                found |= DistanceToSegment(point, stroke[i - 1], stroke[i]) <= tolerance;
    });
    return found;
}

} // namespace

std::vector<HostRef> SheetObjects(ObjectType type, HostRef document)
{
    return Quietly([&] {
        std::vector<HostRef> found;
        for (const Object* object : ObjectsOf(DocumentOrActive(document).ref))
            if (type == ObjectType::All || object->Type() == type)
                found.push_back(object->ref);
        return found;
    });
}

bool Exists(HostRef reference)
{
    return Find(reference) != nullptr;
}

ObjectType TypeOf(HostRef reference)
{
    return Quietly([&] { return Get(reference).Type(); });
}

int ViewOf(HostRef object)
{
    const Object* found = Find<Object>(object);
    // A reference that is no object, such as a group's, has no view here.
    return found ? found->view->number : host::kNoView;
}

std::vector<HostRef> Members(HostRef container)
{
    return Quietly([&] {
        const Object* holder = Find<Object>(container);
        std::vector<HostRef> members;
        // An object answers with its direct children; another container, such as a group, with the
        // objects it resolves to.
        for (const Object* member : holder ? holder->children : ObjectsOf(container))
            members.push_back(member->ref);
        return members;
    });
}

std::vector<Figure> Figures(HostRef reference)
{
    return Quietly([&] {
        std::vector<Figure> figures;
        // One object may give several figures, as each shape visited becomes one, with the layer
        // of the leaf that holds it.
        for (const Object* object : ObjectsOrAll(reference))
            VisitShapes(*object,
                        [&](const Object& leaf, const Shape& shape) { figures.push_back(FigureOf(leaf, shape)); });
        return figures;
    });
}

Rect Bounds(HostRef reference)
{
    return Quietly([&] { return Extent(ObjectsOrAll(reference)); });
}

std::optional<Placement> PlacementOf(HostRef macro)
{
    const Object* object = Find<Object>(macro);
    // Other objects have a placement field as well, but it is reported only for macros.
    return object && object->Type() == ObjectType::Macro ? std::optional(object->placement) : std::nullopt;
}

std::optional<LibraryData> DataOf(HostRef macro)
{
    return Quietly([&] { return Get<Object>(macro).library; });
}

std::vector<AttributeData> AttributesOf(HostRef object)
{
    return Quietly([&] { return DataOf(Get<Object>(object)).attributes; });
}

std::vector<SpecEntry> SpecEntries(HostRef document)
{
    return Quietly([&] {
        std::vector<SpecEntry> entries;
        for (const HostRef reference : DocumentOrActive(document).specObjects)
            entries.push_back(Get<SpecObject>(reference).entry);
        return entries;
    });
}

std::vector<SpecEntry> SpecEntriesOf(HostRef object)
{
    return Quietly([&] {
        // The map sorts the entries by the reference of their specification object, whatever the
        // order in which the object holds them.
        std::map<HostRef, SpecEntry> byAge;
        for (const SpecObject* specObject : Get<Object>(object).specObjects)
            if (specObject->entry.object == object)
                byAge[specObject->ref] = specObject->entry;
        const auto entries = byAge | std::views::values;
        return std::vector<SpecEntry>(entries.begin(), entries.end());
    });
}

HostRef ObjectAt(Point point, double tolerance)
{
    return Quietly([&] {
        const std::vector<Object*> objects = ObjectsOrAll(0);
        HostRef smallest = 0;
        double smallestArea = std::numeric_limits<double>::infinity();
        // Backwards, so that among objects with a line near the point the last in the list wins.
        for (Object* object : objects | std::views::reverse) {
            const Rect extent = Extent(std::vector{object});
            // Skips objects whose extent, widened by the tolerance, misses the point, before their
            // strokes are measured.
            if (point.x < extent.low.x - tolerance || point.x > extent.high.x + tolerance ||
                point.y < extent.low.y - tolerance || point.y > extent.high.y + tolerance)
                continue;
            // A line nearby decides at once, even over a smaller object found earlier by its
            // extent alone.
            if (HasLineNear(*object, point, tolerance))
                return object->ref;
            // Otherwise the smallest extent around the point wins: 10 by 10 has area 100 and beats
            // 100 by 50 with 5000. Equal areas keep the one met first, which is the later in the
            // list.
            if (const double area = extent.Width() * extent.Height(); area < smallestArea) {
                smallest = object->ref;
                smallestArea = area;
            }
        }
        return smallest;
    });
}

} // namespace standin
