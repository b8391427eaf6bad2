// The scenes of the suit of cups: water, feeling and the people who feel it.

#include <QPainter>
#include <QPainterPath>

#include "minor_scene_list.h"
#include "shapes.h"

namespace card_art::emblem {
namespace {

// kCup is passed to every Sign and Signs call below, so all cups in this file draw as the cups
// suit sign.
constexpr Suit kCup = Suit::Cups;

void Ace(QPainter& p, const Ink& ink) {
  Sky(p, {150, 200, 236});
  Sea(p, ink, 92);
  p.setPen(ink.Pen(0.5));
  p.setBrush(kLeaf);
  for (double x : {14.0, 34.0, 70.0, 88.0}) p.drawEllipse(QPointF(x, 100), 6, 2.5);
  // Five streams pour from the rim into the pond.
  p.setPen(ink.Pen(1.0, kWater.lighter(130)));
  // Each stream starts on the rim at y 36 and fans out by 0.6 of its distance from x 56, so x 44
  // lands at 36.8 and x 68 at 75.2, while the middle stream falls straight.
  for (double x : {44.0, 50.0, 56.0, 62.0, 68.0}) p.drawLine(QPointF(x, 36), QPointF(x + (x - 56) * 0.6, 94));
  HandFromCloud(p, ink, {48, 58}, -1);
  // Called after HandFromCloud, so whatever the cup paints lies over the hand; QPainter paints in
  // call order.
  Sign(p, kCup, {56, 42}, 34);
  // The dove, head first, with the wafer.
  p.setPen(ink.Pen(0.5));
  p.setBrush(palette::kWhite);
  p.drawEllipse(QPointF(56, 12), 3.5, 5);
  p.drawEllipse(QPointF(51, 10), 4, 2);
  p.drawEllipse(QPointF(61, 10), 4, 2);
  p.drawEllipse(QPointF(56, 19), 1.6, 1.6);
}

void Two(QPainter& p, const Ink& ink) {
  Sky(p, {180, 214, 240});
  Hill(p, ink, {50, 60}, 40, kFarHills);
  House(p, ink, {50, 64}, 12, kRed);
  Ground(p, ink, 84, kGrass);
  // The staff of Hermes with the winged lion's head.
  Staff(p, ink, {50, 52}, {50, 20}, false);
  p.setPen(ink.Pen(0.5));
  p.setBrush(palette::kWhite);
  p.drawEllipse(QPointF(42, 16), 7, 3);
  p.drawEllipse(QPointF(58, 16), 7, 3);
  p.setBrush(QColor(214, 62, 16));
  p.drawEllipse(QPointF(50, 17), 4.5, 4.5);
  Standing(p, ink, {30, 104}, 52, {kRobeYellow, Hat::Wreath, {}, false}, {{22, 78}, {44, 72}});
  Standing(p, ink, {70, 104}, 50, {kRobeBlue, Hat::Wreath, {}, true, {200, 150, 60}}, {{57, 74}, {78, 78}});
  // Each cup sits 6 units above the hand point given to its figure just before, (44, 72) and (57,
  // 74); the same 6-unit lift places the held cups in Three, Page and King.
  Signs(p, kCup, {{44, 66}, {57, 68}}, 11);
}

void Three(QPainter& p, const Ink& ink) {
  Sky(p, {170, 214, 236});
  Ground(p, ink, 82, kGrass);
  const QColor robes[] = {kRobeWhite, kRobeRed, kRobeYellow};
  for (int i = 0; i < 3; ++i) {
    // The three figures stand at x 22, 50 and 78; the raised hand is at x + 6, so each cup at (x +
    // 6, 36) rides 6 above it.
    const double x = 22 + 28 * i;
    Standing(p, ink, {x, 100}, 50, {robes[i], Hat::Wreath, {}, true, {200, 150, 60}}, {{x - 9, 76}, {x + 6, 42}});
    Sign(p, kCup, {x + 6, 36}, 10);
  }
  // The harvest at their feet.
  p.setPen(ink.Pen(0.5));
  p.setBrush(palette::kOrange);
  p.drawEllipse(QPointF(8, 104), 5, 4);
  p.drawEllipse(QPointF(92, 104), 5, 4);
  p.setBrush(kRobePurple);
  for (QPointF g : {QPointF(38, 104), QPointF(42, 104), QPointF(40, 107), QPointF(64, 105), QPointF(68, 105)})
    p.drawEllipse(g, 2, 2);
}

void Four(QPainter& p, const Ink& ink) {
  Sky(p, {176, 206, 226});
  Hill(p, ink, {60, 70}, 70, kGrass);
  Tree(p, ink, {22, 84}, 46, kRobeGreen);
  Seated(p, ink, {44, 80}, 46, {kRobeGreen, Hat::None, {}, false}, {{49, 70}, {39, 70}});
  // Three cups stand on the ground, and the fourth, drawn after the hand from the cloud, sits 8
  // units above that hand's point.
  Signs(p, kCup, {{26, 100}, {42, 102}, {58, 100}}, 11);
  HandFromCloud(p, ink, {78, 38}, 1);
  Sign(p, kCup, {78, 30}, 12);
}

void Five(QPainter& p, const Ink& ink) {
  Sky(p, {150, 150, 160});
  Ground(p, ink, 62, QColor(120, 130, 100));
  River(p, ink, {{-10, 74}, {40, 70}, {110, 72}}, 8);
  // The bridge and the house on the far bank.
  p.setPen(ink.Pen(0.7));
  p.setBrush(kStone);
  // The chord's angles are in sixteenths of a degree, so 0 to 180 * 16 keeps the upper half of the
  // rectangle as the bridge's arch.
  p.drawChord(QRectF(72, 64, 22, 16), 0, 180 * 16);
  House(p, ink, {88, 62}, 12, kStone.darker(130));
  Standing(p, ink, {44, 104}, 58, {kRobeBlack, Hat::Hood, {}, true}, {{36, 82}, {52, 82}});
  // Three cups spilled before the mourner, two upright behind.
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(16, 104), 7, 2.5);
  p.setBrush(kRobeGreen);
  p.drawEllipse(QPointF(30, 106), 6, 2.5);
  // Only the three spilled cups get the extra -90 argument; the two upright ones behind are drawn
  // by the call that omits it.
  Signs(p, kCup, {{10, 100}, {24, 102}, {36, 100}}, 10, -90);
  Signs(p, kCup, {{70, 90}, {82, 92}}, 11);
}

void Six(QPainter& p, const Ink& ink) {
  Sky(p, {180, 216, 246});
  House(p, ink, {16, 62}, 22, QColor(180, 90, 60));
  Pillar(p, ink, QRectF(74, 28, 14, 36), kStone);
  Ground(p, ink, 62, QColor(206, 196, 170), 0);
  // The guard walking away with his spear.
  Standing(p, ink, {46, 66}, 20, {kRobeRed, Hat::Helmet, {}, false, {}, true}, {{43, 58}, {49, 58}});
  p.setPen(ink.Pen(0.6));
  p.drawLine(QPointF(49, 66), QPointF(49, 42));
  Pillar(p, ink, QRectF(84, 78, 8, 24), kStone);
  Standing(p, ink, {32, 104}, 44, {kRobeRed, Hat::Cap, kRobeBlue, false}, {{24, 86}, {48, 80}});
  Standing(p, ink, {64, 104}, 34, {kRobeWhite, Hat::None, {}, true, {200, 150, 60}}, {{56, 84}, {72, 90}});
  // One list feeds both the cups and the flowers, so each flower stays 4.5 units above its cup's
  // anchor and the two cannot drift apart when a point is moved.
  const std::vector<QPointF> cups = {{50, 76}, {88, 70}, {10, 100}, {20, 104}, {76, 102}, {92, 104}};
  Signs(p, kCup, cups, 9);
  for (const QPointF& c : cups) Flower(p, ink, c + QPointF(0, -4.5), 2.2, palette::kWhite);
}

void Seven(QPainter& p, const Ink& ink) {
  Sky(p, {120, 130, 170});
  for (QPointF c : {QPointF(20, 30), QPointF(60, 22), QPointF(85, 40), QPointF(30, 60), QPointF(70, 62)})
    Cloud(p, ink, c, 38);
  const QPointF cups[] = {{16, 30}, {38, 26}, {62, 26}, {84, 30}, {26, 58}, {50, 56}, {74, 58}};
  for (const QPointF& c : cups) Sign(p, kCup, c, 13);
  // What each cup holds: a head, a veiled glow, a snake, a castle, jewels, a wreath, a dragon.
  p.setPen(ink.Pen(0.5));
  p.setBrush(kSkin);
  // Contents follow the array order of the comment above; each sits 9 units above its cup's
  // anchor, and the castle's 6 by 5 box spans x - 3 to x + 3 and y - 12 to y - 7 to stay centred.
  p.drawEllipse(cups[0] + QPointF(0, -9), 3, 3);
  p.setBrush(palette::kWhite);
  p.drawEllipse(cups[1] + QPointF(0, -9), 3, 4);
  p.setBrush(kRobeGreen);
  p.drawEllipse(cups[2] + QPointF(0, -9), 4, 1.6);
  p.setBrush(kStone);
  p.drawRect(QRectF(cups[3] + QPointF(-3, -12), QSizeF(6, 5)));
  p.setBrush(palette::kGold);
  p.drawEllipse(cups[4] + QPointF(0, -9), 3.5, 2);
  // With no brush the wreath is a ring only; the pen is reset to ink.Pen(0.5) before the dragon so
  // the green 1.0 pen does not carry over.
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(1.0, kRobeGreen));
  p.drawEllipse(cups[5] + QPointF(0, -9), 3, 3);
  p.setPen(ink.Pen(0.5));
  p.setBrush(kRed);
  p.drawEllipse(cups[6] + QPointF(0, -9), 4, 2.5);
  Standing(p, ink, {50, 126}, 50, {kRobeBlack, Hat::None, {}, true, kRobeBlack, true}, {{38, 100}, {62, 100}});
}

