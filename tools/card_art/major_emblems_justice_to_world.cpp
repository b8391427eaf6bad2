// The emblems of JUSTICE (XI) to THE WORLD (XXI).

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "major_emblem_list.h"
#include "scene_figures.h"
#include "scene_land.h"
#include "shapes.h"

namespace card_art::emblem {

void Justice(QPainter& p, const Ink& ink) {
  // The sword, point up, with the balance hung across it.
  p.setPen(ink.Pen(0.9));
  p.setBrush(kSilver);
  QPainterPath blade;
  // The blade comes to a point at (50, 4) and widens to 10 units at y 12.
  blade.moveTo(50, 4);
  blade.lineTo(55, 12);
  blade.lineTo(55, 80);
  blade.lineTo(45, 80);
  blade.lineTo(45, 12);
  blade.closeSubpath();
  p.drawPath(blade);
  p.setBrush(palette::kGold);
  // Below the blade come the crossguard, then the grip down to y 100, then the pommel centred at y
  // 103.
  p.drawRoundedRect(QRectF(34, 80, 32, 6), 3, 3);
  p.drawRect(QRectF(47, 86, 6, 14));
  p.drawEllipse(QPointF(50, 103), 4.5, 4.5);
  p.setPen(ink.Pen(2.6));
  // The beam is stroked twice, 2.6 pixels of ink under 1.4 of gold.
  p.drawLine(QPointF(12, 32), QPointF(88, 32));
  p.setPen(ink.Pen(1.4, palette::kGold));
  p.drawLine(QPointF(12, 32), QPointF(88, 32));
  // Each pan hangs from x 20 and x 80 on two cords that spread 12 units to each side down to y 62.
  // drawChord with start 180 and span 180 (in sixteenths of a degree) draws the lower half of a 30
  // x 20 ellipse centred at y 62, so the bowl's flat top meets the cord ends.
  for (double x : {20.0, 80.0}) {
    p.setPen(ink.Pen(0.8, palette::kGold.darker(110)));
    p.drawLine(QPointF(x, 32), QPointF(x - 12, 62));
    p.drawLine(QPointF(x, 32), QPointF(x + 12, 62));
    p.setPen(ink.Pen(0.9));
    p.setBrush(palette::kGold);
    p.drawChord(QRectF(x - 15, 52, 30, 20), 180 * 16, 180 * 16);
  }
}

void HangedMan(QPainter& p, const Ink& ink) {
  // The living tree in the shape of a T: its trunk runs down behind him.
  p.setPen(ink.Pen(0.9));
  p.setBrush(kWood);
  // The trunk runs from y 12 to 112, past the bottom of the field; the crossbar forms the top of
  // the T.
  p.drawRect(QRectF(44, 12, 12, 100));
  p.drawRect(QRectF(8, 12, 84, 9));
  p.setBrush(kLeaf);
  for (QPointF l : {QPointF(16, 8), QPointF(84, 8), QPointF(34, 8), QPointF(66, 8)}) p.drawEllipse(l, 5, 3);
  // Hanging by one foot, the other leg crossed behind the knee, head down in a halo.
  p.setPen(ink.Pen(1.2));
  p.drawLine(QPointF(50, 21), QPointF(50, 28));
  // The straight leg runs from the tied foot at y 28 down to the hip at y 60. The other leg bends
  // out to the knee at (63, 46) and back to tucked at (51, 42), behind the straight leg.
  const QPointF foot(50, 28), hip(50, 60), knee(63, 46), tucked(51, 42);
  // In two passes, a 4.4-pixel ink stroke and then a 2.8-pixel red one go over the same three
  // segments, leaving a 0.8-pixel outline. Both passes must finish before the tunic is drawn,
  // because the tunic covers the hip.
  for (int pass = 0; pass < 2; ++pass) {
    p.setPen(pass == 0 ? ink.Pen(4.4) : ink.Pen(2.8, QColor(200, 40, 50)));
    p.drawLine(foot, hip);
    p.drawLine(hip, knee);
    p.drawLine(knee, tucked);
  }
  p.setPen(ink.Pen(0.9));
  p.setBrush(QColor(60, 90, 190));
  QPainterPath tunic;
  tunic.moveTo(41, 58);
  tunic.lineTo(59, 58);
  tunic.lineTo(57, 84);
  tunic.lineTo(43, 84);
  tunic.closeSubpath();
  p.drawPath(tunic);
  // The halo is drawn before the head, so the head sits on top of it. Its gradient fades to
  // transparent at radius 14, the radius of the ellipse it fills.
  QRadialGradient halo(QPointF(50, 93), 14);
  halo.setColorAt(0.0, QColor(255, 236, 80));
  halo.setColorAt(1.0, QColor(255, 236, 80, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(QPointF(50, 93), 14, 14);
  p.setPen(ink.Pen(0.9));
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(50, 92), 7, 7);
}

void Death(QPainter& p, const Ink& ink) {
  // The rider in black armour on the white horse, his black banner with the white rose.
  Ground(p, ink, 96, QColor(60, 56, 64));
  const QPointF hand(62, 44);
  Riding(p, ink, {46, 108}, 72, palette::kWhite, Gait::Walk, {QColor(72, 68, 84), Hat::None, {}, false}, hand);
  p.setPen(ink.Pen(1.4, QColor(170, 120, 70)));
  // The pole stands at x 62, the hand's x, and passes through the hand at y 44 on its way from y
  // 60 up to 4.
  p.drawLine(QPointF(62, 60), QPointF(62, 4));
  p.setPen(ink.Pen(0.8, QColor(150, 150, 160)));
  p.setBrush(QColor(10, 10, 12));
  p.drawRect(QRectF(63, 5, 32, 24));
  const QPointF rose(79, 17);
  p.setPen(ink.Pen(0.5, QColor(150, 150, 150)));
  p.setBrush(palette::kWhite);
  // Five petals 72 degrees apart. Each is a radius-4 circle centred 4 units from the rose's
  // centre, so every petal touches that centre, and the gold disc covers the point where they
  // meet.
  for (int a = 0; a < 360; a += 72) p.drawEllipse(Polar(rose, 4, a), 4, 4);
  p.setBrush(palette::kGold);
  p.drawEllipse(rose, 2.2, 2.2);
  // A skull where the rider's face would be (the head is a tenth of his seated height, 0.62 of the horse).
  const double h = 72 * 0.62, r = h * 0.1;
  // SaddleOf is given the same position, size and gait as the Riding call, and the two must stay
  // in step, or the skull drifts off the rider. The skull's centre sits 0.52 × 44.64 − 4.464 ≈
  // 18.75 units above the saddle point.
  const QPointF skull = SaddleOf({46, 108}, 72, Gait::Walk) + QPointF(0, -0.52 * h + r);
  p.setPen(ink.Pen(0.5));
  p.setBrush(QColor(236, 232, 220));
  p.drawEllipse(skull, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kInk);
  // The eye sockets sit 0.4 r to each side of the skull's centre and are slightly taller than they
  // are wide.
  p.drawEllipse(skull + QPointF(-0.4 * r, 0), 0.25 * r, 0.3 * r);
  p.drawEllipse(skull + QPointF(0.4 * r, 0), 0.25 * r, 0.3 * r);
}

void Temperance(QPainter& p, const Ink& ink) {
  // The path from the pool leads up between the hills to a crown of light.
  Sun(p, ink, {74, 40}, 8, 10, palette::kPanelYellow, palette::kOrange);
  p.setPen(ink.Pen(0.8));
  p.setBrush(QColor(110, 170, 90));
  QPainterPath hills;
  // The hills start and end beyond the field's edges, so only their top curve shows.
  hills.moveTo(-5, 62);
  hills.cubicTo(20, 44, 50, 50, 66, 52);
  hills.cubicTo(80, 44, 96, 46, 105, 52);
  hills.lineTo(105, 115);
  hills.lineTo(-5, 115);
  hills.closeSubpath();
  p.drawPath(hills);
  p.setBrush(kWater);
  // The pool's ellipse runs from x -12, past the left edge.
  p.drawEllipse(QRectF(-12, 84, 56, 30));
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(1.2, QColor(230, 210, 150)));
  QPainterPath path;
  path.moveTo(30, 88);
  path.cubicTo(46, 74, 60, 66, 70, 52);
  p.drawPath(path);
  // Draws a goblet with its rim centred at rim, turned by tilt degrees and drawn at 1.5 times its
  // local size. Dividing the pen width by 1.5 offsets that extra scale, so the outline matches the
  // 0.8 pens used elsewhere.
  auto cup = [&](QPointF rim, double tilt) {
    p.save();
    p.translate(rim);
    p.rotate(tilt);
    p.scale(1.5, 1.5);
    p.setPen(ink.Pen(0.8 / 1.5));
    p.setBrush(palette::kGold);
    QPainterPath c;
    c.moveTo(-10, 0);
    c.lineTo(10, 0);
    c.cubicTo(10, 10, 4, 14, 0, 14);
    c.cubicTo(-4, 14, -10, 10, -10, 0);
    c.addRect(-1.5, 13, 3, 8);
    c.addRect(-6, 21, 12, 3);
    // simplified() merges the bowl, the stem (y 13–21) and the foot (y 21–24) into one outline, so
    // no stroke is drawn where the bowl overlaps the stem or where the stem meets the foot.
    p.drawPath(c.simplified());
    p.restore();
  };
  // The upper cup is tipped 55 degrees. The stream then runs from near its rim at (40, 36) down to
  // the lower cup's rim at (64, 78).
  cup({32, 24}, 55);
  cup({64, 78}, 0);
  QPainterPath stream;
  stream.moveTo(40, 36);
  stream.cubicTo(50, 46, 62, 60, 64, 78);
  p.setBrush(Qt::NoBrush);
  // The stream is stroked twice, 3.6 pixels of dark blue under 2.2 of pale blue.
  p.setPen(ink.Pen(3.6, QColor(30, 80, 170)));
  p.drawPath(stream);
  p.setPen(ink.Pen(2.2, QColor(170, 220, 255)));
  p.drawPath(stream);
}

void Devil(QPainter& p, const Ink& ink) {
  // Goat's horns over the inverted star, chains below.
  for (int side = 0; side < 2; ++side) {
    // s mirrors the horn: -1 builds the left horn and 1 the right, about x 50.
    const double s = side == 0 ? -1 : 1;
    QPainterPath horn;
    horn.moveTo(50 + s * 12, 24);
    horn.cubicTo(50 + s * 24, 18, 50 + s * 30, 8, 50 + s * 26, 2);
    horn.cubicTo(50 + s * 36, 10, 50 + s * 34, 24, 50 + s * 20, 32);
    horn.closeSubpath();
    p.setPen(ink.Pen(0.8));
    p.setBrush(QColor(236, 220, 190));
    p.drawPath(horn);
  }
  const QPointF c(50, 52);
  p.setPen(ink.Pen(1.0));
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(2.6, palette::kOrange));
  p.drawEllipse(c, 25, 25);
  QPainterPath star;
  for (int i = 0; i < 5; ++i) {
    // Steps of 144 degrees from 180 give 180, 324, 108, 252 and 36, which visits every second
    // point of a pentagon and so traces the pentagram. Radius 23 keeps its points just inside the
    // ring of radius 25.
    const QPointF pt = Polar(c, 23, 180 + i * 144);
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.setPen(ink.Pen(1.6, palette::kPanelYellow));
  p.drawPath(star);
  // Two chains.
  p.setPen(ink.Pen(1.1, kStone.lighter(120)));
  // Four links per chain, 7.5 units apart but 8.5 tall, so neighbouring links overlap by one unit.
  // The links run from y 80 down to 111.
  for (double x : {30.0, 70.0})
    for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(x - 3, 80 + i * 7.5, 6, 8.5));
}

