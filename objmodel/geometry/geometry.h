#pragma once

#include <array>
#include <numbers>

class CArchive;

constexpr double kDegreesToRadians = std::numbers::pi / 180;
constexpr double kRadiansToDegrees = 180 / std::numbers::pi;

/// A point or a vector in a drawing. Angles are in degrees, counter-clockwise.
struct cPoint2D {
    constexpr cPoint2D() = default;
    constexpr cPoint2D(double px, double py) : x(px), y(py) {}

    void Set(const double xy[2]) { *this = {xy[0], xy[1]}; }
    void SetDifference(const cPoint2D& a, const cPoint2D& b) { *this = {a.x - b.x, a.y - b.y}; }
    cPoint2D& operator+=(const cPoint2D& other) { return *this = {x + other.x, y + other.y}; }
    bool operator==(const cPoint2D&) const = default;

    double SquaredLength() const { return x * x + y * y; }
    double Length() const;
    /// About the origin.
    void Rotate(double degrees);
    /// Above -180 and up to 180; 0 for the zero vector.
    double AngleDegrees() const;

    double x = 0.0;
    double y = 0.0;
};

cPoint2D operator+(cPoint2D a, const cPoint2D& b);
cPoint2D operator-(const cPoint2D& a, const cPoint2D& b);

struct cPoint3D {
    constexpr cPoint3D() = default;
    constexpr cPoint3D(double px, double py, double pz) : x(px), y(py), z(pz) {}

    bool operator==(const cPoint3D&) const = default;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// A transformation, row by row. Points are rows and multiply from the left, so the translation is the last row.
struct cMatrix4 {
    /// The identity.
    constexpr cMatrix4() = default;
    constexpr cMatrix4(const std::array<double, 16>& elements) : m(elements) {}

    void SetRotationX(double radians);

    std::array<double, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

cPoint3D TransformPoint(const cPoint3D& point, const cMatrix4& matrix);
cPoint3D operator*(const cPoint3D& point, const cMatrix4& matrix);

double AbsDouble(const double* value);

CArchive& operator<<(CArchive& archive, const cPoint2D& point);
CArchive& operator>>(CArchive& archive, cPoint2D& point);
CArchive& operator<<(CArchive& archive, const cPoint3D& point);
CArchive& operator>>(CArchive& archive, cPoint3D& point);
