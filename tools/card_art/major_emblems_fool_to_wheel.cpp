// The emblems of THE FOOL (0) to WHEEL OF FORTUNE (X).

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "major_emblem_list.h"
#include "scene_figures.h"
#include "scene_land.h"
#include "scene_props.h"
#include "shapes.h"
#include "suit_symbols.h"

namespace card_art::emblem {

// Shapes are painted back to front, sun and mountains, cliff, staff and bundle, figure, robe dots
// and rose, then the dog, so each later shape covers the earlier ones.
void Fool(QPainter& p, const Ink& ink) {
  Sun(p, ink, {80, 16}, 9, 12, QColor(255, 250, 220), QColor(250, 230, 150));
  Mountains(p, ink, 70, {{16, 44}, {40, 50}, {92, 46}}, QColor(150, 160, 190), true);
  // The cliff edge he strides towards.
  QPainterPath cliff;
  // The outline starts and ends outside the field (x -5, y 115), so no stroke shows along the left
  // or bottom edge.
  cliff.moveTo(-5, 78);
  cliff.cubicTo(20, 74, 45, 76, 70, 80);
  cliff.lineTo(66, 92);
  cliff.lineTo(72, 115);
  cliff.lineTo(-5, 115);
  cliff.closeSubpath();
  p.setPen(ink.Pen(0.8));
  p.setBrush(QColor(120, 168, 64));
  p.drawPath(cliff);
  // The staff over his shoulder with the bundle behind, the white rose held out in front.
  p.setPen(ink.Pen(2.2));
  // The staff is stroked twice along the same line, a 2.2-pixel ink pass and then a 1.2-pixel wood
  // pass, which leaves a dark edge 0.5 pixels wide on each side.
  p.drawLine(QPointF(56, 40), QPointF(26, 24));
  p.setPen(ink.Pen(1.2, kWood.lighter(130)));
  p.drawLine(QPointF(56, 40), QPointF(26, 24));
  p.setPen(ink.Pen(0.7));
  p.setBrush(kRed);
  p.drawEllipse(QPointF(25, 28), 6, 5);
  Standing(p, ink, {50, 78}, 50, {QColor(236, 196, 60), Hat::Cap, kRed, false}, {{56, 42}, {66, 54}});
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // Drawn after Standing so that the figure's robe does not cover the red dots.
  for (QPointF dot : {QPointF(47, 48), QPointF(53, 54), QPointF(46, 58), QPointF(54, 62)}) p.drawEllipse(dot, 1.3, 1.3);
  Flower(p, ink, {68, 52}, 3.5, palette::kWhite);
  // The little white dog jumping at his heels.
  p.save();
  // The dog is placed and tilted inside save/restore, so the translate and rotate do not carry
  // over to anything drawn later.
  p.translate(32, 90);
  p.rotate(-20);
  Animal(p, ink, Beast::Dog, {0, 0}, 18, palette::kWhite);
  p.restore();
}

void Magician(QPainter& p, const Ink& ink) {
  Infinity(p, ink, {50, 16}, 20, palette::kGold);
  // The wand raised high, both ends white.
  p.setPen(ink.Pen(3.4));
  // The wand uses the same double stroke: 3.4 pixels of ink under 2.0 of white.
  p.drawLine(QPointF(50, 32), QPointF(50, 82));
  p.setPen(ink.Pen(2.0, palette::kWhite));
  p.drawLine(QPointF(50, 32), QPointF(50, 82));
  p.setPen(ink.Pen(0.8));
  p.setBrush(palette::kWhite);
  p.drawEllipse(QPointF(50, 32), 4, 4);
  // The table with the tools of all four suits.
  p.setBrush(kWood.lighter(120));
  // The table top runs from x -2 to 102 and down to y 112, past the field on three sides, so only
  // its top edge is seen.
  p.drawRect(QRectF(-2, 92, 104, 20));
  const QSizeF tool(16, 22);
  const std::array<Suit, 4> suits = {Suit::Cups, Suit::Pentacles, Suit::Swords, Suit::Wands};
  for (size_t i = 0; i < suits.size(); ++i) {
    // Centres step 24.6 units from 13, giving 13, 37.6, 62.2 and 86.8, which spreads the four
    // 16-unit boxes across the width.
    const double x = 13 + 24.6 * static_cast<double>(i);
    // Each box's bottom edge rests on the table top at y 92 and its top is 22 units above it.
    DrawSuitSymbol(p, suits[i], QRectF(QPointF(x - tool.width() / 2, 92 - tool.height()), tool));
  }
}

void HighPriestess(QPainter& p, const Ink& ink) {
  // The dark and the light pillar.
  for (int side = 0; side < 2; ++side) {
    // Side 0 is the dark pillar at x 8, outlined in grey so its edge shows against its near-black
    // body; side 1 is the light pillar at x 76 with the usual ink outline.
    const double x = side == 0 ? 8 : 76;
    const QColor body = side == 0 ? QColor(30, 28, 34) : QColor(240, 238, 230);
    p.setPen(ink.Pen(0.9, side == 0 ? QColor(150, 150, 160) : palette::kInk));
    p.setBrush(body);
    p.drawRect(QRectF(x, 30, 16, 84));
    p.setBrush(palette::kGold);
    p.drawRect(QRectF(x - 3, 24, 22, 7));
    p.drawEllipse(QRectF(x - 1, 16, 18, 9));
  }
  // The crescent moon between them, and the veil of the temple behind.
  QPainterPath moon;
  moon.addEllipse(QPointF(50, 40), 17, 17);
  QPainterPath bite;
  bite.addEllipse(QPointF(58, 34), 15, 15);
  // Subtracting the radius-15 circle, set 8 units right and 6 up, from the radius-17 disc leaves a
  // crescent whose lit part lies to the lower left.
  moon = moon.subtracted(bite);
  p.setPen(ink.Pen(0.8));
  p.setBrush(kSilver);
  p.drawPath(moon);
  p.setPen(ink.Pen(1.2, palette::kWhite));
  p.drawLine(QPointF(50, 66), QPointF(50, 96));
  p.drawLine(QPointF(38, 78), QPointF(62, 78));
}

void Empress(QPainter& p, const Ink& ink) {
  // A crown of twelve stars arches over the sign of Venus.
  p.setPen(ink.Pen(0.6));
  p.setBrush(palette::kPanelYellow);
  for (int i = 0; i < 12; ++i) {
    // Twelve stars at angles -110, -90, ... up to 110, 20 degrees apart on a radius-42 circle
    // round (50, 56); the 220-degree spread leaves part of the circle empty.
    const QPointF c = Polar({50, 56}, 42, -110 + 20 * i);
    p.drawPath(StarPath(c, 5, 2.2, 6));
  }
  const QColor copper(232, 120, 150);
  QPainterPath venus;
  venus.addEllipse(QPointF(50, 48), 17, 17);
  p.setBrush(Qt::NoBrush);
  // The Venus sign is stroked twice, a 4.2-pixel ink pass and then a 2.6-pixel copper pass over
  // it, leaving (4.2 - 2.6) / 2 = 0.8 pixels of outline on each side. With no brush set, the ring
  // stays unfilled.
  p.setPen(ink.Pen(4.2));
  p.drawPath(venus);
  p.drawLine(QPointF(50, 65), QPointF(50, 100));
  p.drawLine(QPointF(37, 84), QPointF(63, 84));
  p.setPen(ink.Pen(2.6, copper));
  p.drawPath(venus);
  p.drawLine(QPointF(50, 65), QPointF(50, 100));
  p.drawLine(QPointF(37, 84), QPointF(63, 84));
}

// Draws a curled horn starting at c. s mirrors every x offset, so left = true curls towards -x.
// The first cubic swings out to c ± (10, 8) and the second turns back in to a tip at c ± (6, 3).
// It leaves the painter with no brush and a light pen, so callers must set both again afterwards.
static void RamHorn(QPainter& p, const Ink& ink, QPointF c, bool left) {
  const double s = left ? -1 : 1;
  QPainterPath horn;
  horn.moveTo(c);
  horn.cubicTo(c + QPointF(s * 10, -10), c + QPointF(s * 16, 2), c + QPointF(s * 10, 8));
  horn.cubicTo(c + QPointF(s * 5, 12), c + QPointF(s * 2, 6), c + QPointF(s * 6, 3));
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(3.0));
  p.drawPath(horn);
  p.setPen(ink.Pen(1.8, QColor(240, 230, 200)));
  p.drawPath(horn);
}