void Eight(QPainter& p, const Ink& ink) {
  Sky(p, {30, 36, 80});
  Moon(p, ink, {72, 16}, 9, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 180, 90));
  p.drawEllipse(QPointF(68, 14), 7, 7);
  Mountains(p, ink, 76, {{70, 40}, {92, 50}, {50, 54}}, kRock, false);
  Ground(p, ink, 74, QColor(90, 100, 90));
  River(p, ink, {{-10, 102}, {50, 98}, {110, 104}}, 8);
  // Five cups below and three above, with a gap where one is missing.
  Signs(p, kCup, {{8, 90}, {18, 90}, {28, 90}, {38, 90}, {48, 90}}, 10);
  Signs(p, kCup, {{13, 80}, {23, 80}, {43, 80}}, 10);
  Standing(p, ink, {74, 86}, 36, {kRobeRed, Hat::Hood, {}, true, {}, true}, {{68, 74}, {84, 72}});
  p.setPen(ink.Pen(1.2, kWood));
  p.drawLine(QPointF(84, 66), QPointF(86, 88));
}

void Nine(QPainter& p, const Ink& ink) {
  Sky(p, {250, 222, 160});
  // The long shelf draped in blue, nine cups along its curve.
  QPainterPath shelf;
  shelf.moveTo(2, 50);
  shelf.quadTo(50, 26, 98, 50);
  shelf.lineTo(98, 62);
  shelf.quadTo(50, 38, 2, 62);
  shelf.closeSubpath();
  p.setPen(ink.Pen(0.7));
  p.setBrush(kRobeBlue);
  p.drawPath(shelf);
  for (int i = 0; i < 9; ++i) {
    // t runs 0 to 1, so x spans 8 to 92; the lift 44 t (1 - t) peaks at t = 0.5, giving y 42 at
    // the ends and 31 in the middle, above the shelf's top curve, which is at 50 at the ends and
    // 38 midway.
    const double t = i / 8.0, x = 8 + 84 * t;
    Sign(p, kCup, {x, 40 - 22 * t * (1 - t) * 2 + 2}, 10);
  }
  Ground(p, ink, 88, QColor(200, 170, 120), 0);
  Bench(p, ink, {50, 88}, 40, kWood.lighter(120));
  Seated(p, ink, {50, 84}, 48, {kRobeYellow, Hat::Cap, kRed, false}, {{56, 72}, {44, 72}});
}

