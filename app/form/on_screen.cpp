/*
 * Keeps a window on the screen it mostly covers, measuring overlap per axis in 64 bits, then
 * clamping first its size and then its position to that screen's available area.
 */
#include "app/form/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace lexorin {
namespace {

// The length of [a, a + n) within [b, b + m), in 64 bits: a stored window may
// lie near the ends of the int range.
qint64 Overlap(qint64 a, qint64 n, qint64 b, qint64 m) {
  // Overlap(0, 740, 500, 1920) is min(740, 2420) − max(0, 500) = 240; disjoint ranges give a
  // negative difference, clamped to 0.
  return std::max<qint64>(0, std::min(a + n, b + m) - std::max(a, b));
}

qint64 AreaWithin(const QWidget& window, const QRect& area) {
  return Overlap(window.x(), window.width(), area.x(), area.width()) *
         Overlap(window.y(), window.height(), area.y(), area.height());
}

}  // namespace

void KeepOnScreen(QWidget& window) {
  QScreen* best = nullptr;
  qint64 bestArea = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const qint64 area = AreaWithin(window, screen->availableGeometry());
    // Strict > starting from 0: a screen with no overlap is never chosen, and on a tie the first
    // screen listed keeps it.
    if (area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  if (!best) best = QGuiApplication::primaryScreen();
  if (!best) return;
  const QRect available = best->availableGeometry();
  // The max keeps each clamp's upper bound at or above its lower bound, as std::clamp requires.
  // When the area is smaller than the minimum, the minimum wins.
  const QSize size(std::clamp(window.width(), window.minimumWidth(), std::max(window.minimumWidth(), available.width())),
                   std::clamp(window.height(), window.minimumHeight(),
                              std::max(window.minimumHeight(), available.height())));
  // A 740-wide window at x 1800 on an area from 0 to 1919 gets the bound 1920 − 740 = 1180, so
  // left becomes 1180.
  const int left = std::clamp(window.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width()));
  const int top = std::clamp(window.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
  if (size != window.size()) window.resize(size);
  if (QPoint(left, top) != window.pos()) window.move(left, top);
}

}  // namespace lexorin
