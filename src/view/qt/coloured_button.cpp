/*
 * Paints the button by hand: the face in the palette's Button colour, two bevel rings and centred
 * text. When pressed, each ring's colours swap and the text moves one pixel down and right, so the
 * button looks sunken.
 */
#include "view/qt/coloured_button.h"

#include <QPainter>

namespace view {

void ColouredButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  const QColor face = palette().color(QPalette::Button);
  painter.fillRect(r, face);

  const bool sunken = isDown();
  const QColor light = sunken ? Qt::black : Qt::white;
  const QColor dark = sunken ? Qt::white : Qt::black;
  // The inner ring is tinted from the face; darker(160) divides its brightness by 1.6.
  const QColor innerLight = sunken ? face.darker(160) : face.lighter(140);
  const QColor innerDark = sunken ? face.lighter(140) : face.darker(160);
  auto edge = [&painter](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
  };
  edge(r.adjusted(0, 0, -1, -1), light, dark);
  edge(r.adjusted(1, 1, -2, -2), innerLight, innerDark);

  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setFont(font());
  const int shift = sunken ? 1 : 0;
  painter.drawText(r.translated(shift, shift), Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace view