void Emperor(QPainter& p, const Ink& ink) {
  // The stone throne with a ram's head at each top corner.
  p.setPen(ink.Pen(0.9));
  p.setBrush(kStone);
  QPainterPath throne;
  throne.moveTo(20, 110);
  throne.lineTo(20, 26);
  // The top bows up through a control point at y 12. The quadratic's highest point, midway across,
  // is at 0.25 × 26 + 0.5 × 12 + 0.25 × 26 = 19.
  throne.quadTo(50, 12, 80, 26);
  throne.lineTo(80, 110);
  throne.closeSubpath();
  p.drawPath(throne);
  p.setBrush(kStone.darker(120));
  p.drawRect(QRectF(12, 82, 76, 10));
  RamHorn(p, ink, {28, 26}, true);
  RamHorn(p, ink, {72, 26}, false);
  // The orb of rule with its cross.
  p.setPen(ink.Pen(0.9));
  p.setBrush(palette::kGold);
  p.drawEllipse(QPointF(50, 58), 15, 15);
  p.drawRect(QRectF(47.5, 30, 5, 14));
  p.drawRect(QRectF(42, 34, 16, 5));
  p.setPen(ink.Pen(0.8, palette::kDeepGold));
  // The deep gold bands cross the orb's full diameter, from 35 to 65 and from 43 to 73.
  p.drawLine(QPointF(35, 58), QPointF(65, 58));
  p.drawLine(QPointF(50, 43), QPointF(50, 73));
}

