/*
 * Paints the icon design with QPainter, scaled from the 32-unit grid to the requested side: the
 * rounded tile first, then the outlined pages over it. ProgramIconImage paints onto a transparent
 * square image, and MakeProgramIcon collects several sizes of it into one QIcon.
 */
#include "app/shell/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "app/shell/program_icon_design.h"

namespace lexorin {
namespace {

QColor ToQColor(icon::Colour colour) { return {colour.red, colour.green, colour.blue}; }

}  // namespace

void PaintProgramIcon(QPainter& painter, int side) {
  painter.setRenderHint(QPainter::Antialiasing);
  // The integer side is divided by a double, so no rounding happens: at side 16, unit is 0.5 and
  // the tile at 1,1 with side 30 covers 0.5 to 15.5.
  const qreal unit = side / icon::kGrid;
  const icon::Tile& tile = icon::kTile;
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(tile.fill));
  painter.drawRoundedRect(QRectF(tile.x * unit, tile.y * unit, tile.side * unit, tile.side * unit),
                          tile.radius * unit, tile.radius * unit);
  painter.setBrush(ToQColor(icon::kPageFill));
  // At small sizes the outline stays one pixel wide.
  painter.setPen(QPen(ToQColor(icon::kPageOutline), std::max(1.0, icon::kOutlineWidth * unit)));
  for (const icon::Page& page : icon::kPages) {
    QPointF corners[4];
    // Each page is an array of exactly four points, which fills the four corners.
    for (size_t i = 0; i < page.size(); ++i) corners[i] = QPointF(page[i].x * unit, page[i].y * unit);
    painter.drawPolygon(corners, 4);
  }
}

QImage ProgramIconImage(int side) {
  QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
  // Outside the tile's rounded corners the image stays see-through.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  PaintProgramIcon(painter, side);
  return picture;
}

QIcon MakeProgramIcon() {
  QIcon icon;
  // QIcon chooses the nearest of these sizes wherever it is drawn.
  for (const int side : {16, 22, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(side)));
  return icon;
}

}  // namespace lexorin