void Ten(QPainter& p, const Ink& ink) {
  Sky(p, {130, 190, 240});
  Rainbow(p, ink, {50, 58}, 46);
  // Angles run -81 to 81 in steps of 18, placing ten cups symmetrically about angle 0 on a radius
  // of 40 from the rainbow's own centre.
  for (int i = 0; i < 10; ++i) Sign(p, kCup, Polar({50, 58}, 40, -81 + 18 * i), 8);
  Ground(p, ink, 70, kGrass);
  House(p, ink, {86, 74}, 12, kRed);
  River(p, ink, {{60, 76}, {70, 86}, {56, 96}, {66, 112}}, 5);
  Tree(p, ink, {10, 76}, 20, kRobeGreen);
  Standing(p, ink, {28, 106}, 40, {kRobeRed, Hat::None, {}, false}, {{18, 72}, {34, 92}});
  Standing(p, ink, {40, 106}, 38, {kRobeBlue, Hat::None, {}, true, {200, 150, 60}}, {{32, 92}, {50, 72}});
  Standing(p, ink, {76, 108}, 24, {kRobeYellow, Hat::None, {}, false}, {{70, 96}, {82, 94}});
  Standing(p, ink, {88, 108}, 22, {kRobeWhite, Hat::None, {}, true}, {{82, 94}, {94, 96}});
}

