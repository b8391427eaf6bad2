#pragma once

// Things the figures hold, sit on or stand among, in the emblem field's units (100 x 110).

#include <QColor>
#include <QPointF>
#include <vector>

#include "deck_list.h"
#include "emblem_parts.h"

class QPainter;

namespace card_art::emblem {

// The suit's sign as on the pips, upright, height tall, centred on centre; turned by angle
// degrees clockwise (a sword planted point down is turned 180).
void Sign(QPainter& p, Suit suit, QPointF centre, double height, double angle = 0);
void Signs(QPainter& p, Suit suit, const std::vector<QPointF>& centres, double height, double angle = 0);
// A sword or a staff at full length, from the hand (hilt or foot) to the point or top. Staves
// put out leaves when leafy.
void Blade(QPainter& p, const Ink& ink, QPointF hilt, QPointF point);
void Staff(QPainter& p, const Ink& ink, QPointF foot, QPointF top, bool leafy = true);
// The same staff in wood that is still green, cut that moment from the living tree.
void GreenStaff(QPainter& p, const Ink& ink, QPointF foot, QPointF top);
// A hand reaching out of a cloud from the side (-1 left, +1 right) to grip at grip.
void HandFromCloud(QPainter& p, const Ink& ink, QPointF grip, int side);

// A throne behind a figure seated at seat, of the figure's height h; carved is the colour of the
// stone or wood.
void Throne(QPainter& p, const Ink& ink, QPointF seat, double h, const QColor& carved);
void Bench(QPainter& p, const Ink& ink, QPointF seat, double width, const QColor& colour);
void Bed(QPainter& p, const Ink& ink, QRectF frame, const QColor& quilt);
void Boat(QPainter& p, const Ink& ink, QPointF keel, double length, const QColor& hull);
void Ship(QPainter& p, const Ink& ink, QPointF waterline, double size);
void Pillar(QPainter& p, const Ink& ink, QRectF shaft, const QColor& stone);
void Tree(QPainter& p, const Ink& ink, QPointF foot, double height, const QColor& leaves);
void Tent(QPainter& p, const Ink& ink, QPointF base, double width, const QColor& cloth);
void Heart(QPainter& p, const Ink& ink, QPointF centre, double size);
void Garland(QPainter& p, const Ink& ink, QPointF from, QPointF to, double sag);
void Bird(QPainter& p, const Ink& ink, QPointF centre, double span);
void Flower(QPainter& p, const Ink& ink, QPointF centre, double r, const QColor& petals);
void Scales(QPainter& p, const Ink& ink, QPointF hand, double width);
void Fish(QPainter& p, const Ink& ink, QPointF centre, double length, const QColor& colour);

}  // namespace card_art::emblem
