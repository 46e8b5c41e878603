#include "app/form/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace lexorin {
namespace {

qint64 Area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

}  // namespace

void KeepOnScreen(QWidget& window) {
  const QRect frame(window.pos(), window.size());
  QScreen* best = nullptr;
  qint64 bestArea = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const qint64 area = Area(screen->availableGeometry().intersected(frame));
    if (area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  if (!best) best = QGuiApplication::primaryScreen();
  if (!best) return;
  const QRect available = best->availableGeometry();
  const QSize size(std::clamp(window.width(), window.minimumWidth(), std::max(window.minimumWidth(), available.width())),
                   std::clamp(window.height(), window.minimumHeight(),
                              std::max(window.minimumHeight(), available.height())));
  const int left = std::clamp(window.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width()));
  const int top = std::clamp(window.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
  if (size != window.size()) window.resize(size);
  if (QPoint(left, top) != window.pos()) window.move(left, top);
}

}  // namespace lexorin
