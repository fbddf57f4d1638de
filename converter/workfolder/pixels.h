#pragma once

#include <cstdint>
#include <vector>

/// An opaque picture in memory, white at first.
struct cPixels {
    cPixels(int pictureWidth, int pictureHeight)
        : width(pictureWidth), height(pictureHeight), colours(static_cast<std::size_t>(width) * height, 0xFFFFFFFF)
    {
    }

    int width;
    int height;
    /// Row by row from the top, as 0xFFRRGGBB.
    std::vector<std::uint32_t> colours;
};

/// A white square with the picture stretched into its middle, in its own proportions. Each new pixel is the mean of
/// the area that it covers: a filter that only samples would drop the thin lines that drawings consist of.
cPixels FitIntoSquare(const cPixels& picture, int side);
