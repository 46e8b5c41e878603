#pragma once
// The line of text under a point of a screen strip: the rows from the top of
// its tallest mark to the bottom of its lowest tail, and the columns that
// hold ink, so the recogniser reads one line and not the strip.
#include <optional>

#include "capture/x11/pointer/x_screen.h"

namespace lexorin::capture::pointer {

struct BandRules {
  // A pixel is ink when it differs this much from the ground around the point.
  int inkContrast = 60;
  // Blank rows inside a line that do not end it: the gap between a letter
  // and a tone mark stacked above it.
  int innerGap = 1;
  // Rows searched above and below the point when the point is on a blank
  // row (between the strokes of a letter, just under a line).
  int reach = 3;
  // Blank rows and columns kept around the ink.
  int margin = 3;
  // How far left and right of the point the ground is taken and ink rows
  // are looked for (the ground: the most common grey there).
  int near = 40;
  // The longest run of ink along a row that a letter makes (an em dash at
  // 16 px is 16 px long).
  int longestStroke = 20;
};

// The rectangle of `image` to read for the point (x, y), or nothing when no
// ink is near the point's row.
std::optional<ScreenRect> TextBandAt(const GreyImage& image, int x, int y, const BandRules& rules = {});

}  // namespace lexorin::capture::pointer
