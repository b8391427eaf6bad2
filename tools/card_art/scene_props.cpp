/*
 * Draws the props that scenes place at a figure's hands or around it, straight onto the caller's
 * painter. Sign and Blade move and rotate the painter's origin inside save and restore; the rest
 * draw in field units and leave their pen and brush set. Signs reuse the pip artwork through
 * DrawSuitSymbol, and both staff variants share StaffOf, which differs between them only in the
 * wood colour.
 */
#include "scene_props.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "shapes.h"
#include "suit_symbols.h"

namespace card_art::emblem {

void Sign(QPainter& p, Suit suit, QPointF centre, double height, double angle) {
  if (suit == Suit::Pentacles && height < 14) {
    // Too small for the rings of the pip: a gold coin with its star, bright against any ground.
    const double r = height * 0.36;
    p.save();
    p.setPen(QPen(palette::kInk, r * 0.22));
    p.setBrush(palette::kGold);
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 30, 20));
    p.drawPath(StarPath(centre, r * 0.72, r * 0.3, 5));
    p.restore();
    return;
  }
  p.save();
  p.translate(centre);
  p.rotate(angle);
  // The box has the symbols' own 20:28 shape, so DrawSuitSymbol's fit fills it exactly, centred on
  // the rotated origin.
  const QSizeF box(height * kSuitSymbolAspect, height);
  DrawSuitSymbol(p, suit, QRectF(QPointF(-box.width() / 2, -box.height() / 2), box));
  p.restore();
}

void Signs(QPainter& p, Suit suit, const std::vector<QPointF>& centres, double height, double angle) {
  for (const QPointF& c : centres) Sign(p, suit, c, height, angle);
}

void Blade(QPainter& p, const Ink& ink, QPointF hilt, QPointF point) {
  const QLineF line(hilt, point);
  p.save();
  p.translate(hilt);
  p.rotate(-line.angle());  // +x now runs along the blade
  // Widths are fixed in field units, and only positions along the blade scale: length 40 puts the
  // guard at 5.2 and runs the blade from 6.4 to 40, with its taper starting at 37.
  const double len = line.length();
  p.setPen(ink.Pen(0.6));
  p.setBrush(QColor(226, 230, 240));
  QPainterPath blade;
  blade.moveTo(len * 0.16, -1.6);
  blade.lineTo(len - 3, -1.6);
  blade.lineTo(len, 0);
  blade.lineTo(len - 3, 1.6);
  blade.lineTo(len * 0.16, 1.6);
  blade.closeSubpath();
  p.drawPath(blade);
  p.setBrush(palette::SuitColour(Suit::Swords));
  p.drawRect(QRectF(len * 0.13, -4.5, 2.4, 9));       // cross-guard
  p.drawRect(QRectF(-1, -1.1, len * 0.14 + 1, 2.2));  // grip
  p.setBrush(palette::kGold);
  p.drawEllipse(QPointF(-1.5, 0), 1.5, 1.5);
  p.restore();
}

namespace {

void StaffOf(QPainter& p, const Ink& ink, QPointF foot, QPointF top, bool leafy, const QColor& wood) {
  // A dark 2.4 stroke under a lighter 1.3 stroke of the wood gives the rod an outline.
  p.setPen(ink.Pen(2.4));
  p.drawLine(foot, top);
  p.setPen(ink.Pen(1.3, wood.lighter(120)));
  p.drawLine(foot, top);
  if (!leafy) return;
  const QLineF line(foot, top);
  p.setPen(ink.Pen(0.4));
  p.setBrush(QColor(56, 156, 40));
  // The leaves sit 72% and 90% of the way up, the lower one to the right and the upper to the
  // left; the offset is in x only, so they stay level however the staff slants.
  for (double t : {0.72, 0.9}) {
    const QPointF at = line.pointAt(t);
    const double side = t < 0.8 ? 1 : -1;
    QPainterPath leaf;
    leaf.addEllipse(at + QPointF(side * 2.2, -0.6), 2.2, 1.2);
    p.drawPath(leaf);
  }
}

}  // namespace

void Staff(QPainter& p, const Ink& ink, QPointF foot, QPointF top, bool leafy) {
  // The wood is the Wands colour darkened, then lightened again inside StaffOf for the rod's core.
  StaffOf(p, ink, foot, top, leafy, palette::SuitColour(Suit::Wands).darker(115));
}

void GreenStaff(QPainter& p, const Ink& ink, QPointF foot, QPointF top) {
  StaffOf(p, ink, foot, top, true, QColor(96, 140, 48));
}

void HandFromCloud(QPainter& p, const Ink& ink, QPointF grip, int side) {
  // Any side of 0 or more puts the arm's root at x 92; the root sits 6 below the grip, and the
  // cloud is drawn last, over it.
  const QPointF cloud(side < 0 ? 8 : 92, grip.y() + 6);
  p.setPen(ink.Pen(3.6));
  p.drawLine(cloud, grip);
  p.setPen(ink.Pen(2.2, kSkin));
  p.drawLine(cloud, grip);
  p.setPen(ink.Pen(0.6));
  p.setBrush(kSkin);
  p.drawEllipse(grip, 4, 4);
  Cloud(p, ink, cloud, 26);
}

