#pragma once
// The program's icon as data, on a grid of 32 by 32 units: the window's icon
// is painted from it and the desktop's icon files (SVG and PNG) are written
// from it, so there is one design.
#include <array>
#include <cstdint>

namespace lexorin::icon {

struct Colour {
  uint8_t red, green, blue;
};
struct Point {
  double x, y;
};

inline constexpr double kGrid = 32;

// A rounded square behind everything.
struct Tile {
  double x, y, side, radius;
  Colour fill;
};
inline constexpr Tile kTile{1, 1, 30, 6, {0x2f, 0x6d, 0x9e}};

// An open book: two pages meeting at the spine, outlined.
inline constexpr Colour kPageFill{0xf4, 0xec, 0xd8};
inline constexpr Colour kPageOutline{0x8a, 0x6d, 0x3b};
inline constexpr double kOutlineWidth = 1;
using Page = std::array<Point, 4>;
inline constexpr std::array<Page, 2> kPages{{
    {{{16, 10}, {5, 7}, {5, 22}, {16, 25}}},
    {{{16, 10}, {27, 7}, {27, 22}, {16, 25}}},
}};

}  // namespace lexorin::icon
