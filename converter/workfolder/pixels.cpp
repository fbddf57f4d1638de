/*
 * Scales a picture by averaging areas: each new pixel maps to a span of columns and a span of
 * rows, and old pixels count by the share of the span that they fill. Both sides of the picture
 * must be above zero.
 */
#include "converter/workfolder/pixels.h"

#include <algorithm>
#include <cmath>

namespace {

/// The part of a row or a column of the picture that one new pixel covers.
struct Span {
    // With 10 old pixels for 4 new ones, new pixel 1 covers 2.5 to 5. Old pixels 2, 3 and 4 then
    // have the shares 0.2, 0.4 and 0.4, which add up to 1.
    Span(int index, int count, int length)
        : from(static_cast<double>(index) * length / count), to(static_cast<double>(index + 1) * length / count)
    {
    }

    int First() const { return static_cast<int>(from); }
    double ShareOf(int pixel) const
    {
        return (std::min<double>(to, pixel + 1) - std::max<double>(from, pixel)) / (to - from);
    }

    double from;
    double to;
};

std::uint32_t MeanColour(const cPixels& picture, const Span& across, const Span& down)
{
    std::uint32_t mean = 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        double sum = 0.0;
        for (int y = down.First(); y < down.to; ++y) {
            for (int x = across.First(); x < across.to; ++x)
                sum += (picture.colours[y * picture.width + x] >> shift & 0xFF) * across.ShareOf(x) * down.ShareOf(y);
        }
        mean |= static_cast<std::uint32_t>(std::lround(sum)) << shift;
    }
    return mean;
}

} // namespace

cPixels FitIntoSquare(const cPixels& picture, int side)
{
    const int longer = std::max(picture.width, picture.height);
    // A picture of 1000 by 2 in a square of 100 would get a height of 0; the minimum keeps one
    // row.
    const int width = std::max(1, side * picture.width / longer);
    const int height = std::max(1, side * picture.height / longer);
    // A picture of 200 by 100 in a square of 64 becomes 64 by 32, with 16 white rows above and
    // below.
    const int left = (side - width) / 2;
    const int top = (side - height) / 2;

    cPixels square(side, side);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            square.colours[(top + y) * side + left + x] =
                MeanColour(picture, Span(x, width, picture.width), Span(y, height, picture.height));
        }
    }
    return square;
}
