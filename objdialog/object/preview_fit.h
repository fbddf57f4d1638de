#pragma once

#include <windows.h>

#include "objmodel/geometry/geometry.h"

/// Where the points of a drawing lie in the preview, into which the host fits the drawing whole and centred.
class PreviewFit {
public:
    /// `corner` and `extent` are the drawing's. No side of `extent` or `frame` may be zero.
    PreviewFit(const cPoint2D& corner, const cPoint2D& extent, SIZE frame);

    /// The pixel of a point, moved inwards if it is closer than `margin` to the frame's edge.
    POINT ToPixel(const cPoint2D& point, int margin) const;

private:
    cPoint2D m_corner;
    cPoint2D m_extent;
    SIZE m_frame;
    /// The drawing's size in pixels, and its bottom-left corner.
    SIZE m_fitted;
    POINT m_origin;
};
