/*
 * Paints skies, land and landmarks straight onto the caller's painter, with no state shared
 * between calls. Fills run past the 100 by 110 field to x -10 and 110 and down to 120, so no edge
 * shows at the border. The pen and brush a function sets stay in force after it returns, and later
 * calls cover earlier ones, so callers paint from far to near.
 */
#include "scene_land.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace card_art::emblem {

void Sky(QPainter& p, const QColor& colour) {
  // The gradient spans only y 0 to kUnitsHigh; the overhang above and below takes the end colours,
  // since a QLinearGradient pads past its ends.
  QLinearGradient light(0, 0, 0, kUnitsHigh);
  light.setColorAt(0.0, colour.lighter(118));
  light.setColorAt(1.0, colour.darker(108));
  p.fillRect(QRectF(-10, -10, kUnitsWide + 20, kUnitsHigh + 20), light);
}

void Ground(QPainter& p, const Ink& ink, double y, const QColor& colour, double swell) {
  QPainterPath land;
  land.moveTo(-10, y + swell);
  // Ends and controls alternate between y + swell and y - swell: with y 70 and swell 2 the edge
  // runs from 72 at the left to 68 at the right.
  land.cubicTo(25, y - swell, 60, y + swell, 110, y - swell);
  land.lineTo(110, 120);
  land.lineTo(-10, 120);
  land.closeSubpath();
  p.setPen(ink.Pen(0.7, colour.darker(130)));
  p.setBrush(colour);
  p.drawPath(land);
}

void Hill(QPainter& p, const Ink& ink, QPointF top, double halfWidth, const QColor& colour) {
  QPainterPath hill;
  hill.moveTo(top.x() - halfWidth, 120);
  // With both controls at top.y and both ends at 120, the crest only reaches 0.25 * 120 + 0.75 *
  // top.y, so a top of 60 crests at 75.
  hill.cubicTo(top.x() - halfWidth * 0.6, top.y(), top.x() + halfWidth * 0.6, top.y(), top.x() + halfWidth, 120);
  hill.closeSubpath();
  p.setPen(ink.Pen(0.7, colour.darker(130)));
  p.setBrush(colour);
  p.drawPath(hill);
}

void Mountains(QPainter& p, const Ink& ink, double base, const std::vector<QPointF>& tips, const QColor& rock,
               bool snowy) {
  for (const QPointF& tip : tips) {
    // Half the base is 0.9 of the peak's height: a tip at 40 over a base of 70 spans 27 on each
    // side.
    const double w = (base - tip.y()) * 0.9;
    QPainterPath peak;
    peak.moveTo(tip.x() - w, base);
    peak.lineTo(tip);
    peak.lineTo(tip.x() + w, base);
    peak.closeSubpath();
    p.setPen(ink.Pen(0.6, rock.darker(140)));
    p.setBrush(rock);
    p.drawPath(peak);
    if (snowy) {
      // The cap's side corners use the same 0.9 slope, so they lie on the flanks.
      const double cap = (base - tip.y()) * 0.3;
      QPainterPath snow;
      snow.moveTo(tip);
      snow.lineTo(tip + QPointF(cap * 0.9, cap));
      snow.lineTo(tip + QPointF(0, cap * 0.75));
      snow.lineTo(tip + QPointF(-cap * 0.9, cap));
      snow.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(palette::kWhite);
      p.drawPath(snow);
    }
  }
}

void Sea(QPainter& p, const Ink& ink, double top) { Waves(p, ink, top, kWater); }

void River(QPainter& p, const Ink& ink, const std::vector<QPointF>& course, double width) {
  QPainterPath river;
  river.moveTo(course.front());
  for (size_t i = 1; i < course.size(); ++i) river.lineTo(course[i]);
  p.setBrush(Qt::NoBrush);
  // The path is stroked twice, first wider and dark, then in water, which leaves a bank 0.7 pixels
  // wide on each side.
  QPen bank = ink.Pen(0, kWater.darker(130));
  bank.setWidthF(width + 1.4 * ink.unitsPerPixel);
  p.setPen(bank);
  p.drawPath(river);
  QPen water = ink.Pen(0, kWater);
  water.setWidthF(width);
  p.setPen(water);
  p.drawPath(river);
}

