// The scenes of the suit of wands: fire, will and the living wood.

#include <QPainter>
#include <QPainterPath>

#include "minor_scene_list.h"

namespace card_art::emblem {
namespace {

const QColor kDesert{230, 190, 110};
const QColor kHotSky{250, 214, 150};

// Draws three triangles standing on the line y = base, each as wide on either side as it is tall,
// so every side slopes at 45 degrees; the tip (44, 50) with base 74 is 24 high and spans x 20 to
// 68. Later triangles paint over earlier ones where they overlap.
void Pyramids(QPainter& p, const Ink& ink, double base) {
  for (QPointF tip : {QPointF(18, base - 18), QPointF(44, base - 24), QPointF(80, base - 16)}) {
    QPainterPath hill;
    hill.moveTo(tip.x() - (base - tip.y()), base);
    hill.lineTo(tip);
    hill.lineTo(tip.x() + (base - tip.y()), base);
    hill.closeSubpath();
    p.setPen(ink.Pen(0.6, kDesert.darker(150)));
    p.setBrush(kDesert.darker(115));
    p.drawPath(hill);
  }
}

// Each call paints over what came before, so the sky and distant land come first and the hand,
// staff and leaves last.
void Ace(QPainter& p, const Ink& ink) {
  Sky(p, {180, 210, 236});
  Hill(p, ink, {74, 66}, 30, kFarHills);
  Castle(p, ink, {74, 66}, 14, kStone);
  Ground(p, ink, 78, kGrass);
  River(p, ink, {{20, 78}, {40, 90}, {24, 112}}, 5);
  Tree(p, ink, {86, 96}, 18, kRobeGreen);
  HandFromCloud(p, ink, {40, 52}, -1);
  GreenStaff(p, ink, {36, 76}, {50, 10});
  p.setPen(ink.Pen(0.4));
  p.setBrush(QColor(56, 156, 40));
  // Three small leaves, 2.4 by 1.3, set round the staff.
  for (QPointF l : {QPointF(62, 20), QPointF(28, 34), QPointF(66, 44)}) p.drawEllipse(l, 2.4, 1.3);
}

void Two(QPainter& p, const Ink& ink) {
  Sky(p, {170, 200, 230});
  Sea(p, ink, 56);
  Hill(p, ink, {86, 56}, 20, kFarHills);
  Battlements(p, ink, 82, kStone);
  Staff(p, ink, {12, 100}, {12, 26});
  // The globe in his right hand, the staff in his left.
  Standing(p, ink, {50, 84}, 58, {kRobeRed, Hat::Cap, kRed, true}, {{36, 62}, {64, 58}});
  // The staff stands at x 64, the same x as the second hand point (64, 58), so it passes through
  // that hand.
  Staff(p, ink, {64, 86}, {64, 22});
  p.setPen(ink.Pen(0.6));
  p.setBrush(kWater);
  // The globe is centred 4 units above the first hand point (36, 62), so it rests on that hand.
  p.drawEllipse(QPointF(36, 58), 5, 5);
  p.setBrush(kRobeGreen);
  // A green patch offset one unit up and right inside the globe.
  p.drawEllipse(QPointF(37, 57), 2.5, 2);
  Flower(p, ink, {70, 96}, 3, kRed);
  Flower(p, ink, {80, 96}, 3, palette::kWhite);
}

void Three(QPainter& p, const Ink& ink) {
  Sky(p, {250, 220, 160});
  Waves(p, ink, 52, QColor(230, 180, 60));
  Ship(p, ink, {24, 60}, 10);
  Ship(p, ink, {64, 66}, 12);
  Ground(p, ink, 86, QColor(140, 120, 80), 3);
  Staff(p, ink, {12, 100}, {14, 28});
  Staff(p, ink, {88, 100}, {86, 28});
  Standing(p, ink, {52, 104}, 62, {kRobeRed, Hat::None, {}, true, {110, 70, 30}, true}, {{40, 74}, {66, 64}});
  // The staff at x 66 passes through the second hand point (66, 64), while the two side staffs
  // stand free.
  Staff(p, ink, {66, 104}, {66, 26});
}

void Four(QPainter& p, const Ink& ink) {
  Sky(p, {250, 226, 150});
  Castle(p, ink, {60, 60}, 24, kStone);
  Ground(p, ink, 62, kGrass);
  p.setPen(ink.Pen(0.7));
  p.setBrush(kStone);
  // Qt angles are in sixteenths of a degree, so 0 to 180 * 16 keeps the upper half of the 18 by 10
  // ellipse: an arch from x 30 to 48.
  p.drawChord(QRectF(30, 58, 18, 10), 0, 180 * 16);  // the bridge
  // Three small figures, 12 high, in the distance at x 54, 60 and 66, each with hands 3 units to
  // either side.
  for (double x : {54.0, 60.0, 66.0}) Standing(p, ink, {x, 72}, 12, {kRobeBlue, Hat::None}, {{x - 3, 66}, {x + 3, 66}});
  Standing(p, ink, {40, 100}, 40, {kRobeRed, Hat::None, {}, true}, {{32, 64}, {48, 66}});
  Standing(p, ink, {58, 100}, 40, {kRobeBlue, Hat::None, {}, true}, {{50, 66}, {66, 64}});
  // Each flower sits 2 units above one hand point of the two front figures, so each of the four
  // hands holds one.
  for (QPointF b : {QPointF(32, 62), QPointF(48, 64), QPointF(50, 64), QPointF(66, 62)})
    Flower(p, ink, b, 2.6, palette::kPanelYellow);
  for (double x : {10.0, 26.0, 74.0, 90.0}) Staff(p, ink, {x, 108}, {x, 22}, false);
  // The garlands hang between the x positions of the four staffs, a little below their tops at y
  // 22.
  Garland(p, ink, {10, 26}, {26, 26}, 8);
  Garland(p, ink, {26, 26}, {74, 26}, 10);
  Garland(p, ink, {74, 26}, {90, 26}, 8);
}

void Five(QPainter& p, const Ink& ink) {
  Sky(p, {180, 210, 236});
  Ground(p, ink, 64, QColor(170, 190, 110));
  // The three arrays are read in parallel by index, one entry per fighter.
  const QColor tunics[] = {kRobeRed, kRobeBlue, kRobeYellow, kRobeGreen, kRobePurple};
  const QPointF feet[] = {{16, 84}, {50, 80}, {84, 84}, {30, 106}, {70, 106}};
  const QPointF tops[] = {{44, 40}, {26, 30}, {64, 34}, {62, 54}, {34, 56}};
  for (int i = 0; i < 5; ++i) {
    const QPointF f = feet[i];
    // The hand is 8 units to the side the staff top lies on and 30 above the feet; for i = 0, feet
    // (16, 84) and top (44, 40) give hand (24, 54).
    const QPointF hand = f + QPointF(tops[i].x() > f.x() ? 8 : -8, -30);
    Standing(p, ink, f, 40, {tunics[i], Hat::None, {}, false}, {f + QPointF(-6, -20), hand});
    // The staff starts past the hand, 30% of the hand-to-top distance beyond it, so the hand grips
    // it partway along; for i = 0 it runs from (18, 58.2) to (44, 40).
    Staff(p, ink, hand + (hand - tops[i]) * 0.3, tops[i], false);
  }
}

void Six(QPainter& p, const Ink& ink) {
  Sky(p, {170, 200, 236});
  Ground(p, ink, 80, kGrass);
  for (double x : {8.0, 24.0, 78.0, 94.0}) Staff(p, ink, {x, 100}, {x, 30}, false);
  // The hands of each bystander sit at the x positions of the two staffs beside them, at y 80.
  Standing(p, ink, {16, 108}, 36, {kRobeBlue, Hat::None}, {{8, 80}, {24, 80}});
  Standing(p, ink, {86, 108}, 36, {kRobeYellow, Hat::None}, {{78, 80}, {94, 80}});
  Staff(p, ink, {60, 100}, {62, 40}, false);
  const QPointF hand(60, 48);
  Riding(p, ink, {46, 104}, 64, palette::kWhite, Gait::Walk, {kRobeRed, Hat::Wreath, {}, false}, hand);
  // The green cloth over the horse.
  p.setPen(ink.Pen(0.6));
  p.setBrush(kRobeGreen);
  // Drawn after the rider, so the cloth covers the horse's middle.
  p.drawRoundedRect(QRectF(30, 66, 26, 12), 3, 3);
  Staff(p, ink, {56, 60}, {60, 14}, false);
  p.setPen(ink.Pen(1.4, kRobeGreen));
  p.setBrush(Qt::NoBrush);
  // A ring of radius 4 centred 4 units below the top of the staff drawn just before it, so it
  // hangs on that staff.
  p.drawEllipse(QPointF(60, 18), 4, 4);
}

void Seven(QPainter& p, const Ink& ink) {
  Sky(p, {190, 214, 236});
  Hill(p, ink, {50, 56}, 70, kGrass);
  for (int i = 0; i < 6; ++i) {
    // Six staffs spaced 17.6 apart, from x 6 to 94.
    const double x = 6 + 17.6 * i;
    // Each top is pulled a fifth of the way towards x 50, so the row leans in towards the figure;
    // the first runs from x 6 to 14.8.
    Staff(p, ink, {x, 112}, {x + (50 - x) * 0.2, 74}, false);
  }
  Standing(p, ink, {50, 66}, 54, {kRobeGreen, Hat::None, {}, false}, {{40, 36}, {58, 40}});
  Staff(p, ink, {30, 28}, {70, 50}, false);
  // Two different shoes.
  p.setPen(ink.Pen(0.5));
  p.setBrush(kWood);
  // The two shoes sit 4 units either side of the figure's feet at (50, 66).
  p.drawEllipse(QPointF(46, 66), 2.5, 1.5);
  p.setBrush(kRobeBlack);
  p.drawEllipse(QPointF(54, 66), 2.5, 1.5);
}

void Eight(QPainter& p, const Ink& ink) {
  Sky(p, {150, 200, 240});
  Hill(p, ink, {76, 72}, 30, kGrass.darker(110));
  House(p, ink, {78, 74}, 10, kRed);
  Ground(p, ink, 84, kGrass);
  River(p, ink, {{-10, 100}, {40, 94}, {110, 104}}, 6);
  for (int i = 0; i < 8; ++i) {
    // Each staff starts 7 further right and 5.5 higher than the last, from (-2, 46) to (47, 7.5).
    const QPointF tail(-2 + 7.0 * i, 46 - 5.5 * i);
    // Every staff has the same offset (40, 26), so all eight fly parallel; the last argument is
    // true for i = 0, 3 and 6.
    Staff(p, ink, tail, tail + QPointF(40, 26), i % 3 == 0);
  }
}

void Nine(QPainter& p, const Ink& ink) {
  Sky(p, {180, 200, 220});
  Ground(p, ink, 80, kGrass);
  for (int i = 0; i < 8; ++i) {
    // Eight staffs 12 apart, x 8 to 92, drawn before the figure so it stands in front of them.
    const double x = 8 + 12 * i;
    Staff(p, ink, {x, 86}, {x, 24}, false);
  }
  Standing(p, ink, {44, 106}, 62, {kRobeBrown, Hat::Bandage, {}, false}, {{34, 80}, {54, 72}});
  // The ninth staff, leaning beside the figure's second hand at (54, 72).
  Staff(p, ink, {56, 108}, {54, 42}, false);
}

void Ten(QPainter& p, const Ink& ink) {
  Sky(p, {250, 220, 160});
  Ground(p, ink, 70, QColor(190, 170, 100));
  House(p, ink, {84, 70}, 12, kRed);
  House(p, ink, {96, 72}, 10, kRed);
  // Bent nearly double towards the town, the bundle pressed to his chest and round his head.
  p.save();
  p.translate(34, 106);
  p.rotate(24);
  Standing(p, ink, {0, 0}, 54, {kRobeBrown, Hat::None, {}, false, {}, true}, {{8, -36}, {14, -30}});
  // The lower ends step 1.8 apart while the upper ends step 3.2 apart, so the ten staffs fan out
  // above the figure.
  for (int i = 0; i < 10; ++i) Staff(p, ink, {10 + 1.8 * i, -6}, {-16 + 3.2 * i, -70 + 1.0 * i}, false);
  p.restore();
}

void Page(QPainter& p, const Ink& ink) {
  Sky(p, kHotSky);
  Pyramids(p, ink, 74);
  Ground(p, ink, 72, kDesert);
  Standing(p, ink, {44, 104}, 62, {kRobeYellow, Hat::Cap, kRed, false}, {{34, 84}, {62, 64}});
  Staff(p, ink, {62, 106}, {62, 20});
  p.setPen(ink.Pen(0.5, kRed));
  // Each arc is 300 of 360 degrees, leaving a 60 degree gap, so each shape is a small open red
  // ring.
  for (QPointF s : {QPointF(40, 60), QPointF(48, 70)}) p.drawArc(QRectF(s, QSizeF(4, 3)), 0, 300 * 16);
}

void Knight(QPainter& p, const Ink& ink) {
  Sky(p, kHotSky);
  Pyramids(p, ink, 74);
  Ground(p, ink, 72, kDesert);
  const QPointF hand(36, 30);
  Riding(p, ink, {54, 104}, 64, QColor(170, 90, 40), Gait::Rearing, {kRobeYellow, Hat::Helmet, kRed, false}, hand);
  // The staff is placed relative to the hand, so moving the hand moves the staff with it.
  Staff(p, ink, hand + QPointF(2, 12), hand + QPointF(-6, -26));
}

void Queen(QPainter& p, const Ink& ink) {
  Sky(p, {236, 200, 150});
  Ground(p, ink, 82, kDesert);
  Throne(p, ink, {50, 80}, 64, kStone);
  for (double x : {34.0, 66.0}) Flower(p, ink, {x, 46}, 4.5, palette::kPanelYellow);
  // Lions on the arms of the throne.
  p.setPen(ink.Pen(0.6));
  p.setBrush(QColor(210, 150, 50));
  // Drawn before Seated, so the figure overlaps the two circles at x 26 and 74.
  for (double x : {26.0, 74.0}) p.drawEllipse(QPointF(x, 78), 4.5, 4.5);
  Seated(p, ink, {50, 80}, 56, {kRobeYellow, Hat::Crown}, {{36, 70}, {64, 66}});
  // The staff at x 36 passes through the first hand point (36, 70), and the flower below sits 6
  // above the second hand (64, 66).
  Staff(p, ink, {36, 96}, {36, 30});
  Flower(p, ink, {64, 60}, 4.5, palette::kPanelYellow);
  Animal(p, ink, Beast::Cat, {50, 108}, 12, kRobeBlack);
}

void King(QPainter& p, const Ink& ink) {
  Sky(p, {240, 190, 120});
  Ground(p, ink, 80, kDesert.darker(105));
  Throne(p, ink, {46, 82}, 64, QColor(200, 120, 60));
  Seated(p, ink, {46, 82}, 56, {kRobeRed, Hat::Crown}, {{34, 74}, {58, 74}});
  Staff(p, ink, {34, 100}, {34, 28});
  // The salamander on the bare ground, curled round to bite its tail.
  p.setPen(ink.Pen(1.6, palette::kOrange));
  p.setBrush(Qt::NoBrush);
  // The arc's box is centred on (79, 99) with radii 7 and 5; starting at 40 degrees and running
  // 300 degrees leaves a gap on the right.
  p.drawArc(QRectF(72, 94, 14, 10), 40 * 16, 300 * 16);
  p.setPen(ink.Pen(0.5));
  p.setBrush(palette::kOrange);
  // The head is placed at the arc's starting point: 79 + 7 cos 40 is about 84.4 and 99 - 5 sin 40
  // is about 95.8.
  p.drawEllipse(QPointF(84.5, 95.5), 2.2, 1.6);
}

}  // namespace

// The fourteen scenes are listed in rank order, Ace to Ten and then Page, Knight, Queen, King.
const SuitScenes kWandsScenes = {Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Page, Knight, Queen, King};

}  // namespace card_art::emblem
