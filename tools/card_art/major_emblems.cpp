#include "major_emblems.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "palette.h"
#include "shapes.h"
#include "suit_symbols.h"

namespace card_art {
namespace {

// Every emblem is designed in a field of 100 x 110 units (about half a pixel each).
constexpr double kUnitsWide = 100.0;
constexpr double kUnitsHigh = 110.0;

const QColor kStone(168, 164, 160);
const QColor kWood(120, 72, 32);
const QColor kSilver(220, 224, 236);
const QColor kRed(204, 32, 40);
const QColor kSkin(244, 206, 164);
const QColor kCloud(246, 248, 255);
const QColor kWater(64, 140, 220);
const QColor kLeaf(148, 200, 64);

// Pens are given in device pixels so that lines keep their weight at any scale.
struct Ink {
  double unitsPerPixel;
  QPen Pen(double pixels, const QColor& colour = palette::kInk) const {
    QPen pen(colour, pixels * unitsPerPixel);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
  }
};

void Sun(QPainter& p, const Ink& ink, QPointF c, double r, int rays, const QColor& disc,
         const QColor& rayColour) {
  p.setPen(ink.Pen(0.8, rayColour.darker(140)));
  p.setBrush(rayColour);
  p.drawPath(StarPath(c, r * 1.55, r * 0.95, rays));
  p.setPen(ink.Pen(0.8));
  p.setBrush(disc);
  p.drawEllipse(c, r, r);
}

QPainterPath InfinityPath(QPointF c, double halfWidth, double halfHeight) {
  QPainterPath path;
  const double w = halfWidth, h = halfHeight;
  path.moveTo(c);
  path.cubicTo(c + QPointF(w * 0.45, -h * 1.3), c + QPointF(w * 1.05, -h * 1.3), c + QPointF(w, 0));
  path.cubicTo(c + QPointF(w * 1.05, h * 1.3), c + QPointF(w * 0.45, h * 1.3), c);
  path.cubicTo(c + QPointF(-w * 0.45, -h * 1.3), c + QPointF(-w * 1.05, -h * 1.3),
               c + QPointF(-w, 0));
  path.cubicTo(c + QPointF(-w * 1.05, h * 1.3), c + QPointF(-w * 0.45, h * 1.3), c);
  return path;
}

void Infinity(QPainter& p, const Ink& ink, QPointF c, double halfWidth, const QColor& colour) {
  const QPainterPath path = InfinityPath(c, halfWidth, halfWidth * 0.42);
  p.setBrush(Qt::NoBrush);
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
  cloud = cloud.simplified();
  p.setPen(ink.Pen(0.7, QColor(150, 160, 190)));
  p.setBrush(kCloud);
  p.drawPath(cloud);
}

// A standing figure in a robe: head on top of a bell-shaped gown.
void Figure(QPainter& p, const Ink& ink, QPointF head, double height, const QColor& robe) {
  const double r = height * 0.13;
  QPainterPath gown;
  gown.moveTo(head + QPointF(-r * 0.8, r * 0.9));
  gown.lineTo(head + QPointF(r * 0.8, r * 0.9));
  gown.cubicTo(head + QPointF(r * 1.2, height * 0.5), head + QPointF(r * 2.2, height * 0.8),
               head + QPointF(r * 2.4, height - r));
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
  for (double x = -5; x < 105; x += 20) {
    water.quadTo(x + 5, top - 4, x + 10, top);
    water.quadTo(x + 15, top + 4, x + 20, top);
  }
  water.lineTo(105, 115);
  water.lineTo(-5, 115);
  water.closeSubpath();
  p.setPen(ink.Pen(0.8, colour.lighter(150)));
  p.setBrush(colour);
  p.drawPath(water);
}

// ---- the twenty-two emblems ----

void Fool(QPainter& p, const Ink& ink) {
  Sun(p, ink, {76, 22}, 11, 12, palette::kPanelYellow, palette::kOrange);
  // The cliff edge he is about to step off.
  QPainterPath cliff;
  cliff.moveTo(-5, 74);
  cliff.cubicTo(20, 70, 45, 72, 66, 80);
  cliff.lineTo(62, 92);
  cliff.lineTo(68, 115);
  cliff.lineTo(-5, 115);
  cliff.closeSubpath();
  p.setPen(ink.Pen(0.8));
  p.setBrush(QColor(120, 168, 64));
  p.drawPath(cliff);
  // Stick over the shoulder with the bundle tied to its end.
  p.setPen(ink.Pen(2.6));
  p.drawLine(QPointF(18, 86), QPointF(58, 38));
  p.setPen(ink.Pen(1.6, kWood.lighter(130)));
  p.drawLine(QPointF(18, 86), QPointF(58, 38));
  QPainterPath bag;
  bag.moveTo(58, 38);
  bag.cubicTo(72, 36, 76, 52, 68, 58);
  bag.cubicTo(60, 64, 46, 56, 52, 44);
  bag.closeSubpath();
  p.setPen(ink.Pen(0.8));
  p.setBrush(kRed);
  p.drawPath(bag);
  p.setBrush(palette::kGold);
  p.drawEllipse(QPointF(57, 40), 3.5, 3.5);
  // A white rose at his feet.
  p.setBrush(palette::kWhite);
  p.drawEllipse(QPointF(30, 80), 4.5, 4.5);
}

void Magician(QPainter& p, const Ink& ink) {
  Infinity(p, ink, {50, 16}, 20, palette::kGold);
  // The wand raised high, both ends white.
  p.setPen(ink.Pen(3.4));
  p.drawLine(QPointF(50, 32), QPointF(50, 82));
  p.setPen(ink.Pen(2.0, palette::kWhite));
  p.drawLine(QPointF(50, 32), QPointF(50, 82));
  p.setPen(ink.Pen(0.8));
  p.setBrush(palette::kWhite);
  p.drawEllipse(QPointF(50, 32), 4, 4);
  // The table with the tools of all four suits.
  p.setBrush(kWood.lighter(120));
  p.drawRect(QRectF(-2, 92, 104, 20));
  const QSizeF tool(16, 22);
  const std::array<Suit, 4> suits = {Suit::Cups, Suit::Pentacles, Suit::Swords, Suit::Wands};
  for (size_t i = 0; i < suits.size(); ++i) {
    const double x = 13 + 24.6 * static_cast<double>(i);
    DrawSuitSymbol(p, suits[i], QRectF(QPointF(x - tool.width() / 2, 92 - tool.height()), tool));
  }
}

void HighPriestess(QPainter& p, const Ink& ink) {
  // The dark and the light pillar.
  for (int side = 0; side < 2; ++side) {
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
  for (int i = 0; i < 7; ++i) {
    const QPointF c = Polar({50, 56}, 42, -75 + 25 * i);
    p.drawPath(StarPath(c, 6.5, 2.8, 6));
  }
  const QColor copper(232, 120, 150);
  QPainterPath venus;
  venus.addEllipse(QPointF(50, 48), 17, 17);
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(4.2));
  p.drawPath(venus);
  p.drawLine(QPointF(50, 65), QPointF(50, 100));
  p.drawLine(QPointF(37, 84), QPointF(63, 84));
  p.setPen(ink.Pen(2.6, copper));
  p.drawPath(venus);
  p.drawLine(QPointF(50, 65), QPointF(50, 100));
  p.drawLine(QPointF(37, 84), QPointF(63, 84));
}

void RamHorn(QPainter& p, const Ink& ink, QPointF c, bool left) {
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
  p.drawLine(QPointF(35, 58), QPointF(65, 58));
  p.drawLine(QPointF(50, 43), QPointF(50, 73));
}

void Hierophant(QPainter& p, const Ink& ink) {
  // Two crossed keys below the triple cross.
  for (int side = 0; side < 2; ++side) {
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
  p.drawRect(QRectF(47.2, 15, 5.6, 36));
}

void Lovers(QPainter& p, const Ink& ink) {
  // The angel's sun with wings spread over the pair.
  p.setPen(ink.Pen(0.8));
  p.setBrush(palette::kWhite);
  for (int side = 0; side < 2; ++side) {
    const double s = side == 0 ? -1 : 1;
    QPainterPath wing;
    wing.moveTo(50, 24);
    wing.cubicTo(50 + s * 20, 4, 50 + s * 42, 6, 50 + s * 48, 12);
    wing.cubicTo(50 + s * 38, 18, 50 + s * 30, 30, 50, 32);
    p.drawPath(wing);
  }
  Sun(p, ink, {50, 22}, 11, 12, palette::kPanelYellow, palette::kOrange);
  Figure(p, ink, {27, 58}, 50, QColor(240, 236, 220));
  Figure(p, ink, {73, 58}, 50, QColor(240, 236, 220));
  // A heart between them.
  QPainterPath heart;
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
  for (double x : {14.0, 86.0}) {
    p.setBrush(kWood);
    p.drawEllipse(QPointF(x, 94), 12, 12);
    p.setBrush(palette::kGold);
    p.drawEllipse(QPointF(x, 94), 4, 4);
    p.setPen(ink.Pen(0.9, palette::kGold));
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
  p.setBrush(QColor(250, 200, 90));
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
  p.drawPath(StarPath(lamp, 9, 4.5, 6));
}

void Wheel(QPainter& p, const Ink& ink) {
  for (QPointF c : {QPointF(14, 12), QPointF(86, 12), QPointF(14, 100), QPointF(86, 100)})
    Cloud(p, ink, c, 22);
  const QPointF c(50, 56);
  p.setPen(ink.Pen(0.9));
  p.setBrush(QColor(232, 150, 40));
  p.drawEllipse(c, 36, 36);
  p.setBrush(QColor(90, 130, 210));
  p.drawEllipse(c, 28, 28);
  p.setPen(ink.Pen(2.6));
  for (int a = 0; a < 180; a += 45) p.drawLine(Polar(c, 28, a), Polar(c, 28, a + 180));
  p.setPen(ink.Pen(1.4, palette::kGold));
  for (int a = 0; a < 180; a += 45) p.drawLine(Polar(c, 27, a), Polar(c, 27, a + 180));
  p.setPen(ink.Pen(0.9));
  p.setBrush(palette::kGold);
  p.drawEllipse(c, 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kInk);
  for (int a = 22; a < 360; a += 45) p.drawEllipse(Polar(c, 32, a), 1.8, 1.8);
}

void Justice(QPainter& p, const Ink& ink) {
  // The sword, point up, with the balance hung across it.
  p.setPen(ink.Pen(0.9));
  p.setBrush(kSilver);
  QPainterPath blade;
  blade.moveTo(50, 4);
  blade.lineTo(55, 12);
  blade.lineTo(55, 80);
  blade.lineTo(45, 80);
  blade.lineTo(45, 12);
  blade.closeSubpath();
  p.drawPath(blade);
  p.setBrush(palette::kGold);
  p.drawRoundedRect(QRectF(34, 80, 32, 6), 3, 3);
  p.drawRect(QRectF(47, 86, 6, 14));
  p.drawEllipse(QPointF(50, 103), 4.5, 4.5);
  p.setPen(ink.Pen(2.6));
  p.drawLine(QPointF(12, 32), QPointF(88, 32));
  p.setPen(ink.Pen(1.4, palette::kGold));
  p.drawLine(QPointF(12, 32), QPointF(88, 32));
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
  // The living tree in the shape of a T.
  p.setPen(ink.Pen(0.9));
  p.setBrush(kWood);
  p.drawRect(QRectF(8, 12, 84, 9));
  p.drawRect(QRectF(12, 12, 9, 100));
  p.drawRect(QRectF(79, 12, 9, 100));
  p.setBrush(kLeaf);
  for (QPointF l : {QPointF(16, 8), QPointF(84, 8), QPointF(8, 40), QPointF(92, 56)})
    p.drawEllipse(l, 5, 3);
  // Hanging by one foot, the other leg crossed behind the knee, head down in a halo.
  p.setPen(ink.Pen(1.2));
  p.drawLine(QPointF(50, 21), QPointF(50, 28));
  const QPointF foot(50, 28), hip(50, 60), knee(63, 46), tucked(51, 42);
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
  // The scythe: a long snath and a wide curved blade.
  p.setPen(ink.Pen(3.0, QColor(140, 130, 120)));
  p.drawLine(QPointF(30, 108), QPointF(66, 10));
  p.setPen(ink.Pen(1.8, QColor(170, 120, 70)));
  p.drawLine(QPointF(30, 108), QPointF(66, 10));
  QPainterPath blade;
  blade.moveTo(66, 12);
  blade.cubicTo(44, 4, 16, 12, 4, 34);
  blade.cubicTo(20, 22, 42, 18, 64, 22);
  blade.closeSubpath();
  p.setPen(ink.Pen(0.8, QColor(120, 120, 140)));
  p.setBrush(kSilver);
  p.drawPath(blade);
  // The white rose.
  const QPointF rose(70, 78);
  p.setPen(ink.Pen(0.8, QColor(150, 150, 150)));
  p.setBrush(palette::kWhite);
  for (int a = 0; a < 360; a += 72) p.drawEllipse(Polar(rose, 8, a), 8, 8);
  p.setBrush(palette::kGold);
  p.drawEllipse(rose, 4.5, 4.5);
  p.setPen(ink.Pen(1.4, QColor(60, 150, 60)));
  p.drawLine(rose + QPointF(0, 14), QPointF(76, 106));
}

void Temperance(QPainter& p, const Ink& ink) {
  // The path from the pool leads up between the hills to a crown of light.
  Sun(p, ink, {74, 40}, 8, 10, palette::kPanelYellow, palette::kOrange);
  p.setPen(ink.Pen(0.8));
  p.setBrush(QColor(110, 170, 90));
  QPainterPath hills;
  hills.moveTo(-5, 62);
  hills.cubicTo(20, 44, 50, 50, 66, 52);
  hills.cubicTo(80, 44, 96, 46, 105, 52);
  hills.lineTo(105, 115);
  hills.lineTo(-5, 115);
  hills.closeSubpath();
  p.drawPath(hills);
  p.setBrush(kWater);
  p.drawEllipse(QRectF(-12, 84, 56, 30));
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(1.2, QColor(230, 210, 150)));
  QPainterPath path;
  path.moveTo(30, 88);
  path.cubicTo(46, 74, 60, 66, 70, 52);
  p.drawPath(path);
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
    p.drawPath(c.simplified());
    p.restore();
  };
  cup({32, 24}, 55);
  cup({64, 78}, 0);
  QPainterPath stream;
  stream.moveTo(40, 36);
  stream.cubicTo(50, 46, 62, 60, 64, 78);
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(3.6, QColor(30, 80, 170)));
  p.drawPath(stream);
  p.setPen(ink.Pen(2.2, QColor(170, 220, 255)));
  p.drawPath(stream);
}

void Devil(QPainter& p, const Ink& ink) {
  // Goat's horns over the inverted star, chains below.
  for (int side = 0; side < 2; ++side) {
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
  for (double x : {30.0, 70.0})
    for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(x - 3, 80 + i * 7.5, 6, 8.5));
}

void Tower(QPainter& p, const Ink& ink) {
  // Stone tower on its rock, windows aflame.
  p.setPen(ink.Pen(0.9));
  p.setBrush(QColor(110, 100, 90));
  p.drawEllipse(QRectF(10, 96, 80, 30));
  p.setBrush(kStone);
  p.drawRect(QRectF(32, 34, 36, 70));
  for (double x : {30.0, 42.0, 54.0, 66.0 - 2}) p.drawRect(QRectF(x, 26, 8, 9));
  p.setBrush(palette::kOrange);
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
  p.translate(72, 18);
  p.rotate(35);
  p.drawPath(crown);
  p.restore();
  QPainterPath bolt;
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
  for (QPointF f : {QPointF(18, 44), QPointF(82, 52), QPointF(20, 72), QPointF(84, 80)})
    p.drawEllipse(f, 2.6, 2.6);
}

void Star(QPainter& p, const Ink& ink) {
  Waves(p, ink, 88, kWater);
  p.setPen(ink.Pen(0.5));
  p.setBrush(palette::kWhite);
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
  p.drawEllipse(QRectF(-30, 78, 160, 60));
  for (double x : {6.0, 78.0}) {
    p.setBrush(kStone);
    p.drawRect(QRectF(x, 58, 16, 44));
    p.setBrush(kStone.darker(115));
    p.drawRect(QRectF(x - 2, 54, 20, 6));
    p.setBrush(palette::kPanelYellow);
    p.drawRect(QRectF(x + 6, 70, 4, 7));
  }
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
  p.drawArc(QRectF(40, 40, 20, 14), 200 * 16, 140 * 16);
  // Sunflowers along the wall below.
  p.setBrush(QColor(190, 90, 60));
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
  for (int a = 120; a <= 190; a += 14) p.drawLine(Polar({18, 16}, 20, a), Polar({18, 16}, 90, a));
  p.setPen(ink.Pen(0.9));
  p.setBrush(palette::kWhite);
  p.drawRect(QRectF(42, 44, 24, 18));
  p.setBrush(kRed);
  p.drawRect(QRectF(52, 44, 4, 18));
  p.drawRect(QRectF(42, 51, 24, 4));
  p.setBrush(palette::kGold);
  QPainterPath horn;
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
  p.drawEllipse(c, 26, 38);
  Figure(p, ink, {50, 34}, 40, QColor(150, 60, 170));
  p.setPen(ink.Pen(1.2, palette::kWhite));
  p.drawLine(QPointF(44, 46), QPointF(56, 58));
  // The oval wreath of laurel leaves.
  p.setPen(ink.Pen(0.6));
  for (int i = 0; i < 24; ++i) {
    const double a = i * 15.0;
    const double rad = a * std::numbers::pi / 180.0;
    const QPointF at(c.x() + 30 * std::sin(rad), c.y() - 43 * std::cos(rad));
    p.save();
    p.translate(at);
    p.rotate(a + 30);
    p.setBrush(i % 2 == 0 ? kLeaf : kLeaf.darker(130));
    p.drawEllipse(QPointF(0, 0), 3.4, 7.5);
    p.restore();
  }
  // Red ribbons binding it top and bottom.
  p.setPen(ink.Pen(0.7));
  p.setBrush(kRed);
  for (double y : {12.0, 98.0}) {
    p.drawPath(InfinityPath({50, y}, 10, 5));
  }
  // The four corners' clouds.
  for (QPointF k : {QPointF(8, 8), QPointF(92, 8), QPointF(8, 104), QPointF(92, 104)}) Cloud(p, ink, k, 20);
}

using Emblem = void (*)(QPainter&, const Ink&);
constexpr std::array<Emblem, 22> kEmblems = {
    Fool,   Magician, HighPriestess, Empress, Emperor, Hierophant, Lovers, Chariot,
    Strength, Hermit, Wheel, Justice, HangedMan, Death, Temperance, Devil,
    Tower,  Star,     Moon,          SunCard, Judgement, World,
};

}  // namespace

void DrawMajorEmblem(QPainter& painter, int number, const QRectF& field) {
  const double scale = std::min(field.width() / kUnitsWide, field.height() / kUnitsHigh);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(field.center());
  painter.scale(scale, scale);
  painter.translate(-kUnitsWide / 2, -kUnitsHigh / 2);
  kEmblems.at(static_cast<size_t>(number))(painter, Ink{1.0 / scale});
  painter.restore();
}

}  // namespace card_art
