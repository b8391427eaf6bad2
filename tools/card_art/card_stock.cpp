/*
 * Paints the card blank that every picture starts from and the shaded panels laid on it. Both
 * functions save and restore the painter, so the caller gets its pen, brush and hints back
 * unchanged.
 */
#include "card_stock.h"

#include <QLinearGradient>
#include <QPainter>

#include "palette.h"

namespace card_art {

QRectF DrawCardStock(QPainter& painter, QSize size, const QColor& stock) {
  return DrawCardStock(painter, size, stock, palette::kTable);
}

QRectF DrawCardStock(QPainter& painter, QSize size, const QColor& stock, const QColor& surround) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(QRect(QPoint(0, 0), size), surround);
  // The edge is inset half a pixel so that the 1-pixel pen lies on whole pixels; for a width of 59
  // it spans 0.5 to 58.5.
  const QRectF edge(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
  painter.setPen(QPen(palette::kInk, 1.0));
  painter.setBrush(stock);
  painter.drawRoundedRect(edge, 3.0, 3.0);
  painter.restore();
  // Shrinking by one more pixel on each side gives callers the area clear of the ink edge.
  return edge.adjusted(1, 1, -1, -1);
}

void DrawField(QPainter& painter, const QRectF& area, const QColor& colour, double radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient light(area.topLeft(), area.bottomLeft());
  light.setColorAt(0.0, colour.lighter(118));
  light.setColorAt(1.0, colour.darker(112));
  painter.setPen(QPen(colour.darker(160), 1.0));
  painter.setBrush(light);
  painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.restore();
}

}  // namespace card_art