void Tower(QPainter& p, const Ink& ink) {
  // Stone tower on its rock, windows aflame.
  p.setPen(ink.Pen(0.9));
  p.setBrush(QColor(110, 100, 90));
  // The rock's ellipse reaches y 126, past the bottom of the field, so only its upper curve shows.
  p.drawEllipse(QRectF(10, 96, 80, 30));
  p.setBrush(kStone);
  p.drawRect(QRectF(32, 34, 36, 70));
  // The merlons start at x 30, 42, 54 and 64 and sit on the tower top at y 34, overlapping it by
  // one unit.
  for (double x : {30.0, 42.0, 54.0, 66.0 - 2}) p.drawRect(QRectF(x, 26, 8, 9));
  p.setBrush(palette::kOrange);
  // Each window rectangle is 7 wide and 12 tall, centred on its point.
  for (QPointF w : {QPointF(50, 52), QPointF(40, 74), QPointF(60, 74)})
    p.drawRect(QRectF(w.x() - 3.5, w.y() - 6, 7, 12));
  // The crown knocked off by the lightning.
  p.setBrush(palette::kGold);
  QPainterPath crown;
  crown.moveTo(0, 8);
  crown.lineTo(-2, -4);
  crown.lineTo(3, 1);
  crown.lineTo(6, -6);
  crown.lineTo(9, 1);
  crown.lineTo(14, -4);
  crown.lineTo(12, 8);
  crown.closeSubpath();
  p.save();
  // The crown's outline is built round the origin, then moved to (72, 18) and turned 35 degrees,
  // inside save/restore.
  p.translate(72, 18);
  p.rotate(35);
  p.drawPath(crown);
  p.restore();
  QPainterPath bolt;
  // The bolt enters from beyond the top-right corner at (98, -2) and zigzags down to its tip at
  // (54, 34) on the tower's roof.
  bolt.moveTo(98, -2);
  bolt.lineTo(70, 14);
  bolt.lineTo(78, 18);
  bolt.lineTo(54, 34);
  bolt.lineTo(70, 22);
  bolt.lineTo(62, 18);
  bolt.lineTo(100, 6);
  bolt.closeSubpath();
  p.setBrush(palette::kPanelYellow);
  p.drawPath(bolt);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kOrange);
  // The sparks are drawn last and without a pen.
  for (QPointF f : {QPointF(18, 44), QPointF(82, 52), QPointF(20, 72), QPointF(84, 80)}) p.drawEllipse(f, 2.6, 2.6);
}

