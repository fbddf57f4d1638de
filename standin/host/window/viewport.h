#pragma once

#include <windows.h>

#include "standin/host/types/geometry.h"

namespace standin {

/// Which part of the sheet a window shows, and how large.
class Viewport {
public:
    const Transform& ToPixels() const { return m_toPixels; }
    POINT PixelOf(Point point) const;
    Point PointAt(POINT pixel) const;
    double MillimetresPerPixel() const { return 1.0 / m_toPixels.axisX.x; }

    /// The round step to which the cursor snaps; it is a few pixels wide at any zoom.
    double SnapStep() const;
    Point Snap(Point point) const;

    void Pan(int dx, int dy);
    /// The point under `fixed` stays there.
    void Zoom(double factor, POINT fixed);
    /// Shows the extent, with a margin, in an area of that size.
    void Fit(const Rect& extent, SIZE area);

private:
    Transform m_toPixels = Transform::Scale(0.1, -0.1);
};

} // namespace standin