void Hierophant(QPainter& p, const Ink& ink) {
  // Two crossed keys below the triple cross.
  for (int side = 0; side < 2; ++side) {
    // s flips the rotation, so the gold key and the silver key lean ±40 degrees about the shared
    // pivot (50, 88) and cross there.
    const double s = side == 0 ? 1 : -1;
    p.save();
    p.translate(50, 88);
    p.rotate(s * 40);
    p.setPen(ink.Pen(0.8));
    p.setBrush(side == 0 ? palette::kGold : kSilver);
    p.drawRect(QRectF(-2.5, -26, 5, 42));
    p.drawEllipse(QPointF(0, -28), 7, 7);
    p.drawRect(QRectF(2.5, 8, 7, 4));
    p.drawRect(QRectF(2.5, 14, 5, 3));
    // The bow's centre is painted with palette::MajorField(5); 5 is this card's index in kEmblems.
    p.setBrush(palette::MajorField(5));
    p.drawEllipse(QPointF(0, -28), 3, 3);
    p.restore();
  }
  p.setPen(ink.Pen(0.9));
  p.setBrush(palette::kGold);
  p.drawRect(QRectF(46.5, 6, 7, 70));
  p.drawRect(QRectF(38, 16, 24, 6));
  p.drawRect(QRectF(32, 30, 36, 6));
  p.drawRect(QRectF(26, 44, 48, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kGold);
  // A gold strip with no pen, narrower than the 7-unit shaft, covers the crossbars' outlines where
  // they meet the shaft from y 15 to 51, so the shaft keeps its outer edge and the cross reads as
  // one piece.
  p.drawRect(QRectF(47.2, 15, 5.6, 36));
}

void Lovers(QPainter& p, const Ink& ink) {
  // The angel's sun with wings spread over the pair.
  p.setPen(ink.Pen(0.8));
  p.setBrush(palette::kWhite);
  // The wings are drawn before the sun, so the sun covers their roots between y 24 and 32.
  for (int side = 0; side < 2; ++side) {
    const double s = side == 0 ? -1 : 1;
    QPainterPath wing;
    wing.moveTo(50, 24);
    wing.cubicTo(50 + s * 20, 4, 50 + s * 42, 6, 50 + s * 48, 12);
    wing.cubicTo(50 + s * 38, 18, 50 + s * 30, 30, 50, 32);
    p.drawPath(wing);
  }
  Sun(p, ink, {50, 22}, 11, 12, palette::kPanelYellow, palette::kOrange);
  Figure(p, ink, {27, 58}, 50, kSkin);
  Figure(p, ink, {73, 58}, 50, kSkin);
  // A heart between them.
  QPainterPath heart;
  // Two cubics run from the point at (50, 90) up to the notch at (50, 73) and back down, one on
  // each side.
  heart.moveTo(50, 90);
  heart.cubicTo(38, 80, 40, 68, 50, 73);
  heart.cubicTo(60, 68, 62, 80, 50, 90);
  p.setPen(ink.Pen(0.8));
  p.setBrush(kRed);
  p.drawPath(heart);
}

void Chariot(QPainter& p, const Ink& ink) {
  p.setPen(ink.Pen(0.9));
  // Canopy of stars on four posts.
  p.setBrush(QColor(40, 60, 150));
  QPainterPath canopy;
  canopy.moveTo(14, 34);
  canopy.quadTo(50, 6, 86, 34);
  // Closing the path adds a straight bottom edge at y 34 under the arch.
  canopy.closeSubpath();
  p.drawPath(canopy);
  p.setBrush(palette::kPanelYellow);
  p.setPen(Qt::NoPen);
  for (QPointF s : {QPointF(34, 27), QPointF(50, 22), QPointF(66, 27)}) p.drawPath(StarPath(s, 4.5, 1.8, 6));
  p.setPen(ink.Pen(1.8, palette::kGold));
  for (double x : {20.0, 80.0}) p.drawLine(QPointF(x, 34), QPointF(x, 62));
  p.setPen(ink.Pen(0.9));
  // The car, a star on its front, a wheel at each side.
  p.setBrush(kStone.lighter(110));
  p.drawRect(QRectF(16, 60, 68, 30));
  p.setBrush(palette::kGold);
  p.drawPath(StarPath({50, 75}, 10, 4.5, 8));
  // Each wheel gets a wooden disc, a gold hub and gold spokes over both. The pen goes back to ink
  // at the end of each pass, so the next wheel's disc gets a dark outline.
  for (double x : {14.0, 86.0}) {
    p.setBrush(kWood);
    p.drawEllipse(QPointF(x, 94), 12, 12);
    p.setBrush(palette::kGold);
    p.drawEllipse(QPointF(x, 94), 4, 4);
    p.setPen(ink.Pen(0.9, palette::kGold));
    // a takes the values 0, 45, 90 and 135. Each line joins opposite points a and a + 180, so four
    // strokes make eight spokes.
    for (int a = 0; a < 180; a += 45) p.drawLine(Polar({x, 94}, 10, a), Polar({x, 94}, 10, a + 180));
    p.setPen(ink.Pen(0.9));
  }
}

void Strength(QPainter& p, const Ink& ink) {
  Infinity(p, ink, {50, 14}, 18, palette::kWhite);
  const QPointF c(50, 66);
  // The lion's mane, his face and his features.
  p.setPen(ink.Pen(0.9));
  p.setBrush(QColor(196, 90, 20));
  p.drawPath(StarPath(c, 38, 28, 18));
  p.setBrush(QColor(236, 150, 80));
  p.drawEllipse(c, 23, 24);
  p.setBrush(palette::kInk);
  p.drawEllipse(QPointF(41, 60), 2.6, 2.6);
  p.drawEllipse(QPointF(59, 60), 2.6, 2.6);
  p.setBrush(QColor(120, 50, 30));
  QPainterPath nose;
  nose.moveTo(44, 70);
  nose.lineTo(56, 70);
  nose.lineTo(50, 77);
  nose.closeSubpath();
  p.drawPath(nose);
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(0.9));
  p.drawLine(QPointF(50, 77), QPointF(50, 81));
  // Qt measures arcs in sixteenths of a degree, counter-clockwise from 3 o'clock. The left arc
  // runs from 180 to 270 degrees, from 9 o'clock down to 6, on a circle centred at (45, 79). The
  // right arc runs from 270 to 360 on a circle centred at (55, 79), and together they form the
  // mouth.
  p.drawArc(QRectF(40, 74, 10, 10), 180 * 16, 90 * 16);
  p.drawArc(QRectF(50, 74, 10, 10), 270 * 16, 90 * 16);
}