void Star(QPainter& p, const Ink& ink) {
  // The water is drawn first, so the stars and anything else drawn later sit over it.
  Waves(p, ink, 88, kWater);
  p.setPen(ink.Pen(0.5));
  p.setBrush(palette::kWhite);
  // Seven small stars at angles -150, -100, ... 150, 50 degrees apart on a radius-38 circle round
  // the large star's centre.
  for (int i = 0; i < 7; ++i) p.drawPath(StarPath(Polar({50, 40}, 38, -150 + i * 50), 6, 2, 8));
  p.setPen(ink.Pen(0.8));
  p.setBrush(palette::kPanelYellow);
  p.drawPath(StarPath({50, 40}, 26, 9, 8));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kWhite);
  p.drawPath(StarPath({50, 40}, 10, 4, 8, 0.39));
}

void Moon(QPainter& p, const Ink& ink) {
  // Two towers guard the path from the water up between the hills.
  p.setPen(ink.Pen(0.8));
  p.setBrush(QColor(70, 120, 80));
  // The hill's ellipse spans x -30 to 130 and reaches y 138, so only its top arc shows in the
  // field.
  p.drawEllipse(QRectF(-30, 78, 160, 60));
  for (double x : {6.0, 78.0}) {
    p.setBrush(kStone);
    p.drawRect(QRectF(x, 58, 16, 44));
    p.setBrush(kStone.darker(115));
    p.drawRect(QRectF(x - 2, 54, 20, 6));
    p.setBrush(palette::kPanelYellow);
    p.drawRect(QRectF(x + 6, 70, 4, 7));
  }
  // The water is drawn after the towers. Its top at y 100 covers the bottom 2 units of the towers,
  // which run down to y 102.
  Waves(p, ink, 100, QColor(40, 90, 170));
  p.setPen(ink.Pen(1.6, QColor(200, 180, 120)));
  QPainterPath path;
  path.moveTo(50, 100);
  path.cubicTo(40, 92, 60, 86, 50, 76);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  // The crescent moon with a face looking to the left.
  QPainterPath moon;
  moon.addEllipse(QPointF(50, 34), 24, 24);
  QPainterPath bite;
  bite.addEllipse(QPointF(38, 28), 21, 21);
  // The bite is centred 12 left and 6 up of the disc, so the lit crescent remains on the right,
  // where the eye and mouth go.
  moon = moon.subtracted(bite);
  p.setPen(ink.Pen(0.8));
  p.setBrush(QColor(255, 246, 170));
  p.drawPath(moon);
  p.setBrush(palette::kInk);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(61, 34), 1.8, 1.8);
  p.setPen(ink.Pen(0.9));
  p.drawLine(QPointF(59, 44), QPointF(63, 44));
}

