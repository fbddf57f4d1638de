#include "objdialog/object/preview_fit.h"

#include <cmath>

namespace {

/// Limits before it converts: a hot point may lie any distance outside the drawing.
LONG Limit(double pixel, LONG lower, LONG upper)
{
    return static_cast<LONG>(std::fmin(std::fmax(pixel, lower), upper));
}

} // namespace

PreviewFit::PreviewFit(const cPoint2D& corner, const cPoint2D& extent, SIZE frame)
    : m_corner(corner), m_extent(extent), m_frame(frame), m_fitted(frame)
{
    const double scaleX = extent.x / frame.cx;
    const double scaleY = extent.y / frame.cy;
    if (scaleY > scaleX)
        m_fitted.cx = Limit(extent.x / scaleY, 0, frame.cx);
    else
        m_fitted.cy = Limit(extent.y / scaleX, 0, frame.cy);
    m_origin = {(frame.cx - m_fitted.cx) / 2, frame.cy - (frame.cy - m_fitted.cy) / 2};
}

POINT PreviewFit::ToPixel(const cPoint2D& point, int margin) const
{
    const double x = m_origin.x + std::trunc((point.x - m_corner.x) / m_extent.x * m_fitted.cx);
    const double y = m_origin.y - std::trunc((point.y - m_corner.y) / m_extent.y * m_fitted.cy);
    return {Limit(x, margin, m_frame.cx - margin), Limit(y, margin, m_frame.cy - margin)};
}
