/*
 * Supplies shared building blocks for emblems: a pen maker that turns pixel widths into emblem
 * units, and routines that draw a sun, an infinity sign, a cloud, a robed figure and a band of
 * waves. Each painting routine sets its own pen and brush before drawing and leaves them set
 * afterwards, so callers set their colours again before their next shape.
 */
#include "emblem_parts.h"

#include <QPainter>

#include "shapes.h"

namespace card_art::emblem {

QPen Ink::Pen(double pixels, const QColor& colour) const {
  // The width is pixels times unitsPerPixel: at 0.5 units per pixel, a 2-pixel pen is 1 unit wide.
  QPen pen(colour, pixels * unitsPerPixel);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void Sun(QPainter& p, const Ink& ink, QPointF c, double r, int rays, const QColor& disc, const QColor& rayColour) {
  p.setPen(ink.Pen(0.8, rayColour.darker(140)));
  p.setBrush(rayColour);
  // The rays start at 0.95 r, just inside the disc drawn over them, and reach 1.55 r out, so r =
  // 10 gives ray tips at 15.5.
  p.drawPath(StarPath(c, r * 1.55, r * 0.95, rays));
  p.setPen(ink.Pen(0.8));
  p.setBrush(disc);
  p.drawEllipse(c, r, r);
}

QPainterPath InfinityPath(QPointF c, double halfWidth, double halfHeight) {
  QPainterPath path;
  const double w = halfWidth, h = halfHeight;
  path.moveTo(c);
  // Four cubic segments each start and end at the centre, tracing the right lobe and then the
  // left. With control points at 1.3 times the half-height, each lobe peaks at 6 x 1.3 / 8 = 0.975
  // of halfHeight.
  path.cubicTo(c + QPointF(w * 0.45, -h * 1.3), c + QPointF(w * 1.05, -h * 1.3), c + QPointF(w, 0));
  path.cubicTo(c + QPointF(w * 1.05, h * 1.3), c + QPointF(w * 0.45, h * 1.3), c);
  path.cubicTo(c + QPointF(-w * 0.45, -h * 1.3), c + QPointF(-w * 1.05, -h * 1.3), c + QPointF(-w, 0));
  path.cubicTo(c + QPointF(-w * 1.05, h * 1.3), c + QPointF(-w * 0.45, h * 1.3), c);
  return path;
}

void Infinity(QPainter& p, const Ink& ink, QPointF c, double halfWidth, const QColor& colour) {
  const QPainterPath path = InfinityPath(c, halfWidth, halfWidth * 0.42);
  p.setBrush(Qt::NoBrush);
  // A wide dark stroke goes first and a narrower coloured stroke on top, leaving an outline of
  // (2.6 - 1.4) / 2 = 0.6 pixels on each side.
  p.setPen(ink.Pen(2.6));
  p.drawPath(path);
  p.setPen(ink.Pen(1.4, colour));
  p.drawPath(path);
}

void Cloud(QPainter& p, const Ink& ink, QPointF c, double w) {
  QPainterPath cloud;
  cloud.addEllipse(c + QPointF(-w * 0.3, 0), w * 0.32, w * 0.22);
  cloud.addEllipse(c + QPointF(w * 0.05, -w * 0.12), w * 0.3, w * 0.26);
  cloud.addEllipse(c + QPointF(w * 0.35, w * 0.02), w * 0.26, w * 0.2);
  // simplified() merges the three overlapping ellipses into one outline, so the pen does not trace
  // their inner overlaps.
  cloud = cloud.simplified();
  p.setPen(ink.Pen(0.7, QColor(150, 160, 190)));
  p.setBrush(kCloud);
  p.drawPath(cloud);
}

void Figure(QPainter& p, const Ink& ink, QPointF head, double height, const QColor& robe) {
  // The head radius is 13 percent of the height, so a 40-unit figure has a head of radius 5.2.
  const double r = height * 0.13;
  QPainterPath gown;
  gown.moveTo(head + QPointF(-r * 0.8, r * 0.9));
  gown.lineTo(head + QPointF(r * 0.8, r * 0.9));
  gown.cubicTo(head + QPointF(r * 1.2, height * 0.5), head + QPointF(r * 2.2, height * 0.8),
               head + QPointF(r * 2.4, height - r));
  // The hem lies at height - r below the head centre and spans 4.8 r.
  gown.lineTo(head + QPointF(-r * 2.4, height - r));
  gown.cubicTo(head + QPointF(-r * 2.2, height * 0.8), head + QPointF(-r * 1.2, height * 0.5),
               head + QPointF(-r * 0.8, r * 0.9));
  p.setPen(ink.Pen(0.8));
  p.setBrush(robe);
  p.drawPath(gown);
  p.setBrush(kSkin);
  p.drawEllipse(head, r, r);
}

void Waves(QPainter& p, const Ink& ink, double top, const QColor& colour) {
  QPainterPath water;
  water.moveTo(-5, top);
  // Half waves up to x = 105, where the water's side comes down: the water spills past the
  // emblem's 100 units by the same 5 on either side.
  for (double x = -5; x < 105; x += 10) {
    // The control points alternate: x = -5 gives int(0) % 20 == 0, a control point 4 units up, and
    // x = 5 gives 10, a control point 4 units down.
    const double crest = int(x + 5) % 20 == 0 ? -4 : 4;
    water.quadTo(x + 5, top + crest, x + 10, top);
  }
  // The sides and the bottom at y = 115 close the path, so the water fills everything below the
  // waves.
  water.lineTo(105, 115);
  water.lineTo(-5, 115);
  water.closeSubpath();
  p.setPen(ink.Pen(0.8, colour.lighter(150)));
  p.setBrush(colour);
  p.drawPath(water);
}

}  // namespace card_art::emblem
