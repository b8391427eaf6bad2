// The scenes of the suit of swords: air, thought and the wounds it deals.

#include <QPainter>
#include <QPainterPath>

#include "minor_scene_list.h"

namespace card_art::emblem {
namespace {

// kStorm is the sky of Three and kChurch the backdrop of Four.
const QColor kStorm{110, 116, 132};
const QColor kChurch{150, 140, 150};

void Ace(QPainter& p, const Ink& ink) {
  Sky(p, {170, 190, 220});
  Mountains(p, ink, 112, {{20, 86}, {50, 92}, {84, 82}}, QColor(110, 130, 170), false);
  HandFromCloud(p, ink, {56, 80}, 1);
  // The blade runs up x 56 from 84 to 10; the crown's ellipse spans x 46 to 66 at y 14 to 21,
  // centred on it and drawn after, so it paints over the blade.
  Blade(p, ink, {56, 84}, {56, 10});
  // The crown the point passes through, with olive and palm.
  p.setPen(ink.Pen(0.7));
  p.setBrush(palette::kGold);
  p.drawEllipse(QRectF(46, 14, 20, 7));
  // The olive and palm sprays hang outward from the crown's ends at x 48 and 64.
  p.setPen(ink.Pen(1.2, kRobeGreen));
  p.drawLine(QPointF(48, 20), QPointF(42, 32));
  p.drawLine(QPointF(64, 20), QPointF(70, 32));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kPanelYellow);
  for (QPointF d :
       {QPointF(30, 20), QPointF(80, 24), QPointF(34, 44), QPointF(78, 50), QPointF(28, 64), QPointF(40, 30)})
    p.drawEllipse(d, 1.6, 2.2);
}

void Two(QPainter& p, const Ink& ink) {
  Sky(p, {70, 80, 130});
  Moon(p, ink, {82, 14}, 6, true);
  Sea(p, ink, 66);
  p.setPen(ink.Pen(0.5));
  p.setBrush(kRock);
  for (QPointF r : {QPointF(12, 72), QPointF(86, 74), QPointF(70, 70)}) p.drawEllipse(r, 5, 3);
  Bench(p, ink, {50, 90}, 34, kStone);
  Seated(p, ink, {50, 88}, 52, {kRobeWhite, Hat::Blindfold}, {{56, 70}, {44, 70}});
  // Each blade starts at one of the two hand points just given to Seated, (56, 70) and (44, 70),
  // and the two cross as they rise to the far side.
  Blade(p, ink, {56, 70}, {22, 30});
  Blade(p, ink, {44, 70}, {78, 30});
}

void Three(QPainter& p, const Ink& ink) {
  Sky(p, kStorm);
  for (QPointF c : {QPointF(16, 10), QPointF(50, 4), QPointF(86, 12)}) Cloud(p, ink, c, 40);
  Rain(p, ink, 1.4);
  Heart(p, ink, {50, 62}, 52);
  Blade(p, ink, {50, 98}, {50, 30});
  // The two diagonals meet the upright near (50, 59), a little above the heart's centre at (50,
  // 62); all three are drawn after the heart, so they lie over it.
  Blade(p, ink, {16, 86}, {72, 42});
  Blade(p, ink, {84, 86}, {28, 42});
}

void Four(QPainter& p, const Ink& ink) {
  Sky(p, kChurch);
  // The window in the corner.
  p.setPen(ink.Pen(0.7));
  p.setBrush(QColor(120, 150, 200));
  p.drawRoundedRect(QRectF(6, 6, 18, 26), 8, 8);
  p.setPen(ink.Pen(0.5));
  // The mullion at x 15 splits the window's 6 to 24 width in half.
  p.drawLine(QPointF(15, 6), QPointF(15, 32));
  p.drawLine(QPointF(6, 18), QPointF(24, 18));
  for (double x : {40.0, 60.0, 80.0}) Blade(p, ink, {x, 10}, {x, 48});
  p.setPen(ink.Pen(0.7));
  p.setBrush(kStone);
  p.drawRect(QRectF(8, 80, 86, 26));  // the tomb
  Lying(p, ink, {16, 74}, 52, {kArmour, Hat::None, {}, false});
  // Three blades hang above, and the fourth lies along the tomb at y 94, from x 14 to 88, within
  // the tomb's 8 to 94.
  Blade(p, ink, {14, 94}, {88, 94});
}

void Five(QPainter& p, const Ink& ink) {
  Sky(p, {130, 160, 200});
  for (QPointF c : {QPointF(20, 14), QPointF(70, 8), QPointF(92, 24)}) Cloud(p, ink, c, 30);
  Waves(p, ink, 58, kWater.darker(120));
  Ground(p, ink, 72, QColor(150, 160, 110));
  Standing(p, ink, {88, 76}, 22, {kRobeGreen, Hat::None, {}, false, {}, true}, {{84, 64}, {92, 66}});
  Standing(p, ink, {74, 78}, 24, {kRobeBrown, Hat::None, {}, true, {}, true}, {{70, 68}, {78, 68}});
  Blade(p, ink, {22, 104}, {50, 110});
  Blade(p, ink, {60, 106}, {88, 104});
  Standing(p, ink, {40, 104}, 60, {kRobeRed, Hat::None, {}, false}, {{30, 72}, {50, 74}});
  Blade(p, ink, {30, 74}, {16, 44});
  Blade(p, ink, {50, 74}, {60, 44});
  // Two blades lie on the ground and the figure holds three, five in all; the held ones start at
  // or within 2 units of the hand points (30, 72) and (50, 74).
  Blade(p, ink, {52, 76}, {70, 52});
}

void Six(QPainter& p, const Ink& ink) {
  Sky(p, {170, 190, 210});
  Ground(p, ink, 50, QColor(90, 120, 80), 1);
  // Smooth water on one side, choppy on the other.
  p.setPen(Qt::NoPen);
  p.setBrush(kWater);
  // The water rectangle's top at y 56 is where the six upright blades, x 30 to 70 in steps of 8,
  // end.
  p.drawRect(QRectF(-5, 56, 110, 60));
  Waves(p, ink, 96, kWater.darker(110));
  for (double x : {30.0, 38.0, 46.0, 54.0, 62.0, 70.0}) Blade(p, ink, {x, 88}, {x, 56});
  Seated(p, ink, {46, 86}, 36, {kRobeBlue, Hat::Hood}, {{42, 78}, {50, 78}});
  Seated(p, ink, {58, 88}, 24, {kRobeRed, Hat::None}, {{54, 84}, {62, 84}});
  Standing(p, ink, {82, 90}, 44, {kRobeBlack, Hat::None, {}, false}, {{76, 64}, {88, 72}});
  p.setPen(ink.Pen(1.2, kWood));
  p.drawLine(QPointF(74, 54), QPointF(92, 108));
  Boat(p, ink, {52, 100}, 76, kWood);
}

void Seven(QPainter& p, const Ink& ink) {
  Sky(p, {240, 220, 150});
  Ground(p, ink, 56, kGrass);
  Tent(p, ink, {70, 56}, 18, kRed);
  Tent(p, ink, {88, 58}, 14, kRobeBlue);
  Standing(p, ink, {56, 58}, 14, {kRobeBrown, Hat::None, {}, false}, {{53, 52}, {59, 52}});
  Standing(p, ink, {50, 58}, 14, {kRobeBrown, Hat::None, {}, false}, {{47, 52}, {53, 52}});
  Blade(p, ink, {78, 70}, {78, 96});
  Blade(p, ink, {90, 72}, {90, 98});
  Standing(p, ink, {36, 106}, 56, {kRobeRed, Hat::Cap, kRed, false}, {{26, 80}, {46, 80}});
  // Blade i runs from (28 + 4i, 82) to (6 + 3i, 56 + 2i): i = 0 from (28, 82) to (6, 56), i = 4
  // from (44, 82) to (18, 64); with the two left by the tents that makes seven.
  for (int i = 0; i < 5; ++i) Blade(p, ink, {28.0 + 4 * i, 82}, {6.0 + 3 * i, 56.0 + 2 * i});
}

void Eight(QPainter& p, const Ink& ink) {
  Sky(p, {180, 190, 200});
  Mountains(p, ink, 52, {{80, 24}}, kRock, false);
  Castle(p, ink, {80, 30}, 16, kStone);
  Ground(p, ink, 70, QColor(130, 120, 100));
  p.setPen(Qt::NoPen);
  p.setBrush(kWater);
  for (QPointF pool : {QPointF(20, 100), QPointF(76, 104), QPointF(50, 84)}) p.drawEllipse(pool, 9, 2.5);
  Standing(p, ink, {50, 102}, 56, {kRobeRed, Hat::Blindfold, {}, true}, {{44, 74}, {56, 74}});
  p.setPen(ink.Pen(2.0, palette::kWhite));
  p.drawLine(QPointF(42, 66), QPointF(58, 72));
  p.drawLine(QPointF(42, 74), QPointF(58, 80));
  for (double x : {10.0, 20.0, 30.0}) Blade(p, ink, {x, 62}, {x, 96});
  for (double x : {70.0, 80.0, 90.0, 100.0}) Blade(p, ink, {x, 62}, {x, 96});
  // Three blades on the left, four on the right and this one at x 36 make eight.
  Blade(p, ink, {36, 74}, {36, 106});
}

void Nine(QPainter& p, const Ink& ink) {
  Sky(p, {20, 18, 26});
  // Nine blades span x 6 to 94 at y 8 to 56, 6 units apart.
  for (int i = 0; i < 9; ++i) Blade(p, ink, {6, 8 + 6.0 * i}, {94, 8 + 6.0 * i});
  Bed(p, ink, QRectF(6, 82, 92, 26), kRobeBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  for (double x : {30.0, 50.0, 70.0, 88.0}) p.drawEllipse(QPointF(x, 92), 2.2, 2.2);
  Seated(p, ink, {36, 86}, 52, {kRobeWhite, Hat::None}, {{33, 64}, {39, 64}});
}

void Ten(QPainter& p, const Ink& ink) {
  Sky(p, {14, 12, 20});
  // The band of dawn along the horizon over calm water.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 190, 60));
  // The dawn band from y 62 to 72 meets the water band from 72 to 86 with no gap, and Ground
  // starts at 88.
  p.drawRect(QRectF(-5, 62, 110, 10));
  p.setBrush(kWater.darker(150));
  p.drawRect(QRectF(-5, 72, 110, 14));
  Ground(p, ink, 88, QColor(120, 130, 100), 0);
  Lying(p, ink, {10, 98}, 80, {kRobeBrown, Hat::None, {}, false, {110, 70, 30}, true});
  p.setPen(ink.Pen(0.5));
  p.setBrush(kRed);
  p.drawRect(QRectF(50, 93, 26, 8));
  // Blade i stands at x 22 + 7i, from 22 to 85, and runs down to y 96; odd i start 5 lower, so the
  // tops alternate 70 and 75.
  for (int i = 0; i < 10; ++i) Blade(p, ink, {22.0 + 7 * i, 70.0 + (i % 2) * 5}, {22.0 + 7 * i, 96});
}

void Page(QPainter& p, const Ink& ink) {
  Sky(p, {160, 190, 220});
  for (QPointF c : {QPointF(20, 16), QPointF(74, 22)}) Cloud(p, ink, c, 30);
  for (QPointF b : {QPointF(44, 10), QPointF(54, 14), QPointF(62, 8)}) Bird(p, ink, b, 6);
  Ground(p, ink, 84, kGrass, 4);
  for (double x : {12.0, 88.0}) {
    p.save();
    // Each tree is drawn at the origin after translate and rotate, so it pivots about (x, 86);
    // restore undoes both before the next tree, or the second tilt would add to the first.
    p.translate(x, 86);
    p.rotate(14);
    Tree(p, ink, {0, 0}, 22, kRobeGreen);
    p.restore();
  }
  Standing(p, ink, {50, 104}, 62, {kRobePurple, Hat::None, {}, false}, {{46, 66}, {54, 66}});
  Blade(p, ink, {50, 68}, {50, 24});
}

void Knight(QPainter& p, const Ink& ink) {
  Sky(p, {150, 180, 214});
  for (QPointF c : {QPointF(24, 14), QPointF(80, 10)}) Cloud(p, ink, c, 30);
  Ground(p, ink, 84, kGrass);
  for (double x : {8.0, 92.0}) {
    p.save();
    p.translate(x, 86);
    // Same pivot as Page's trees, but tilted -18 degrees.
    p.rotate(-18);
    Tree(p, ink, {0, 0}, 20, kRobeGreen);
    p.restore();
  }
  for (QPointF b : {QPointF(80, 36), QPointF(88, 44)}) Bird(p, ink, b, 6);
  const QPointF hand(60, 40);
  Riding(p, ink, {48, 102}, 70, palette::kWhite, Gait::Gallop, {kArmour, Hat::Helmet, kRed, false}, hand);
  // The blade starts at the hand point Riding was given and points up to (76, 10).
  Blade(p, ink, hand, {76, 10});
}

void Queen(QPainter& p, const Ink& ink) {
  Sky(p, {150, 190, 230});
  for (QPointF c : {QPointF(14, 84), QPointF(50, 96), QPointF(88, 86)}) Cloud(p, ink, c, 40);
  Bird(p, ink, {80, 12}, 8);
  Throne(p, ink, {48, 80}, 62, kStone);
  Seated(p, ink, {48, 80}, 56, {QColor(150, 180, 220), Hat::Crown}, {{36, 66}, {62, 50}});
  Blade(p, ink, {36, 68}, {36, 20});
}

void King(QPainter& p, const Ink& ink) {
  Sky(p, {170, 200, 230});
  for (QPointF b : {QPointF(20, 14), QPointF(32, 20)}) Bird(p, ink, b, 7);
  Tree(p, ink, {10, 70}, 40, kRobeGreen.darker(110));
  Tree(p, ink, {90, 70}, 44, kRobeGreen.darker(110));
  Ground(p, ink, 70, kGrass);
  Throne(p, ink, {50, 80}, 66, kStone);
  p.setPen(ink.Pen(0.6));
  p.setBrush(QColor(250, 244, 200));
  for (double x : {34.0, 66.0}) p.drawEllipse(QPointF(x, 44), 3, 3);
  Seated(p, ink, {50, 80}, 58, {kRobeBlue, Hat::Crown}, {{36, 66}, {62, 74}});
  // The purple cloak over the shoulders.
  p.setPen(ink.Pen(0.6));
  p.setBrush(kRobePurple);
  // Drawn after Seated, so the cloak's band lies over the figure.
  p.drawRect(QRectF(42, 52, 16, 4));
  Blade(p, ink, {36, 68}, {32, 18});
}

}  // namespace

// Order ace to king, matching rank - 1 in DrawMinorScene.
const SuitScenes kSwordsScenes = {Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Page, Knight, Queen, King};

}  // namespace card_art::emblem
