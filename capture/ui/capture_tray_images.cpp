/*
 * Draws the six capture-mode pictures with QPainter: a rounded square in the mode's colour, a
 * pointer or a selected line on it, and an S or C badge for a held key. Every length is a fraction
 * of the side s, so one drawing serves every icon size. kLooks is indexed by image number, in the
 * order of the tray images in the capture-mode table.
 */
#include "capture/ui/capture_tray_images.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace lexorin::capture {
namespace {

enum class Shape { Pointer, Selection };
enum class Key { None, Shift, Ctrl };

struct ImageLook {
  QRgb colour;
  Shape shape;
  Key key;
};

// Point - right click; point - Shift + right click; point - Ctrl + right
// click; select - right click; select - Shift; select - Ctrl.
constexpr std::array<ImageLook, kCaptureImageCount> kLooks = {{
    {0xFF1565C0, Shape::Pointer, Key::None},
    {0xFF6A1B9A, Shape::Pointer, Key::Shift},
    {0xFF00796B, Shape::Pointer, Key::Ctrl},
    {0xFFE65100, Shape::Selection, Key::None},
    {0xFFC62828, Shape::Selection, Key::Shift},
    {0xFF558B2F, Shape::Selection, Key::Ctrl},
}};

void DrawPointer(QPainter& painter, qreal s) {
  QPainterPath arrow;
  arrow.moveTo(0.14 * s, 0.10 * s);
  arrow.lineTo(0.14 * s, 0.78 * s);
  arrow.lineTo(0.30 * s, 0.62 * s);
  arrow.lineTo(0.42 * s, 0.88 * s);
  arrow.lineTo(0.52 * s, 0.83 * s);
  arrow.lineTo(0.40 * s, 0.58 * s);
  arrow.lineTo(0.62 * s, 0.58 * s);
  arrow.closeSubpath();
  // The outline is at least one pixel wide: at 16 px, s/22 is about 0.73 and is raised to 1; at 64
  // px it is about 2.9.
  painter.setPen(QPen(Qt::black, qMax(1.0, s / 22.0)));
  painter.setBrush(Qt::white);
  painter.drawPath(arrow);
}

void DrawSelection(QPainter& painter, qreal s) {
  // A highlighted stretch of a line with the text cursor at its end.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(0.10 * s, 0.22 * s, 0.50 * s, 0.36 * s));
  painter.setBrush(QColor(0, 0, 0, 160));
  painter.drawRect(QRectF(0.16 * s, 0.36 * s, 0.38 * s, 0.08 * s));
  painter.setBrush(Qt::white);
  // The cursor bar is at least one pixel wide: at 16 px, 0.08 * s is 1.28; below 12.5 px the clamp
  // takes over.
  painter.drawRect(QRectF(0.62 * s, 0.12 * s, qMax(1.0, 0.08 * s), 0.56 * s));
}

void DrawKey(QPainter& painter, qreal s, Key key) {
  if (key == Key::None) return;
  // The badge fills the lower-right corner: at 16 px it starts at (8, 7.68) and reaches the edges
  // at 16.
  const QRectF badge(0.50 * s, 0.48 * s, 0.50 * s, 0.52 * s);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(badge, 0.08 * s, 0.08 * s);
  QFont font("DejaVu Sans");
  font.setBold(true);
  // At 16 px the size is 8 pixels; the floor of 7 applies only below 14 px.
  font.setPixelSize(qMax(7, static_cast<int>(0.50 * s)));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(badge, Qt::AlignCenter, key == Key::Shift ? QStringLiteral("S") : QStringLiteral("C"));
}

}  // namespace

QPixmap DrawCaptureImage(int image, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  // Any other number, such as -1 for no mode, gives a fully transparent pixmap of the asked size.
  if (image < 0 || image >= kCaptureImageCount) return pixmap;
  const ImageLook& look = kLooks[static_cast<size_t>(image)];
  const qreal s = size;
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(look.colour));
  painter.drawRoundedRect(QRectF(0, 0, s, s), 0.18 * s, 0.18 * s);
  if (look.shape == Shape::Pointer) {
    DrawPointer(painter, s);
  } else {
    DrawSelection(painter, s);
  }
  // The badge is drawn last, so it covers the pointer or selection beneath it.
  DrawKey(painter, s, look.key);
  return pixmap;
}

QIcon CaptureImageIcon(int image) {
  QIcon icon;
  // Several sizes let QIcon pick the closest pixmap for the tray and the buttons instead of
  // scaling one.
  for (const int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(DrawCaptureImage(image, size));
  return icon;
}

}  // namespace lexorin::capture
