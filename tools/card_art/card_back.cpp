#include "card_back.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "card_stock.h"
#include "palette.h"
#include "shapes.h"

namespace card_art {

void MirrorTopHalfOntoBottom(QImage& image) {
  const int w = image.width();
  const int h = image.height();
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(w - 1 - x, h - 1 - y, image.pixel(x, y));
}

QImage DrawBack(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF inside = DrawCardStock(p, size, palette::kGold);
  const QPointF c = inside.center();

  // The gold rim, a dark line inside it, then the night-blue ground lit violet in the middle.
  const QRectF ground = inside.adjusted(2, 2, -2, -2);
  QRadialGradient night(c, ground.height() * 0.6);
  night.setColorAt(0.0, palette::kBackViolet);
  night.setColorAt(1.0, palette::kBackNight);
  p.setPen(QPen(palette::kDeepGold, 1.0));
  p.setBrush(night);
  p.drawRoundedRect(ground.adjusted(-0.5, -0.5, 0.5, 0.5), 1.5, 1.5);

  // A lattice of diamonds centred on the middle of the card.
  p.save();
  p.setClipRect(ground.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(QColor(140, 110, 200, 150), 0.8));
  const double step = 8.0;
  for (double k = -10; k <= 10; ++k) {
    const double off = k * step;
    p.drawLine(QPointF(c.x() + off - 60, c.y() - 60), QPointF(c.x() + off + 60, c.y() + 60));
    p.drawLine(QPointF(c.x() + off + 60, c.y() - 60), QPointF(c.x() + off - 60, c.y() + 60));
  }
  // Small gold dots where the lattice crosses, every other row.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(232, 184, 48, 200));
  for (int i = -6; i <= 6; ++i)
    for (int j = -8; j <= 8; ++j)
      if ((i + j) % 2 == 0) p.drawEllipse(QPointF(c.x() + i * step / 2, c.y() + j * step / 2), 0.7, 0.7);
  p.restore();

  // The centre piece: a gold ring holding an eight-pointed star.
  p.setPen(QPen(palette::kInk, 0.8));
  p.setBrush(palette::kBackNight);
  p.drawEllipse(c, 15, 15);
  p.setPen(QPen(palette::kGold, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 13.2, 13.2);
  p.setPen(QPen(palette::kInk, 0.6));
  p.setBrush(palette::kGold);
  p.drawPath(StarPath(c, 11.5, 4.6, 8));
  p.setBrush(palette::kWhite);
  p.drawPath(StarPath(c, 5.0, 2.2, 8, 0.3927));
  // Smaller stars towards the ends of the card, one above and one below the ring.
  p.setBrush(palette::kGold);
  for (double dy : {-23.0, 23.0}) p.drawPath(StarPath(c + QPointF(0, dy), 4.6, 1.8, 4));
  for (double dx : {-15.0, 15.0})
    for (double dy : {-22.0, 22.0}) p.drawEllipse(c + QPointF(dx, dy), 1.3, 1.3);
  p.end();

  MirrorTopHalfOntoBottom(image);
  return image;
}

}  // namespace card_art