void SunCard(QPainter& p, const Ink& ink) {
  const QPointF c(50, 44);
  // Straight and wavy rays around a smiling face.
  p.setPen(ink.Pen(0.8, QColor(200, 80, 0)));
  p.setBrush(palette::kOrange);
  // Two ray layers are drawn, the outer orange one first and the lighter one on top.
  p.drawPath(StarPath(c, 44, 26, 12));
  p.setBrush(QColor(255, 170, 30));
  p.drawPath(StarPath(c, 38, 24, 12, 0.26));
  p.setPen(ink.Pen(0.9));
  p.setBrush(QColor(255, 230, 70));
  p.drawEllipse(c, 22, 22);
  p.setBrush(palette::kInk);
  p.drawEllipse(QPointF(42, 40), 2.4, 2.4);
  p.drawEllipse(QPointF(58, 40), 2.4, 2.4);
  p.setBrush(Qt::NoBrush);
  // The smile starts at 200 degrees and spans 140 counter-clockwise to 340, through 6 o'clock.
  // This is the lower arc of the rectangle, so it turns up at both ends.
  p.drawArc(QRectF(40, 40, 20, 14), 200 * 16, 140 * 16);
  // Sunflowers along the wall below.
  p.setBrush(QColor(190, 90, 60));
  // The wall spans x -2 to 102 and down to y 112, past three edges of the field.
  p.drawRect(QRectF(-2, 92, 104, 20));
  for (double x : {20.0, 50.0, 80.0}) {
    p.setPen(ink.Pen(0.6));
    p.setBrush(palette::kPanelYellow);
    p.drawPath(StarPath({x, 90}, 9, 5, 10));
    p.setBrush(kWood);
    p.drawEllipse(QPointF(x, 90), 3.6, 3.6);
  }
}

