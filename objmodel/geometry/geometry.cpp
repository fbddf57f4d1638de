/*
 * Does the arithmetic of points and transformations, and stores points in archives as their bare
 * coordinates. Those carry no mark of their kind, so reading must ask for the same point type, in
 * the same order, as was written.
 */
#include "objmodel/geometry/geometry.h"

#include "platform/framework/archive.h"

#include <cmath>

double cPoint2D::Length() const
{
    return std::sqrt(SquaredLength());
}

void cPoint2D::Rotate(double degrees)
{
    // Both factors are ready before the point is replaced as a whole; assigning x first would
    // spoil the new y. Turning (1, 0) by 90 degrees gives about (0, 1).
    const double cos = std::cos(degrees * kDegreesToRadians);
    const double sin = std::sin(degrees * kDegreesToRadians);
    *this = {x * cos - y * sin, x * sin + y * cos};
}

double cPoint2D::AngleDegrees() const
{
    // Mirroring makes minus zeros, for which atan2 would give half a turn; adding 0 takes their sign away.
    return std::atan2(y + 0.0, x + 0.0) * kRadiansToDegrees;
}

cPoint2D operator+(cPoint2D a, const cPoint2D& b)
{
    // The left operand came in by value, so the caller's point is not changed.
    return a += b;
}

cPoint2D operator-(const cPoint2D& a, const cPoint2D& b)
{
    cPoint2D difference;
    difference.SetDifference(a, b);
    return difference;
}

void cMatrix4::SetRotationX(double radians)
{
    *this = cMatrix4();
    // The matrix starts again from the identity, so an earlier content is replaced, not combined.
    // At a quarter turn the point (0, 1, 0) goes to about (0, 0, 1).
    m[5] = m[10] = std::cos(radians);
    m[6] = std::sin(radians);
    m[9] = -m[6];
}

cPoint3D TransformPoint(const cPoint3D& point, const cMatrix4& matrix)
{
    // The fourth column is not used, so there is no division for perspective.
    const auto column = [&](int i) {
        return point.x * matrix.m[i] + point.y * matrix.m[4 + i] + point.z * matrix.m[8 + i] + matrix.m[12 + i];
    };
    return {column(0), column(1), column(2)};
}

cPoint3D operator*(const cPoint3D& point, const cMatrix4& matrix)
{
    return TransformPoint(point, matrix);
}

double AbsDouble(const double* value)
{
    return *value < 0.0 ? -*value : *value;
}

CArchive& operator<<(CArchive& archive, const cPoint2D& point)
{
    return archive << point.x << point.y;
}

CArchive& operator>>(CArchive& archive, cPoint2D& point)
{
    return archive >> point.x >> point.y;
}

CArchive& operator<<(CArchive& archive, const cPoint3D& point)
{
    return archive << point.x << point.y << point.z;
}

CArchive& operator>>(CArchive& archive, cPoint3D& point)
{
    return archive >> point.x >> point.y >> point.z;
}