void Hermit(QPainter& p, const Ink& ink) {
  // A snowy peak under the night.
  QPainterPath peak;
  peak.moveTo(-5, 112);
  peak.lineTo(30, 78);
  peak.lineTo(60, 98);
  peak.lineTo(105, 70);
  peak.lineTo(105, 112);
  peak.closeSubpath();
  p.setPen(ink.Pen(0.8));
  p.setBrush(QColor(224, 230, 240));
  p.drawPath(peak);
  // The staff and the lantern with the star inside, glowing.
  p.setPen(ink.Pen(2.6));
  p.drawLine(QPointF(78, 14), QPointF(78, 108));
  p.setPen(ink.Pen(1.6, kWood.lighter(130)));
  p.drawLine(QPointF(78, 14), QPointF(78, 108));
  const QPointF lamp(42, 50);
  // Opacity goes from alpha 220 at the lamp to 0 at radius 34, the same radius as the ellipse it
  // fills, so the glow fades to nothing at its edge.
  QRadialGradient glow(lamp, 34);
  glow.setColorAt(0.0, QColor(255, 240, 120, 220));
  glow.setColorAt(1.0, QColor(255, 240, 120, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(lamp, 34, 34);
  p.setPen(ink.Pen(1.0));
  p.drawLine(QPointF(42, 22), QPointF(42, 30));
  p.setBrush(palette::kDeepGold);
  p.drawRect(QRectF(33, 28, 18, 5));
  p.drawRect(QRectF(33, 68, 18, 5));
  p.setBrush(QColor(255, 250, 200));
  p.drawRect(QRectF(31, 33, 22, 35));
  p.setPen(ink.Pen(0.6));
  p.setBrush(palette::kPanelYellow);
  // The star is drawn last, so it sits on the lantern's glass.
  p.drawPath(StarPath(lamp, 9, 4.5, 6));
}

void Wheel(QPainter& p, const Ink& ink) {
  for (QPointF c : {QPointF(14, 12), QPointF(86, 12), QPointF(14, 100), QPointF(86, 100)}) Cloud(p, ink, c, 22);
  const QPointF c(50, 56);
  p.setPen(ink.Pen(0.9));
  p.setBrush(QColor(232, 150, 40));
  p.drawEllipse(c, 36, 36);
  p.setBrush(QColor(90, 130, 210));
  p.drawEllipse(c, 28, 28);
  p.setPen(ink.Pen(2.6));
  // The spokes are drawn twice. The gold pass stops at radius 27 instead of 28, so a dark tip
  // remains where each spoke meets the rim.
  for (int a = 0; a < 180; a += 45) p.drawLine(Polar(c, 28, a), Polar(c, 28, a + 180));
  p.setPen(ink.Pen(1.4, palette::kGold));
  for (int a = 0; a < 180; a += 45) p.drawLine(Polar(c, 27, a), Polar(c, 27, a + 180));
  p.setPen(ink.Pen(0.9));
  p.setBrush(palette::kGold);
  p.drawEllipse(c, 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kInk);
  // Eight dots at 22, 67, ... 337 degrees fall between the spokes. Radius 32 puts them midway
  // across the orange ring, which lies between radii 28 and 36.
  for (int a = 22; a < 360; a += 45) p.drawEllipse(Polar(c, 32, a), 1.8, 1.8);
}

}  // namespace card_art::emblem