void Throne(QPainter& p, const Ink& ink, QPointF seat, double h, const QColor& carved) {
  // With h 40, the back is 27.2 wide and 24.8 tall above the seat, and the slab drawn over its
  // foot is 31.3 wide and 12 deep.
  const double w = h * 0.34;
  p.setPen(ink.Pen(0.7));
  p.setBrush(carved);
  p.drawRoundedRect(QRectF(seat.x() - w, seat.y() - h * 0.62, 2 * w, h * 0.62), w * 0.3, w * 0.3);
  p.setBrush(carved.darker(115));
  p.drawRect(QRectF(seat.x() - w * 1.15, seat.y() - h * 0.02, 2.3 * w, h * 0.3));
}

void Bench(QPainter& p, const Ink& ink, QPointF seat, double width, const QColor& colour) {
  p.setPen(ink.Pen(0.7));
  p.setBrush(colour);
  // The top is 4 thick and stands on two 4-by-12 legs inset 2 from each end, whatever the width.
  p.drawRect(QRectF(seat.x() - width / 2, seat.y(), width, 4));
  p.drawRect(QRectF(seat.x() - width / 2 + 2, seat.y() + 4, 4, 12));
  p.drawRect(QRectF(seat.x() + width / 2 - 6, seat.y() + 4, 4, 12));
}

void Bed(QPainter& p, const Ink& ink, QRectF frame, const QColor& quilt) {
  p.setPen(ink.Pen(0.7));
  p.setBrush(kWood);
  // The headboard is on the left, the rail takes the frame's last 8 units, and the quilt fills the
  // space above the rail to the right of the headboard.
  p.drawRect(QRectF(frame.left(), frame.top() - 10, 5, frame.height() + 10));  // head board
  p.drawRect(QRectF(frame.left(), frame.bottom() - 8, frame.width(), 8));
  p.setBrush(quilt);
  p.drawRoundedRect(QRectF(frame.left() + 5, frame.top(), frame.width() - 5, frame.height() - 8), 2, 2);
}

void Boat(QPainter& p, const Ink& ink, QPointF keel, double length, const QColor& hull) {
  QPainterPath boat;
  // The hull is always 10 deep; the gunwale spans the full length, but the keel runs only from
  // -0.34 to 0.3 of it, curving up at both ends.
  boat.moveTo(keel + QPointF(-length / 2, -10));
  boat.lineTo(keel + QPointF(length / 2, -10));
  boat.quadTo(keel + QPointF(length * 0.42, 0), keel + QPointF(length * 0.3, 0));
  boat.lineTo(keel + QPointF(-length * 0.34, 0));
  boat.quadTo(keel + QPointF(-length * 0.45, -2), keel + QPointF(-length / 2, -10));
  p.setPen(ink.Pen(0.7));
  p.setBrush(hull);
  p.drawPath(boat);
}

void Ship(QPainter& p, const Ink& ink, QPointF waterline, double size) {
  Boat(p, ink, waterline, size, kWood);
  p.setPen(ink.Pen(0.8));
  // The mast runs from 0.3 to 1.1 of size above the waterline, so for a small ship its foot falls
  // inside the 10-deep hull.
  p.drawLine(waterline + QPointF(0, -size * 0.3), waterline + QPointF(0, -size * 1.1));
  p.setBrush(palette::kWhite);
  QPainterPath sail;
  sail.moveTo(waterline + QPointF(1, -size * 1.05));
  sail.quadTo(waterline + QPointF(size * 0.45, -size * 0.7), waterline + QPointF(1, -size * 0.38));
  sail.closeSubpath();
  p.setPen(ink.Pen(0.6));
  p.drawPath(sail);
}

void Pillar(QPainter& p, const Ink& ink, QRectF shaft, const QColor& stone) {
  p.setPen(ink.Pen(0.7));
  p.setBrush(stone);
  p.drawRect(shaft);
  p.drawRect(QRectF(shaft.left() - 2, shaft.top() - 4, shaft.width() + 4, 4));
}

void Tree(QPainter& p, const Ink& ink, QPointF foot, double height, const QColor& leaves) {
  p.setPen(ink.Pen(0.7));
  p.setBrush(kWood);
  p.drawRect(QRectF(foot.x() - height * 0.06, foot.y() - height * 0.5, height * 0.12, height * 0.5));
  p.setBrush(leaves);
  QPainterPath crown;
  crown.addEllipse(foot + QPointF(0, -height * 0.68), height * 0.3, height * 0.3);
  crown.addEllipse(foot + QPointF(-height * 0.18, -height * 0.52), height * 0.2, height * 0.17);
  crown.addEllipse(foot + QPointF(height * 0.2, -height * 0.54), height * 0.2, height * 0.17);
  // simplified() merges the three ellipses, so only the outline of their union is stroked; the
  // main one reaches 0.98 of the height.
  p.drawPath(crown.simplified());
}

