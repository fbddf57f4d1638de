/*
 * Draws objects with GDI by mapping their shapes to pixels first and painting them afterwards, so
 * line widths, hatch steps and text heights are pixel measures with y downwards. One Painter
 * serves a whole Paint call: it saves the context's state, creates pens as styles turn up, and
 * puts everything back when it goes. FitExtent builds a map that suits such a call from an extent
 * and the size of an area.
 */
#include "standin/host/render/painter.h"

#include <map>

namespace standin {

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
/// Hatch lines closer than this are thinned out, so that a hatch never becomes a blot.
constexpr double kMinHatchPixels = 4.0;
// Bounds the work for a tall area: the step is at least 1/2000 of its height.
constexpr double kMaxHatchLines = 2000.0;
// A text whose height lies outside these two limits is left out altogether.
constexpr double kMinTextPixels = 3.0;
constexpr double kMaxTextPixels = 2000.0;

struct Look {
    int pattern;
    int width;
    COLORREF colour;
};

// Broken patterns keep the width 1, because CreatePen draws a wider pen of such a style solid. Any
// style without a case gets a thin black line.
Look LookOf(int style)
{
    switch (static_cast<LineStyle>(style)) {
    case LineStyle::Main:
        return {PS_SOLID, 2, RGB(0, 60, 170)};
    case LineStyle::Axis:
        return {PS_DASHDOT, 1, RGB(215, 110, 0)};
    case LineStyle::Dashed:
        return {PS_DASH, 1, kInk};
    case LineStyle::Auxiliary:
        return {PS_SOLID, 1, RGB(200, 60, 60)};
    case LineStyle::Thick:
        return {PS_SOLID, 3, RGB(0, 130, 130)};
    default:
        return {PS_SOLID, 1, kInk};
    }
}

POINT Pixel(Point point)
{
    // Keeps the rounded value within a 32-bit LONG, however far the map throws a point.
    constexpr double kFar = 1e7;
    return {std::lround(std::clamp(point.x, -kFar, kFar)), std::lround(std::clamp(point.y, -kFar, kFar))};
}

std::vector<POINT> Pixels(const std::vector<Point>& points)
{
    std::vector<POINT> pixels;
    for (const Point point : points)
        pixels.push_back(Pixel(point));
    return pixels;
}

/// Paints shapes whose points are pixels, and leaves the context as it found it.
class Painter {
public:
    Painter(HDC context, std::optional<COLORREF> colour)
        : m_context(context), m_saved(SaveDC(context)), m_colour(colour)
    {
        // A transparent background also leaves the gaps of dashed lines unpainted.
        SetBkMode(context, TRANSPARENT);
        SetTextAlign(context, TA_LEFT | TA_BASELINE);
        SetTextColor(context, colour.value_or(kInk));
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    ~Painter()
    {
        // The restore must come first: it deselects the last pen, and GDI does not delete a pen
        // that is still selected.
        RestoreDC(m_context, m_saved);
        for (const auto& [style, pen] : m_pens)
            DeleteObject(pen);
    }

    void Paint(const Shape& shape)
    {
        if (shape.type == ObjectType::Fill)
            return PaintFill(shape);
        if (shape.type == ObjectType::Hatch)
            return PaintHatch(shape);
        if (shape.type == ObjectType::Point)
            return PaintCross(shape.points.front());
        // Tested only after fills and points, whose `style` is a colour or a point style and could
        // equal this number by chance.
        if (shape.style == kInvisibleStyle)
            return;

        // Shapes with texts and dimensions are drawn thin, whatever their own style says.
        const bool annotation = !shape.texts.empty() || IsDimension(shape.type);
        UsePen(annotation ? static_cast<int>(LineStyle::Thin) : shape.style);
        for (const std::vector<Point>& stroke : Strokes(shape))
            Stroke(stroke);
        for (const PlacedText& text : PlacedTexts(shape))
            PaintText(text);
    }

private:
    void UsePen(int style)
    {
        // A style seen for the first time gets a null entry here, which the next step fills. The
        // key can be the style alone because `m_colour` stays the same for the painter's life.
        HPEN& pen = m_pens[style];
        if (!pen) {
            const Look look = LookOf(style);
            pen = CreatePen(look.pattern, look.width, m_colour.value_or(look.colour));
        }
        SelectObject(m_context, pen);
    }

    void Stroke(const std::vector<Point>& points)
    {
        const std::vector<POINT> pixels = Pixels(points);
        Polyline(m_context, pixels.data(), static_cast<int>(pixels.size()));
    }

    void PaintCross(Point at)
    {
        UsePen(static_cast<int>(LineStyle::Auxiliary));
        // Polyline leaves out the last pixel, hence 3 on one side and 4 on the other: around x =
        // 10 the line runs from 7 to 14 and paints 7 to 13.
        Stroke({at - Point{3, 0}, at + Point{4, 0}});
        Stroke({at - Point{0, 3}, at + Point{0, 4}});
    }

    void PaintFill(const Shape& shape)
    {
        const std::vector<POINT> pixels = Pixels(shape.points);
        SelectObject(m_context, GetStockObject(NULL_PEN));
        SelectObject(m_context, GetStockObject(DC_BRUSH));
        // The brush is a stock object, so there is nothing to delete. The fill keeps its own
        // colour even when the painter was given one for all lines.
        SetDCBrushColor(m_context, static_cast<COLORREF>(shape.style));
        Polygon(m_context, pixels.data(), static_cast<int>(pixels.size()));
    }

    /// Works in a frame in which the hatch lines are horizontal.
    void PaintHatch(const Shape& shape)
    {
        const Transform toPixels = Transform::Turn(shape.angle);
        const Shape level = Transformed(shape, toPixels.Inverse());
        const std::vector<Point> outline = Strokes(level).front();
        const Rect extent = Extent(level);
        // With a height of 100 and a span of 2 the step becomes 4, and the lines lie at 2, 6 and
        // so on up to 98, 25 in all.
        const double step = std::max({shape.span, kMinHatchPixels, extent.Height() / kMaxHatchLines});

        UsePen(static_cast<int>(LineStyle::Thin));
        for (int line = 0; (line + 0.5) * step < extent.Height(); ++line) {
            const double y = extent.low.y + (line + 0.5) * step;
            std::vector<double> crossings;
            // An edge counts when exactly one of its ends is above the line. A corner that lies on
            // the line is thus not counted twice where the outline passes through it, and a level
            // edge is skipped, so the division never meets a zero.
            for (std::size_t i = 1; i < outline.size(); ++i)
                if (const Point a = outline[i - 1], b = outline[i]; (a.y < y) != (b.y < y))
                    crossings.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
            std::ranges::sort(crossings);
            // Sorted crossings are taken in pairs: 10, 40, 60 and 90 give lines from 10 to 40 and
            // from 60 to 90, and the gap between stays empty.
            for (std::size_t i = 1; i < crossings.size(); i += 2)
                Stroke({toPixels({crossings[i - 1], y}), toPixels({crossings[i], y})});
        }
    }

    /// A text is never painted mirrored or upside down: it only takes the room that the map gave it.
    void PaintText(const PlacedText& text)
    {
        const double height = Length(text.box.axisY);
        // Written as a negation so that a height that is not a number is turned away too.
        if (!(height >= kMinTextPixels && height <= kMaxTextPixels))
            return;

        Point along = text.box.axisX * (1.0 / Length(text.box.axisX));
        // A direction that runs leftwards, or straight down, is reversed. The tolerance keeps
        // rounding noise in a vertical text from flipping it.
        if (along.x < -1e-9 || (along.x < 1e-9 && along.y > 0.0))
            along = Point{} - along;
        const Point down{-along.y, along.x};

        // GDI counts tenths of a degree anticlockwise, while y grows downwards here, hence the
        // sign: an angle of -90 gives 900.
        const int tenths = std::lround(-AngleOf(along) * 10.0);
        const HFONT font =
            CreateFontW(-std::lround(height), 0, tenths, tenths, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Arial");
        const HGDIOBJ previous = SelectObject(m_context, font);
        // Starts from the centre of the box, which stays put when the direction was reversed, then
        // goes back half the width and down to the baseline: 7 pixels for a height of 20.
        const POINT start = Pixel(text.box({0.5, 0.5}) - along * (Length(text.box.axisX) / 2) + down * (height * 0.35));
        TextOutW(m_context, start.x, start.y, text.text.data(), static_cast<int>(text.text.size()));
        SelectObject(m_context, previous);
        DeleteObject(font);
    }

    HDC m_context;
    int m_saved;
    std::optional<COLORREF> m_colour;
    std::map<int, HPEN> m_pens;
};

} // namespace

Transform FitExtent(const Rect& extent, int width, int height)
{
    const double perPixelX = extent.IsEmpty() || width <= 0 ? 0.0 : extent.Width() / width;
    const double perPixelY = extent.IsEmpty() || height <= 0 ? 0.0 : extent.Height() / height;
    const double perPixel = std::max(perPixelX, perPixelY);
    // Nothing sets a scale when the extent is empty or a single point, or the area has no size.
    // The map then keeps the scale 1 and puts the extent's low corner, or the origin, in the
    // middle.
    if (perPixel == 0.0)
        return Transform::Shift({width / 2.0, height / 2.0}) * Transform::Scale(1.0, -1.0) *
               Transform::Shift(extent.IsEmpty() ? Point{} : Point{} - extent.low);

    // The tighter direction fills its side. An extent of 200 by 100 in 100 by 100 pixels needs 2
    // units per pixel, so it gets 100 by 50 pixels, with its bottom at 75 and its top at 25.
    const bool fillsHeight = perPixelY > perPixelX;
    const int fittedWidth = fillsHeight ? static_cast<int>(extent.Width() / perPixel) : width;
    const int fittedHeight = fillsHeight ? height : static_cast<int>(extent.Height() / perPixel);
    const int left = (width - fittedWidth) / 2;
    const int bottom = height - (height - fittedHeight) / 2;
    // Each scale is taken from the whole-pixel size, so the two may differ slightly. A side that
    // came down to 0 pixels uses the common scale, which also avoids dividing by a zero extent.
    const double scaleX = fittedWidth > 0 ? fittedWidth / extent.Width() : 1.0 / perPixel;
    const double scaleY = fittedHeight > 0 ? fittedHeight / extent.Height() : 1.0 / perPixel;
    return Transform::Shift({static_cast<double>(left), static_cast<double>(bottom)}) *
           Transform::Scale(scaleX, -scaleY) * Transform::Shift(Point{} - extent.low);
}

void Paint(HDC context, const std::vector<Object*>& objects, const Transform& toPixels, std::optional<COLORREF> colour)
{
    Painter painter(context, colour);
    for (const Object* object : objects)
        VisitShapes(*object, [&](const Object&, const Shape& shape) { painter.Paint(Transformed(shape, toPixels)); });
}

} // namespace standin
