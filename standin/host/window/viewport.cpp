/*
 * Converts between sheet millimetres and window pixels through one transform, which Pan, Zoom and
 * Fit replace and the other methods read. Its y scale is negative, because y grows upwards in the
 * sheet and downwards in the window.
 */
#include "standin/host/window/viewport.h"

namespace standin {

namespace {

// In pixels to the millimetre.
constexpr double kSmallestScale = 0.002;
constexpr double kLargestScale = 10.0;

constexpr double kSnapPixels = 4.0;
constexpr int kMarginPixels = 40;

} // namespace

POINT Viewport::PixelOf(Point point) const
{
    const Point pixel = m_toPixels(point);
    return {std::lround(pixel.x), std::lround(pixel.y)};
}

Point Viewport::PointAt(POINT pixel) const
{
    return m_toPixels.Inverse()({static_cast<double>(pixel.x), static_cast<double>(pixel.y)});
}

double Viewport::SnapStep() const
{
    // At 0.1 pixels to the millimetre a pixel is 10 mm, so the step must be at least 40 mm and 50
    // is taken.
    for (const double step : {1.0, 5.0, 10.0, 50.0, 100.0, 500.0, 1000.0}) {
        if (step >= kSnapPixels * MillimetresPerPixel())
            return step;
    }
    return 5000.0;
}

Point Viewport::Snap(Point point) const
{
    const double step = SnapStep();
    // Adding zero turns -0 into 0.
    return {std::round(point.x / step) * step + 0.0, std::round(point.y / step) * step + 0.0};
}

void Viewport::Pan(int dx, int dy)
{
    m_toPixels = Transform::Shift({static_cast<double>(dx), static_cast<double>(dy)}) * m_toPixels;
}

void Viewport::Zoom(double factor, POINT fixed)
{
    const double scale = m_toPixels.axisX.x;
    // Trims the factor so that the scale stays within its limits: at a scale of 8, a factor of 2
    // becomes 1.25.
    factor = std::clamp(scale * factor, kSmallestScale, kLargestScale) / scale;
    const Point centre{static_cast<double>(fixed.x), static_cast<double>(fixed.y)};
    m_toPixels = Transform::Scale(factor, factor).About(centre) * m_toPixels;
}

void Viewport::Fit(const Rect& extent, SIZE area)
{
    // An extent without width or height counts as 1 mm, which avoids a division by zero.
    const double fitting = std::min((area.cx - 2 * kMarginPixels) / std::max(extent.Width(), 1.0),
                                    (area.cy - 2 * kMarginPixels) / std::max(extent.Height(), 1.0));
    const double scale = std::clamp(fitting, kSmallestScale, kLargestScale);
    // Applied from right to left: the extent's middle goes to the origin, is scaled, and goes to
    // the area's middle.
    m_toPixels = Transform::Shift({area.cx / 2.0, area.cy / 2.0}) * Transform::Scale(scale, -scale) *
                 Transform::Shift((extent.low + extent.high) * -0.5);
}

} // namespace standin