void Page(QPainter& p, const Ink& ink) {
  Sky(p, {176, 214, 240});
  Sea(p, ink, 68);
  Ground(p, ink, 92, kSand, 1);
  Standing(p, ink, {46, 104}, 66, {kRobeBlue.lighter(130), Hat::Cap, kRobeBlue, false}, {{36, 80}, {64, 44}});
  Sign(p, kCup, {64, 38}, 14);
  Fish(p, ink, {62, 28}, 10, palette::kOrange);
}

void Knight(QPainter& p, const Ink& ink) {
  Sky(p, {178, 210, 236});
  Hill(p, ink, {20, 40}, 40, kFarHills);
  Hill(p, ink, {84, 36}, 36, kFarHills);
  Ground(p, ink, 54, kGrass);
  River(p, ink, {{30, 54}, {60, 70}, {30, 92}, {70, 112}}, 5);
  const QPointF hand(78, 52);
  // The same hand point feeds Riding and the cup, which is lifted 6 and shifted 2, so moving the
  // hand moves both.
  Riding(p, ink, {46, 104}, 62, palette::kWhite, Gait::Walk, {kArmour, Hat::Helmet, palette::kWhite, false}, hand);
  Sign(p, kCup, hand + QPointF(2, -6), 12);
}

void Queen(QPainter& p, const Ink& ink) {
  Sky(p, {190, 214, 236});
  Sea(p, ink, 70);
  Ground(p, ink, 90, kSand, 1);
  p.setPen(ink.Pen(0.5));
  p.setBrush(kStone);
  for (QPointF s : {QPointF(14, 100), QPointF(24, 104), QPointF(80, 102), QPointF(90, 98)}) p.drawEllipse(s, 3, 2);
  Throne(p, ink, {50, 80}, 64, kStone.lighter(115));
  Seated(p, ink, {50, 80}, 56, {QColor(100, 170, 210), Hat::Crown}, {{42, 66}, {58, 66}});
  Sign(p, kCup, {50, 62}, 14);
  p.setPen(ink.Pen(0.6));
  p.setBrush(palette::kGold);
  // The lid's rectangle spans x 44 to 56, centred on the cup at x 50, and its upper half sits just
  // above the cup's anchor at y 62.
  p.drawChord(QRectF(44, 52, 12, 8), 0, 180 * 16);  // the lid
}

void King(QPainter& p, const Ink& ink) {
  Sky(p, {150, 180, 220});
  Sea(p, ink, 66);
  Ship(p, ink, {16, 70}, 16);
  Fish(p, ink, {88, 64}, 12, palette::kOrange);
  Throne(p, ink, {50, 78}, 62, kStone);
  Seated(p, ink, {50, 78}, 56, {kRobeBlue, Hat::Crown}, {{36, 66}, {64, 64}});
  Sign(p, kCup, {36, 60}, 13);
  // The sceptre runs from y 70 up to 50 through the hand point (64, 64), with its gold knob
  // centred at y 49.
  p.setPen(ink.Pen(1.6, palette::kDeepGold));
  p.drawLine(QPointF(64, 70), QPointF(64, 50));
  p.setBrush(palette::kGold);
  p.setPen(ink.Pen(0.5));
  p.drawEllipse(QPointF(64, 49), 2.2, 2.2);
}

}  // namespace

// Order must stay ace to king: DrawMinorScene indexes this array with rank - 1, so rank 11 reaches
// entry 10, Page.
const SuitScenes kCupsScenes = {Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Page, Knight, Queen, King};

}  // namespace card_art::emblem
