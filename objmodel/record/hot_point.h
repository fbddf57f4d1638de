#pragma once

#include "objmodel/geometry/geometry.h"
#include "objmodel/values/variant.h"
#include "platform/framework/archive.h"

#include <vector>

/// The numbers are the styles of the point objects in a fragment. A stored record may hold any other number, which
/// behaves as Plain.
enum class HotPointType : std::int32_t {
    /// For FindPartnerHotPoint only.
    Any = -1,
    /// Moves the whole object.
    Move = 0,
    /// The fixed end of a two-point pair, and the centre of a rotation handle.
    PairBase = 2,
    Plain = 3,
    Rotation = 6,
    /// The moving end of a two-point pair.
    PairEnd = 7,
};

/// A handle by which the user places, moves, turns or stretches an object.
struct cHotPoint {
    /// In the coordinates of the object's drawing, and mirrored with it.
    cPoint2D point;
    HotPointType type = HotPointType::Move;
    /// For a PairEnd: the column name of the length that dragging it sets.
    CString name;
    /// Hot points with equal keys belong together.
    double pairKey = 0.0;
    /// Only carried along.
    std::vector<double> numbers;
};

CArchive& operator<<(CArchive& archive, const cHotPoint& hotPoint);
CArchive& operator>>(CArchive& archive, cHotPoint& hotPoint);

inline bool IsValidHotPointIndex(int index, const std::vector<cHotPoint>& hotPoints)
{
    return IsIndexInRange(index, hotPoints);
}