void Judgement(QPainter& p, const Ink& ink) {
  // The angel's trumpet sounds from the clouds, its banner with a red cross.
  Cloud(p, ink, {26, 16}, 46);
  Cloud(p, ink, {80, 10}, 30);
  p.setPen(ink.Pen(0.5, palette::kPanelYellow));
  // Six rays at 120, 134, ... 190 degrees, each running from radius 20 to 90 about (18, 16), the
  // horn's mouthpiece end.
  for (int a = 120; a <= 190; a += 14) p.drawLine(Polar({18, 16}, 20, a), Polar({18, 16}, 90, a));
  p.setPen(ink.Pen(0.9));
  p.setBrush(palette::kWhite);
  // The banner and its cross come before the horn, so the horn lies across them.
  p.drawRect(QRectF(42, 44, 24, 18));
  p.setBrush(kRed);
  p.drawRect(QRectF(52, 44, 4, 18));
  p.drawRect(QRectF(42, 51, 24, 4));
  p.setBrush(palette::kGold);
  QPainterPath horn;
  // The horn is narrow at (18, 26)–(14, 30) and flares to the bell between (72, 60) and (66, 74).
  horn.moveTo(18, 26);
  horn.lineTo(60, 66);
  horn.lineTo(72, 60);
  horn.lineTo(66, 74);
  horn.lineTo(54, 70);
  horn.lineTo(14, 30);
  horn.closeSubpath();
  p.drawPath(horn);
  // The graves opening below.
  Waves(p, ink, 92, QColor(90, 110, 140));
  p.setBrush(kSkin);
  // Three risen figures at x 22, 50 and 78. Each has a stone slab at y 96, a head at y 88 above
  // the slab, and two arms raised from y 80 up and outwards to y 74.
  for (double x : {22.0, 50.0, 78.0}) {
    p.setPen(ink.Pen(0.8));
    p.setBrush(kStone.lighter(115));
    p.drawRect(QRectF(x - 9, 96, 18, 8));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(x, 88), 4.5, 4.5);
    p.setPen(ink.Pen(2.0, kSkin.darker(120)));
    p.drawLine(QPointF(x - 4, 80), QPointF(x - 8, 74));
    p.drawLine(QPointF(x + 4, 80), QPointF(x + 8, 74));
  }
}

