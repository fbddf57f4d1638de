#pragma once

// Pixel measures that the list's layout, painting and editor have to agree on.
inline constexpr int kGridLine = 1;
inline constexpr int kTextLeft = 4;
inline constexpr int kTextTop = 2;
