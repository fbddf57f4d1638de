/// The geometry of one drawing object.
#pragma once

#include <vector>

#include "platform/vardel/constants.h"
#include "standin/host/types/geometry.h"
#include "standin/host/types/stored_data.h"

namespace standin {

/// A frame in this style takes room but leaves no line.
constexpr int kInvisibleStyle = 515;
constexpr std::size_t kLeaderTexts = 5;

/// All positions and sizes are points, so any affine map of the points maps the shape. By type they are:
/// - a circle or an arc: the centre, and the ends of the radii at 0 and at 90 degrees;
/// - a text: the start of its first line, and the points one text height along that line and above it;
/// - a leader: its tip, then the three points of its text, which stands on the shelf;
/// - a dimension: the two measured points, then the two ends of the dimension line;
/// - a hatch, a fill or a rectangle: the corners of its closed outline;
/// - anything else: the points of an open line.
struct Shape {
    ObjectType type = ObjectType::None;
    /// A line style; of a point its point style; of a fill its colour.
    int style = static_cast<int>(LineStyle::Main);
    std::vector<Point> points{};
    /// Of an arc: where it starts and how far it sweeps. Of a hatch: the angle of its lines and their distance.
    double angle = 0.0;
    double span = 0.0;
    /// Five containers in a leader, one in a text or a position leader.
    std::vector<Text> texts{};
};

Shape MakeLine(Point from, Point to, int style);
/// Whether the shape has the points and texts that its type needs.
bool IsWellFormed(const Shape& shape);
Shape Transformed(Shape shape, const Transform& transform);
/// The point of a circle or an arc at an angle.
Point PointOnArc(const Shape& shape, double angle);
/// The lines that draw the shape, curves cut into pieces; texts and the inside of areas are not among them.
std::vector<std::vector<Point>> Strokes(const Shape& shape);

/// One line of a shape's texts. `box` maps the unit square onto the room that it takes.
struct PlacedText {
    std::wstring text;
    Transform box;
};
std::vector<PlacedText> PlacedTexts(const Shape& shape);

Rect Extent(const Shape& shape);
/// The items run together, the lines parted by '\n'.
std::wstring PlainText(const Text& text);

} // namespace standin