void Tent(QPainter& p, const Ink& ink, QPointF base, double width, const QColor& cloth) {
  QPainterPath tent;
  tent.moveTo(base + QPointF(-width / 2, 0));
  tent.lineTo(base + QPointF(0, -width * 0.8));
  tent.lineTo(base + QPointF(width / 2, 0));
  tent.closeSubpath();
  p.setPen(ink.Pen(0.6));
  p.setBrush(cloth);
  p.drawPath(tent);
  p.setBrush(cloth.darker(160));
  p.drawRect(QRectF(base.x() - width * 0.1, base.y() - width * 0.3, width * 0.2, width * 0.3));
}

void Heart(QPainter& p, const Ink& ink, QPointF c, double s) {
  QPainterPath heart;
  heart.moveTo(c + QPointF(0, s * 0.55));
  // Two mirrored curves run from the tip 0.55 s below the centre to the notch 0.3 s above it.
  heart.cubicTo(c + QPointF(-s * 0.9, -s * 0.05), c + QPointF(-s * 0.55, -s * 0.75), c + QPointF(0, -s * 0.3));
  heart.cubicTo(c + QPointF(s * 0.55, -s * 0.75), c + QPointF(s * 0.9, -s * 0.05), c + QPointF(0, s * 0.55));
  p.setPen(ink.Pen(0.8));
  p.setBrush(kRed);
  p.drawPath(heart);
}

void Garland(QPainter& p, const Ink& ink, QPointF from, QPointF to, double sag) {
  QPainterPath g;
  g.moveTo(from);
  // A quadratic sags only half of its control's offset, so a sag of 10 hangs the middle 5 below
  // the line between the ends.
  g.quadTo((from + to) / 2 + QPointF(0, sag), to);
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(2.2, QColor(60, 150, 50)));
  p.drawPath(g);
  p.setPen(Qt::NoPen);
  const QColor blooms[] = {kRed, palette::kPanelYellow, palette::kWhite};
  for (int i = 1; i < 6; ++i) {
    p.setBrush(blooms[i % 3]);
    // Five blooms sit at sixths of the length, their colours cycling yellow, white, red, yellow,
    // white as i runs from 1 to 5.
    p.drawEllipse(g.pointAtPercent(i / 6.0), 1.6, 1.6);
  }
}

void Bird(QPainter& p, const Ink& ink, QPointF c, double span) {
  QPainterPath bird;
  bird.moveTo(c + QPointF(-span / 2, -span * 0.15));
  // Two unfilled arcs meet at c, with the wingtips 0.15 span above it.
  bird.quadTo(c + QPointF(-span / 4, -span * 0.3), c);
  bird.quadTo(c + QPointF(span / 4, -span * 0.3), c + QPointF(span / 2, -span * 0.15));
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(0.9));
  p.drawPath(bird);
}

void Flower(QPainter& p, const Ink& ink, QPointF c, double r, const QColor& petals) {
  p.setPen(ink.Pen(0.5));
  p.setBrush(petals);
  p.drawPath(StarPath(c, r, r * 0.6, 5));
  p.setBrush(palette::kGold);
  p.drawEllipse(c, r * 0.35, r * 0.35);
}

void Scales(QPainter& p, const Ink& ink, QPointF hand, double width) {
  p.setPen(ink.Pen(0.8, palette::kDeepGold));
  p.drawLine(hand - QPointF(width / 2, 0), hand + QPointF(width / 2, 0));
  p.setBrush(palette::kGold);
  for (double s : {-0.5, 0.5}) {
    const QPointF end = hand + QPointF(s * width, 0);
    p.drawLine(end, end + QPointF(0, 5));
    // Each pan is the lower half of an 8-by-5 ellipse whose flat edge lies 5.5 below the beam,
    // half a unit under the cord's end.
    p.drawChord(QRectF(end.x() - 4, end.y() + 3, 8, 5), 180 * 16, 180 * 16);
  }
}

void Fish(QPainter& p, const Ink& ink, QPointF c, double length, const QColor& colour) {
  QPainterPath fish;
  fish.addEllipse(c, length * 0.35, length * 0.18);
  fish.moveTo(c + QPointF(-length * 0.3, 0));
  fish.lineTo(c + QPointF(-length * 0.5, -length * 0.18));
  fish.lineTo(c + QPointF(-length * 0.5, length * 0.18));
  fish.closeSubpath();
  p.setPen(ink.Pen(0.6));
  p.setBrush(colour);
  // The tail triangle starts inside the body, and simplified() merges the two so one outline runs
  // round both; the fish faces right.
  p.drawPath(fish.simplified());
}

}  // namespace card_art::emblem
