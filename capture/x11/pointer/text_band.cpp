#include "capture/x11/pointer/text_band.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace lexorin::capture::pointer {
namespace {

// The most common grey of a rectangle (clipped to the image).
int Ground(const GreyImage& image, int left, int top, int right, int bottom) {
  std::array<int, 256> counts{};
  for (int y = std::max(top, 0); y <= std::min(bottom, image.height - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, image.width - 1); ++x) ++counts[image.At(x, y)];
  }
  return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

}  // namespace

std::optional<ScreenRect> TextBandAt(const GreyImage& image, int x, int y, const BandRules& rules) {
  if (image.width <= 0 || image.height <= 0 || y < 0 || y >= image.height || x < 0 || x >= image.width) {
    return std::nullopt;
  }
  // The ground is what surrounds the point: the strip may also hold other
  // windows and the desktop.
  const int ground = Ground(image, x - rules.near, y - rules.near / 2, x + rules.near, y + rules.near / 2);
  const auto ink = [&](int column, int row) { return std::abs(image.At(column, row) - ground) > rules.inkContrast; };
  // Rows: whether they hold ink near the point.
  const int nearLeft = std::max(0, x - rules.near);
  const int nearRight = std::min(image.width - 1, x + rules.near);
  // A run of ink longer than any letter's stroke is another window or the
  // desktop beside the text, not ink.
  std::vector<bool> inkedRow(static_cast<std::size_t>(image.height), false);
  for (int row = 0; row < image.height; ++row) {
    int run = 0;
    for (int column = nearLeft; column <= nearRight + 1 && !inkedRow[row]; ++column) {
      if (column <= nearRight && ink(column, row)) {
        ++run;
      } else {
        inkedRow[row] = run > 0 && run <= rules.longestStroke;
        run = 0;
      }
    }
  }
  // The nearest inked row to the point's, within reach.
  int start = -1;
  for (int distance = 0; distance <= rules.reach && start < 0; ++distance) {
    if (y - distance >= 0 && inkedRow[y - distance]) {
      start = y - distance;
    } else if (y + distance < image.height && inkedRow[y + distance]) {
      start = y + distance;
    }
  }
  if (start < 0) return std::nullopt;
  // Grow while the next inked row is at most innerGap blank rows away.
  const auto grow = [&](int row, int step) {
    for (;;) {
      int next = row + step;
      int blanks = 0;
      while (next >= 0 && next < image.height && !inkedRow[next] && blanks <= rules.innerGap) {
        next += step;
        ++blanks;
      }
      if (next < 0 || next >= image.height || !inkedRow[next] || blanks > rules.innerGap) return row;
      row = next;
    }
  };
  const int top = grow(start, -1);
  const int bottom = grow(start, +1);
  // Columns: the line goes on left and right until another window or the
  // desktop: a run of columns, as wide as the line is high, where the
  // ground has all but gone (letters' strokes are narrower).
  const int height = bottom - top + 1;
  const auto foreign = [&](int column) {
    int inkPixels = 0;
    for (int row = top; row <= bottom; ++row) inkPixels += ink(column, row) ? 1 : 0;
    return 10 * inkPixels >= 9 * height;
  };
  const auto lineEnd = [&](int step) {
    int column = x;
    int run = 0;
    for (int next = x + step; next >= 0 && next < image.width; next += step) {
      run = foreign(next) ? run + 1 : 0;
      if (run >= height) return next - step * run;  // the last column before the run
      column = next;
    }
    return column - step * run;
  };
  const int first = lineEnd(-1);
  const int last = lineEnd(+1);
  int left = last + 1;
  int right = first - 1;
  for (int row = top; row <= bottom; ++row) {
    for (int column = first; column <= last; ++column) {
      if (ink(column, row)) {
        left = std::min(left, column);
        right = std::max(right, column);
      }
    }
  }
  if (right < left) return std::nullopt;
  const int x0 = std::max(first, left - rules.margin);
  const int y0 = std::max(0, top - rules.margin);
  const int x1 = std::min(last, right + rules.margin);
  const int y1 = std::min(image.height - 1, bottom + rules.margin);
  return ScreenRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace lexorin::capture::pointer