void World(QPainter& p, const Ink& ink) {
  const QPointF c(50, 55);
  // Inside the wreath, open sky and the dancer.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(130, 190, 240));
  // The sky's ellipse, with radii 26 x 38, sits inside the wreath's leaf ring of 30 x 43.
  p.drawEllipse(c, 26, 38);
  Figure(p, ink, {50, 34}, 40, QColor(150, 60, 170));
  p.setPen(ink.Pen(1.2, palette::kWhite));
  p.drawLine(QPointF(44, 46), QPointF(56, 58));
  // The oval wreath of laurel leaves.
  p.setPen(ink.Pen(0.6));
  for (int i = 0; i < 24; ++i) {
    const double a = i * 15.0;
    const double rad = a * std::numbers::pi / 180.0;
    // The leaves sit on an ellipse 30 wide and 43 tall about c. Using sin for x and −cos for y
    // starts at the top (i = 0 gives (50, 12)) and moves clockwise in 15-degree steps; i = 6 gives
    // (80, 55).
    const QPointF at(c.x() + 30 * std::sin(rad), c.y() - 43 * std::cos(rad));
    p.save();
    p.translate(at);
    // Rotating by a keeps each leaf's long axis pointing away from the centre, and the extra 30
    // degrees slants every leaf the same way round the ring.
    p.rotate(a + 30);
    // The leaves alternate between kLeaf and a darker shade.
    p.setBrush(i % 2 == 0 ? kLeaf : kLeaf.darker(130));
    p.drawEllipse(QPointF(0, 0), 3.4, 7.5);
    p.restore();
  }
  // Red ribbons binding it top and bottom.
  p.setPen(ink.Pen(0.7));
  p.setBrush(kRed);
  // The ribbons sit at y 12 and 98, the top and bottom of the leaf ring (55 ∓ 43), where the first
  // and thirteenth leaves lie.
  for (double y : {12.0, 98.0}) {
    p.drawPath(InfinityPath({50, y}, 10, 5));
  }
  // The four corners' clouds.
  for (QPointF k : {QPointF(8, 8), QPointF(92, 8), QPointF(8, 104), QPointF(92, 104)}) Cloud(p, ink, k, 20);
}

}  // namespace card_art::emblem
