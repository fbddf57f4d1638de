/// Plane geometry of the stand-in host. Angles are in degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace standin {

struct Point {
    double x = 0.0;
    double y = 0.0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

inline double Length(Point vector)
{
    return std::hypot(vector.x, vector.y);
}

inline double AngleOf(Point vector)
{
    return std::atan2(vector.y, vector.x) / kRadiansPerDegree;
}

/// The unit vector at an angle; exact for whole quarter turns.
inline Point Direction(double angle)
{
    const Point unit{std::cos(angle * kRadiansPerDegree), std::sin(angle * kRadiansPerDegree)};
    return std::fmod(angle, 90.0) == 0.0 ? Point{std::round(unit.x) + 0.0, std::round(unit.y) + 0.0} : unit;
}

/// A rectangle along the axes; a new one is empty.
struct Rect {
    Point low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Point high{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

    bool IsEmpty() const { return low.x > high.x; }
    double Width() const { return high.x - low.x; }
    double Height() const { return high.y - low.y; }

    void Include(Point point)
    {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }

    void Include(const Rect& other)
    {
        if (other.IsEmpty())
            return;
        Include(other.low);
        Include(other.high);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Point axisX{1.0, 0.0};
    Point axisY{0.0, 1.0};
    Point origin;

    static Transform Shift(Point by) { return {{1.0, 0.0}, {0.0, 1.0}, by}; }
    static Transform Scale(double x, double y) { return {{x, 0.0}, {0.0, y}, {}}; }
    static Transform Turn(double angle)
    {
        const Point unit = Direction(angle);
        return {unit, {-unit.y, unit.x}, {}};
    }

    Point Vector(Point vector) const { return axisX * vector.x + axisY * vector.y; }
    Point operator()(Point point) const { return origin + Vector(point); }
    double Determinant() const { return axisX.x * axisY.y - axisX.y * axisY.x; }

    /// The same map with `centre` in the origin's role.
    Transform About(Point centre) const { return Shift(centre) * *this * Shift(Point{} - centre); }

    Transform Inverse() const
    {
        const double factor = 1.0 / Determinant();
        Transform inverse{Point{axisY.y, -axisX.y} * factor, Point{-axisY.x, axisX.x} * factor, {}};
        inverse.origin = Point{} - inverse.Vector(origin);
        return inverse;
    }

    /// `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner)
    {
        return {outer.Vector(inner.axisX), outer.Vector(inner.axisY), outer(inner.origin)};
    }
};

/// Where a macro object's or an insertion's own frame lies.
struct Placement {
    Point origin;
    double angle = 0.0;
    /// Mirrored by the host, about the frame's vertical axis.
    bool mirrored = false;
    double scale = 1.0;

    Transform ToTransform() const
    {
        return Transform::Shift(origin) * Transform::Turn(angle) * Transform::Scale(mirrored ? -scale : scale, scale);
    }

    friend bool operator==(const Placement&, const Placement&) = default;
};

} // namespace standin
