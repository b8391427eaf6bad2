/*
 * Angle helpers for a y-down canvas that measure clockwise from straight up, so x grows with the
 * sine and y falls with the cosine. Polar takes degrees, StarPath radians.
 */
#include "shapes.h"

#include <cmath>
#include <numbers>

namespace card_art {

QPointF Polar(QPointF centre, double radius, double angleDegrees) {
  const double a = angleDegrees * std::numbers::pi / 180.0;
  return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turn) {
  QPainterPath star;
  // The 2 * points vertices alternate outer and inner, π / points apart: 5 points give 10 vertices
  // 36° apart.
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    const double a = turn + i * std::numbers::pi / points;
    const QPointF pt(centre.x() + r * std::sin(a), centre.y() - r * std::cos(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  return star;
}

}  // namespace card_art
