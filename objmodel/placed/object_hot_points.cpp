/*
 * Answers questions about the hot points in m_data and turns the object by its rotation handle.
 * Two numberings are in play: the index in the stored list, and the visible index, which skips
 * hidden points and is the one the host uses. VisibleToHotPointIndex leads from the second to the
 * first, and the other methods here expect the first.
 */
#include "objmodel/placed/object.h"

#include "platform/vardel/api2d.h"

bool cObject::GetHotPoint(cHotPoint& out, int index) const
{
    if (!IsValidHotPointIndex(index, m_data.hotPoints))
        return false;
    out = m_data.hotPoints[index];
    return true;
}

// An index out of range is stored as -1, for which GetBasePoint answers with the origin.
void cObject::SetBaseHotPoint(int index)
{
    m_data.baseHotPoint = IsValidHotPointIndex(index, m_data.hotPoints) ? index : -1;
}

cPoint2D cObject::GetBasePoint() const
{
    const int index = m_data.baseHotPoint;
    return IsValidHotPointIndex(index, m_data.hotPoints) ? m_data.hotPoints[index].point : cPoint2D();
}

// Returns the first other point with the same pair key and the wanted type, or -1.
int cObject::FindPartnerHotPoint(int index, HotPointType type) const
{
    const std::vector<cHotPoint>& points = m_data.hotPoints;
    if (!IsValidHotPointIndex(index, points))
        return -1;
    for (int other = 0; other < std::ssize(points); ++other) {
        if (other != index && points[other].pairKey == points[index].pairKey &&
            (type == HotPointType::Any || points[other].type == type))
            return other;
    }
    return -1;
}

// A pair's base without its end is hidden, as there would be nothing to stretch.
bool cObject::IsHotPointVisible(int index) const
{
    return IsValidHotPointIndex(index, m_data.hotPoints) && (m_data.hotPoints[index].type != HotPointType::PairBase ||
                                                             FindPartnerHotPoint(index, HotPointType::PairEnd) >= 0);
}

int cObject::GetVisibleHotPointCount() const
{
    int count = 0;
    for (int index = 0; index < std::ssize(m_data.hotPoints); ++index)
        count += IsHotPointVisible(index);
    return count;
}

int cObject::VisibleToHotPointIndex(int visibleIndex) const
{
    int visible = 0;
    for (int index = 0; index < std::ssize(m_data.hotPoints); ++index) {
        // The counter moves on only at visible points. If the second of three is hidden, visible
        // index 1 leads to index 2.
        if (IsHotPointVisible(index) && visible++ == visibleIndex)
            return index;
    }
    return -1;
}

bool cObject::RotateByHandle(int index, double x, double y)
{
    const int centreIndex = FindPartnerHotPoint(index, HotPointType::PairBase);
    if (centreIndex < 0 || m_macro == 0)
        return false;
    const cPoint2D centre = m_data.hotPoints[centreIndex].point;
    const cPoint2D handle = m_data.hotPoints[index].point;
    // The difference of two directions seen from the centre: a handle at 30° dragged to 75° turns
    // the object by 45°.
    const double turn = (cPoint2D(x, y) - centre).AngleDegrees() - (handle - centre).AngleDegrees();

    // The host turns about the origin; the shift brings the centre back to where it was.
    cPoint2D turnedCentre = centre;
    // A centre at (10, 0) turned by 90° lands on (0, 10), so the shift is (10, -10).
    turnedCentre.Rotate(turn);
    const cPoint2D shift = centre - turnedCentre;
    return SetMacroPlacement(m_macro, shift.x, shift.y, turn, PlacementKind::Relative);
}
