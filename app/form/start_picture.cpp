/*
 * Paints the start picture into a fixed-size pixmap: a rounded gradient card, then an open book
 * drawn as two quadrilaterals mirrored about a spine point at the centre, then a title and a
 * multilingual subtitle in bands below. The background colour fills the start page around the
 * picture.
 */
#include "app/form/start_picture.h"

#include <QLinearGradient>
#include <QPainter>

namespace lexorin {

QColor StartPictureBackground() { return QColor(0x1d, 0x3b, 0x5a); }

QPixmap MakeStartPicture() {
  const QSize size(460, 260);
  QPixmap picture(size);
  // A transparent fill lets the page's background colour show at the rounded corners.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(0x2f, 0x6d, 0x9e));
  sky.setColorAt(1, QColor(0x12, 0x2c, 0x46));
  painter.setBrush(sky);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(QPointF(0, 0), size), 18, 18);

  // An open book.
  painter.setBrush(QColor(0xf4, 0xec, 0xd8));
  painter.setPen(QPen(QColor(0x8a, 0x6d, 0x3b), 2));
  const QPointF spine(size.width() / 2.0, 70);
  // Each page runs from the spine 90 pixels out and back to a point 78 below the spine; the second
  // page mirrors the first.
  painter.drawPolygon(QPolygonF({spine, spine + QPointF(-90, -20), spine + QPointF(-90, 60), spine + QPointF(0, 78)}));
  painter.drawPolygon(QPolygonF({spine, spine + QPointF(90, -20), spine + QPointF(90, 60), spine + QPointF(0, 78)}));

  QFont title("DejaVu Sans", 30, QFont::Bold);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 150, size.width(), 50), Qt::AlignCenter, "Lexorin");
  QFont subtitle("DejaVu Sans", 12);
  painter.setFont(subtitle);
  painter.setPen(QColor(0xd8, 0xe6, 0xf2));
  painter.drawText(QRectF(0, 200, size.width(), 30), Qt::AlignCenter,
                   QString::fromUtf8("Từ điển · Словарь · Dictionary · Dictionnaire"));
  return picture;
}

}  // namespace lexorin
