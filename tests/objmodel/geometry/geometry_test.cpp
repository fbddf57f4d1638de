/*
 * Pins down the conventions of the geometry types: the sense of rotation, the side on which a
 * point multiplies a matrix, and the stored order of coordinates.
 */
#include "objmodel/geometry/geometry.h"
#include "platform/framework/archive.h"
#include "tests/support/bytes.h"

#include <gtest/gtest.h>

TEST(Geometry, AnglesRunCounterClockwise)
{
    cPoint2D point(3, 4);
    point.Rotate(90);
    EXPECT_NEAR((point - cPoint2D(-4, 3)).Length(), 0, 1e-12);
    EXPECT_EQ(cPoint2D(0, -1).AngleDegrees(), -90);
    // With a plain atan2 the negative zero would give -180 here, and 180 in the next check.
    EXPECT_EQ(cPoint2D(-1, -0.0).AngleDegrees(), 180);
    EXPECT_EQ(cPoint2D(-0.0, 0).AngleDegrees(), 0);
}

TEST(Geometry, PointsMultiplyAMatrixFromTheLeft)
{
    cMatrix4 matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1});
    // The translation stands in the last row: 1 + 10, 2 + 20, 3 + 30.
    EXPECT_EQ(cPoint3D(1, 2, 3) * matrix, cPoint3D(11, 22, 33));

    // Setting a rotation drops the earlier translation, so x stays exactly 1.
    matrix.SetRotationX(std::numbers::pi / 2);
    const cPoint3D turned = cPoint3D(1, 2, 3) * matrix;
    EXPECT_EQ(turned.x, 1);
    EXPECT_NEAR(turned.y, -3, 1e-12);
    EXPECT_NEAR(turned.z, 2, 1e-12);
}

TEST(Geometry, PointsAreStoredAsTheirCoordinates)
{
    const Bytes bytes = Bytes().Double(1).Double(2).Double(3).Double(4).Double(5);
    CArchive in(bytes), out;
    const auto flat = in.Read<cPoint2D>();
    const auto spatial = in.Read<cPoint3D>();
    EXPECT_EQ(flat, cPoint2D(1, 2));
    EXPECT_EQ(spatial, cPoint3D(3, 4, 5));
    EXPECT_EQ((out << flat << spatial).GetBytes(), bytes);
}