void Castle(QPainter& p, const Ink& ink, QPointF base, double width, const QColor& stone) {
  // Width 30 gives a keep 30 by 18 with towers 7.8 wide and 27 tall, each overhanging the keep by
  // a fifth of a tower.
  const double h = width * 0.6, tower = width * 0.26;
  p.setPen(ink.Pen(0.6));
  p.setBrush(stone);
  p.drawRect(QRectF(base.x() - width / 2, base.y() - h, width, h));
  for (double x : {base.x() - width / 2 - tower * 0.2, base.x() + width / 2 - tower * 0.8}) {
    p.drawRect(QRectF(x, base.y() - h * 1.5, tower, h * 1.5));
    for (int i = 0; i < 2; ++i) p.drawRect(QRectF(x + i * tower * 0.6, base.y() - h * 1.68, tower * 0.4, h * 0.2));
  }
  p.setBrush(palette::kInk);
  p.drawRect(QRectF(base.x() - width * 0.08, base.y() - h * 0.5, width * 0.16, h * 0.5));
}

void House(QPainter& p, const Ink& ink, QPointF base, double width, const QColor& roof) {
  p.setPen(ink.Pen(0.6));
  p.setBrush(QColor(236, 224, 200));
  p.drawRect(QRectF(base.x() - width / 2, base.y() - width * 0.55, width, width * 0.55));
  QPainterPath top;
  top.moveTo(base + QPointF(-width * 0.62, -width * 0.55));
  top.lineTo(base + QPointF(0, -width * 1.0));
  top.lineTo(base + QPointF(width * 0.62, -width * 0.55));
  top.closeSubpath();
  p.setBrush(roof);
  p.drawPath(top);
}

void Battlements(QPainter& p, const Ink& ink, double y, const QColor& stone) {
  QPainterPath wall;
  wall.moveTo(-10, 120);
  wall.lineTo(-10, y);
  // Each 12-unit step is 6 units of wall top and then a crenel 6 wide and 5 deep; ten steps end
  // exactly at 110.
  for (double x = -10; x < 110; x += 12) {
    wall.lineTo(x + 6, y);
    wall.lineTo(x + 6, y + 5);
    wall.lineTo(x + 12, y + 5);
    wall.lineTo(x + 12, y);
  }
  wall.lineTo(110, 120);
  wall.closeSubpath();
  p.setPen(ink.Pen(0.7));
  p.setBrush(stone);
  p.drawPath(wall);
}

void Moon(QPainter& p, const Ink& ink, QPointF c, double r, bool crescent) {
  QPainterPath moon;
  moon.addEllipse(c, r, r);
  if (crescent) {
    QPainterPath bite;
    bite.addEllipse(c + QPointF(r * 0.5, -r * 0.3), r * 0.9, r * 0.9);
    moon = moon.subtracted(bite);
  }
  p.setPen(ink.Pen(0.6));
  p.setBrush(QColor(250, 244, 200));
  p.drawPath(moon);
}

void Rainbow(QPainter& p, const Ink& ink, QPointF c, double r) {
  const QColor bands[] = {{220, 40, 40}, {250, 160, 30}, {250, 230, 60}, {70, 170, 70}, {60, 110, 210}};
  p.setBrush(Qt::NoBrush);
  double radius = r;
  for (const QColor& band : bands) {
    p.setPen(ink.Pen(1.6, band));
    p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 0, 180 * 16);
    // Each band steps inward by 1.5 pixels in field units, red outside to blue inside; 0 to 180 *
    // 16 sixteenths of a degree is the upper half.
    radius -= 1.5 * ink.unitsPerPixel;
  }
}

void Rain(QPainter& p, const Ink& ink, double density) {
  p.setPen(ink.Pen(0.6, QColor(200, 210, 230)));
  // Columns are 10 / density apart, so a density of 2 spaces them 5 apart.
  const double step = 10 / density;
  // Alternate columns start 8 off, half the 16-unit row spacing, so the streaks are staggered.
  for (double x = -20; x < 110; x += step)
    for (double y = (static_cast<int>(x / step) % 2) * 8; y < 110; y += 16)
      p.drawLine(QPointF(x, y), QPointF(x - 3, y + 7));
}

}  // namespace card_art::emblem
