#include "capture/x11/pointer/text_band.h"

#include <gtest/gtest.h>

namespace lexorin::capture::pointer {
namespace {

// A strip with two lines of "ink": the first a body at rows 5-12 with a
// tone mark at row 3 (one blank row between), the second at rows 16-24
// (three blank rows after the first). Ink spans columns 10-49 on the first
// line and 20-29 on the second, in strokes one column wide, two apart.
GreyImage TwoLines(std::uint8_t ground, std::uint8_t ink) {
  GreyImage image{60, 40, std::vector<std::uint8_t>(60 * 40, ground)};
  const auto paint = [&](int top, int bottom, int left, int right) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; x += 2) image.pixels[static_cast<std::size_t>(y) * 60 + x] = ink;
    }
  };
  paint(3, 3, 30, 32);
  paint(5, 12, 10, 48);
  paint(5, 12, 49, 49);
  paint(16, 24, 20, 28);
  paint(16, 24, 29, 29);
  return image;
}

TEST(TextBand, FindsTheLineUnderThePointWithItsMarks) {
  struct Case {
    int y;
    std::optional<ScreenRect> band;  // with a margin of 1
  };
  const Case cases[] = {
      {8, ScreenRect{9, 2, 42, 12}},    // on the first line's body: its mark comes with it
      {3, ScreenRect{9, 2, 42, 12}},    // on the mark
      {14, ScreenRect{9, 2, 42, 12}},   // just under the first line: the nearer line above
      {15, ScreenRect{19, 15, 12, 11}}, // just over the second line
      {20, ScreenRect{19, 15, 12, 11}}, // the second line alone, not the first
      {29, std::nullopt},               // blank and out of reach of any line
      {-1, std::nullopt},
      {40, std::nullopt},
  };
  BandRules rules;
  rules.margin = 1;
  for (const auto& [ground, ink] : {std::pair{255, 0}, std::pair{30, 220}}) {  // dark on light, light on dark
    const GreyImage image = TwoLines(static_cast<std::uint8_t>(ground), static_cast<std::uint8_t>(ink));
    for (const Case& c : cases) {
      const auto band = TextBandAt(image, 30, c.y, rules);
      ASSERT_EQ(band.has_value(), c.band.has_value()) << "y " << c.y;
      if (!band) continue;
      EXPECT_EQ(band->x, c.band->x) << "y " << c.y;
      EXPECT_EQ(band->y, c.band->y) << "y " << c.y;
      EXPECT_EQ(band->width, c.band->width) << "y " << c.y;
      EXPECT_EQ(band->height, c.band->height) << "y " << c.y;
    }
  }
}

TEST(TextBand, TwoBlankRowsSeparateLinesAndMarginsStayInTheImage) {
  GreyImage image = TwoLines(255, 0);
  BandRules rules;
  rules.innerGap = 2;  // now the mark's gap and nothing more is bridged...
  EXPECT_EQ(TextBandAt(image, 30, 8, rules)->height, 2 + 10 + 3 + 1);  // rows 0-15 with the margin of 3
  rules.innerGap = 3;  // ...and here the three blank rows join both lines
  EXPECT_EQ(TextBandAt(image, 30, 8, rules)->height, 28);  // rows 0-27: 3-24 with the margin
  // Another window beside the line (dark, from column 52 on) ends it there,
  // and its rows are not taken for ink.
  GreyImage wide{120, 40, std::vector<std::uint8_t>(120 * 40, 255)};
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      const bool stroke = (y == 3 && x >= 30 && x <= 32) || (y >= 5 && y <= 12 && x >= 10 && x < 50 && x % 2 == 0);
      if (stroke || x >= 52) wide.pixels[static_cast<std::size_t>(y) * 120 + x] = 0;
    }
  }
  rules = BandRules{};
  rules.margin = 1;
  const auto band = TextBandAt(wide, 40, 8, rules);
  ASSERT_TRUE(band);
  EXPECT_EQ(band->y, 2);
  EXPECT_EQ(band->height, 12);
  EXPECT_EQ(band->x, 9);
  EXPECT_EQ(band->x + band->width, 50);  // the last stroke at 48, and the margin
  // A blank image has no line.
  EXPECT_FALSE(TextBandAt(GreyImage{10, 10, std::vector<std::uint8_t>(100, 255)}, 5, 5));
}

}  // namespace
}  // namespace lexorin::capture::pointer
