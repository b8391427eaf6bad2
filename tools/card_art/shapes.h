#pragma once

#include <QPainterPath>
#include <QPointF>

namespace card_art {

// A star of the given number of points, the first pointing straight up when
// turn is 0 (radians, clockwise).
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turn = 0);

// A point at the given distance from centre, angle in degrees clockwise from straight up.
QPointF Polar(QPointF centre, double radius, double angleDegrees);

}  // namespace card_art
