#include "standin/host/model/shape.h"

namespace standin {

namespace {

constexpr double kDegreesPerPiece = 5.0;
/// In text heights. The host measures texts without a font, so extents are the same on every machine.
constexpr double kCharacterWidth = 0.55;
constexpr double kLinePitch = 1.3;

bool IsRound(ObjectType type)
{
    return type == ObjectType::Circle || type == ObjectType::Arc;
}

bool IsLeader(ObjectType type)
{
    return type == ObjectType::Leader || type == ObjectType::PositionLeader;
}

bool IsClosed(ObjectType type)
{
    return type == ObjectType::Hatch || type == ObjectType::Fill || type == ObjectType::Rectangle;
}

double Sweep(const Shape& shape)
{
    return shape.type == ObjectType::Circle ? 360.0 : shape.span;
}

/// The frame that three points in a row span: an origin and the ends of its two unit vectors.
Transform FrameAt(const Shape& shape, std::size_t first)
{
    const Point origin = shape.points[first];
    return {shape.points[first + 1] - origin, shape.points[first + 2] - origin, origin};
}

std::vector<Point> ArcPieces(const Shape& shape)
{
    const int pieces = std::max(1, static_cast<int>(std::ceil(Sweep(shape) / kDegreesPerPiece)));
    std::vector<Point> points;
    for (int i = 0; i <= pieces; ++i)
        points.push_back(PointOnArc(shape, shape.angle + Sweep(shape) * i / pieces));
    return points;
}

Rect ArcExtent(const Shape& shape)
{
    Rect extent;
    extent.Include(PointOnArc(shape, shape.angle));
    extent.Include(PointOnArc(shape, shape.angle + Sweep(shape)));

    const Transform frame = FrameAt(shape, 0);
    for (const double extreme : {AngleOf({frame.axisX.x, frame.axisY.x}), AngleOf({frame.axisX.y, frame.axisY.y})})
        for (const double angle : {extreme, extreme + 180.0}) {
            const double past = angle - shape.angle;
            if (past - 360.0 * std::floor(past / 360.0) <= Sweep(shape))
                extent.Include(PointOnArc(shape, angle));
        }
    return extent;
}

/// The lines of all of a shape's texts, top to bottom.
std::vector<std::wstring> TextLines(const Shape& shape)
{
    std::vector<std::wstring> lines;
    for (const Text& text : shape.texts)
        for (const TextLine& line : text)
            lines.push_back(PlainText({line}));
    return lines;
}

std::vector<Point> LeaderLine(const Shape& shape)
{
    const std::vector<std::wstring> lines = TextLines(shape);
    const double characters = lines.empty() ? 1.0 : std::max<double>(1.0, lines.front().size());
    return {shape.points[0], shape.points[1], FrameAt(shape, 1)({characters * kCharacterWidth, 0.0})};
}

} // namespace

Shape MakeLine(Point from, Point to, int style)
{
    return {.type = ObjectType::LineSegment, .style = style, .points = {from, to}};
}

bool IsWellFormed(const Shape& shape)
{
    const std::size_t points = shape.points.size();
    const std::size_t texts = shape.texts.size();
    switch (shape.type) {
    case ObjectType::LineSegment:
        return points == 2 && texts == 0;
    case ObjectType::Circle:
    case ObjectType::Arc:
        return points == 3 && texts == 0 && shape.span >= 0.0 && shape.span <= 360.0;
    case ObjectType::Text:
        return points == 3 && texts == 1;
    case ObjectType::Point:
        return points == 1 && texts == 0;
    case ObjectType::Leader:
        return points == 4 && texts == kLeaderTexts;
    case ObjectType::PositionLeader:
        return points == 4 && texts == 1;
    case ObjectType::Macro:
    case ObjectType::FragmentInsertion:
        return points == 0 && texts == 0;
    case ObjectType::ModelView:
        return texts == 0;
    default:
        return shape.type > ObjectType::None && shape.type < ObjectType::Document && texts == 0 &&
               points >= (IsClosed(shape.type) ? 3u : 1u);
    }
}

Shape Transformed(Shape shape, const Transform& transform)
{
    for (Point& point : shape.points)
        point = transform(point);
    if (shape.type == ObjectType::Hatch) {
        shape.angle = AngleOf(transform.Vector(Direction(shape.angle)));
        shape.span *= std::sqrt(std::abs(transform.Determinant()));
    }
    return shape;
}

Point PointOnArc(const Shape& shape, double angle)
{
    return FrameAt(shape, 0)(Direction(angle));
}

std::vector<std::vector<Point>> Strokes(const Shape& shape)
{
    const std::vector<Point>& points = shape.points;
    if (shape.type == ObjectType::Text || points.empty())
        return {};
    if (IsRound(shape.type))
        return {ArcPieces(shape)};
    if (IsLeader(shape.type))
        return {LeaderLine(shape)};
    if (IsDimension(shape.type) && points.size() == 4)
        return {{points[0], points[2], points[3], points[1]}};

    std::vector<Point> line = points;
    if (IsClosed(shape.type))
        line.push_back(points.front());
    return {line};
}

std::vector<PlacedText> PlacedTexts(const Shape& shape)
{
    if (shape.texts.empty())
        return {};

    const Transform frame = FrameAt(shape, IsLeader(shape.type) ? 1 : 0);
    std::vector<PlacedText> placed;
    double y = 0.0;
    for (std::wstring& line : TextLines(shape)) {
        const Transform box = frame * Transform::Shift({0.0, y}) * Transform::Scale(line.size() * kCharacterWidth, 1.0);
        if (!line.empty())
            placed.push_back({std::move(line), box});
        y -= kLinePitch;
    }
    return placed;
}

Rect Extent(const Shape& shape)
{
    if (IsRound(shape.type))
        return ArcExtent(shape);

    Rect extent;
    for (const std::vector<Point>& stroke : Strokes(shape))
        for (const Point point : stroke)
            extent.Include(point);
    for (const PlacedText& text : PlacedTexts(shape))
        for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}})
            extent.Include(text.box(corner));
    return extent;
}

std::wstring PlainText(const Text& text)
{
    std::wstring plain;
    for (const TextLine& line : text) {
        if (&line != &text.front())
            plain += L'\n';
        for (const std::wstring& item : line)
            plain += item;
    }
    return plain;
}

} // namespace standin
