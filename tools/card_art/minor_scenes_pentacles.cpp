// The scenes of the suit of pentacles: earth, work and what it earns.

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "minor_scene_list.h"

namespace card_art::emblem {
namespace {

// Every Sign and Signs call below passes kCoin; kHedge and kSnow are used only by Ace's hedge and
// Five's ground.
constexpr Suit kCoin = Suit::Pentacles;
const QColor kHedge{50, 110, 50};
const QColor kSnow{236, 240, 250};

void Ace(QPainter& p, const Ink& ink) {
  Sky(p, {200, 220, 236});
  Mountains(p, ink, 70, {{62, 52}, {84, 56}}, QColor(110, 130, 190), false);
  Ground(p, ink, 68, kGrass, 0);
  // The hedge with its arch and the path running through.
  p.setPen(ink.Pen(0.6));
  p.setBrush(kHedge);
  QPainterPath hedge;
  hedge.addRect(QRectF(-5, 70, 110, 14));
  QPainterPath arch;
  arch.addRoundedRect(QRectF(66, 70, 14, 16), 7, 7);
  // Subtracting the rounded arch cuts a doorway; the arch rectangle runs to y 86, past the hedge's
  // bottom at 84, so the gap opens all the way down instead of leaving a sliver.
  p.drawPath(hedge.subtracted(arch));
  p.setBrush(kSand);
  QPainterPath path;
  // The path begins at x 68 to 78, inside the arch's 66 to 80 opening, and widens to 54 to 92 at y
  // 112.
  path.moveTo(68, 84);
  path.lineTo(78, 84);
  path.lineTo(92, 112);
  path.lineTo(54, 112);
  path.closeSubpath();
  p.drawPath(path);
  for (QPointF l : {QPointF(10, 94), QPointF(24, 102), QPointF(38, 92), QPointF(14, 106), QPointF(40, 106)})
    Flower(p, ink, l, 3, palette::kWhite);
  HandFromCloud(p, ink, {44, 44}, -1);
  Sign(p, kCoin, {48, 30}, 30);
}

void Two(QPainter& p, const Ink& ink) {
  Sky(p, {170, 200, 230});
  Waves(p, ink, 50, kWater.darker(110));
  Ship(p, ink, {20, 50}, 16);
  Ship(p, ink, {84, 46}, 14);
  Ground(p, ink, 96, kSand, 1);
  Body juggler{kRobeRed, Hat::None, {}, false};
  juggler.hop = true;
  Standing(p, ink, {48, 104}, 56, juggler, {{30, 76}, {70, 76}});
  // The tall hat.
  p.setPen(ink.Pen(0.6));
  p.setBrush(kRobeBlack);
  p.drawRect(QRectF(45, 40, 10, 12));
  p.drawRect(QRectF(42, 51, 16, 2.5));
  // The infinity loop is stroked only, with no brush, and the two coins are set at x 28 and 72, 22
  // either side of its centre at x 50.
  QPainterPath loop = InfinityPath({50, 76}, 24, 9);
  p.setBrush(Qt::NoBrush);
  p.setPen(ink.Pen(1.4, kRobeGreen));
  p.drawPath(loop);
  Signs(p, kCoin, {{28, 76}, {72, 76}}, 15);
}

void Three(QPainter& p, const Ink& ink) {
  Sky(p, {120, 110, 110});
  // The doorway's arch with the three pentacles set in a triangle.
  p.setPen(ink.Pen(0.7));
  p.setBrush(kStone);
  QPainterPath arch;
  arch.addRect(QRectF(10, 20, 80, 95));
  QPainterPath door;
  door.addRoundedRect(QRectF(26, 40, 48, 80), 24, 24);
  // The door's rectangle reaches y 120, below the arch's bottom at 115, so the opening is open at
  // the foot; its 24 radius on a 48-wide box makes the top a full semicircle.
  p.drawPath(arch.subtracted(door));
  Signs(p, kCoin, {{50, 28}, {38, 44}, {62, 44}}, 12);
  p.setBrush(kWood);
  p.drawRect(QRectF(64, 78, 30, 4));
  Standing(p, ink, {80, 78}, 40, {kRobeBrown.lighter(120), Hat::None, {}, false}, {{72, 60}, {66, 50}});
  Standing(p, ink, {18, 108}, 44, {kRobeBrown, Hat::Hood, {}, true}, {{26, 88}, {12, 94}});
  Standing(p, ink, {40, 108}, 44, {kRobePurple, Hat::Hood, {}, true}, {{32, 88}, {48, 94}});
  p.setPen(ink.Pen(0.5));
  p.setBrush(palette::kWhite);
  p.drawRect(QRectF(24, 80, 10, 10));  // the plans
}

void Four(QPainter& p, const Ink& ink) {
  Sky(p, {170, 190, 220});
  for (double x : {8.0, 24.0, 76.0, 92.0}) {
    p.setPen(ink.Pen(0.5));
    p.setBrush(kStone.lighter(110));
    // The stagger (x mod 3) * 4 sets the tops: x 8 gives 48, x 24 gives 40, x 76 gives 44 and x 92
    // gives 48.
    p.drawRect(QRectF(x - 6, 40 + (int(x) % 3) * 4, 12, 40));
  }
  Ground(p, ink, 78, QColor(170, 160, 130), 0);
  p.setPen(ink.Pen(0.7));
  p.setBrush(kStone);
  p.drawRect(QRectF(32, 80, 36, 18));  // the block
  Seated(p, ink, {50, 80}, 52, {kRobeRed, Hat::Crown}, {{44, 68}, {56, 68}});
  Sign(p, kCoin, {50, 66}, 14);
  Sign(p, kCoin, {50, 42}, 10);
  Signs(p, kCoin, {{38, 104}, {62, 104}}, 10);
}

void Five(QPainter& p, const Ink& ink) {
  Sky(p, {36, 40, 70});
  // The lit window of the church, five pentacles in its panes.
  p.setPen(ink.Pen(0.7));
  p.setBrush(kStone.darker(150));
  p.drawRect(QRectF(50, -5, 55, 70));
  p.setBrush(QColor(250, 210, 90));
  p.drawRoundedRect(QRectF(60, 4, 34, 48), 16, 16);
  Signs(p, kCoin, {{70, 16}, {84, 16}, {77, 28}, {70, 40}, {84, 40}}, 10);
  Ground(p, ink, 88, kSnow, 1);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kWhite);
  // Snowflakes come from fixed multiplier steps, not a random source, so every render places them
  // alike: i = 1 lands at (37, 23), i = 3 at (11, 69).
  for (int i = 0; i < 26; ++i) p.drawEllipse(QPointF((i * 37) % 100, (i * 23) % 86), 0.9, 0.9);
  Standing(p, ink, {24, 104}, 48, {kRobeGrey, Hat::Bandage, {}, false}, {{14, 84}, {34, 84}});
  p.setPen(ink.Pen(1.2, kWood));
  // The two crutches start at the figure's hand points (14, 84) and (34, 84) and splay out to the
  // ground at y 104.
  p.drawLine(QPointF(14, 84), QPointF(12, 104));
  p.drawLine(QPointF(34, 84), QPointF(36, 104));
  Standing(p, ink, {60, 104}, 46, {kRobeBrown, Hat::Hood, {}, true}, {{54, 82}, {66, 82}});
}

void Six(QPainter& p, const Ink& ink) {
  Sky(p, {210, 216, 230});
  Ground(p, ink, 84, kGrass);
  // Six coins: five in an arch from x 14 to 86 peaking at y 8, and one below its middle at (50,
  // 24).
  Signs(p, kCoin, {{14, 14}, {32, 10}, {50, 8}, {68, 10}, {86, 14}, {50, 24}}, 10);
  Standing(p, ink, {60, 104}, 58, {kRobeRed, Hat::Cap, kRobePurple, true}, {{70, 56}, {48, 76}});
  Scales(p, ink, {72, 54}, 18);
  Kneeling(p, ink, {32, 104}, 40, {kRobeBrown, Hat::None}, {{40, 84}, {30, 90}});
  Kneeling(p, ink, {12, 104}, 38, {kRobeGrey, Hat::Hood}, {{18, 92}, {8, 92}});
  // This small coin sits exactly midway between the standing figure's lower hand (48, 76) and the
  // first kneeling figure's raised hand (40, 84).
  Sign(p, kCoin, {44, 80}, 6);
}

void Seven(QPainter& p, const Ink& ink) {
  Sky(p, {176, 210, 236});
  Ground(p, ink, 74, kGrass);
  // The bush with six pentacles hanging like fruit.
  p.setPen(ink.Pen(0.7));
  p.setBrush(kRobeGreen);
  QPainterPath bush;
  bush.addEllipse(QPointF(30, 62), 26, 22);
  bush.addEllipse(QPointF(20, 82), 16, 14);
  bush.addEllipse(QPointF(42, 80), 16, 14);
  // simplified() merges the three overlapping ellipses into one outline, so the inner arcs are
  // neither stroked nor cut out by the path's odd-even fill.
  p.drawPath(bush.simplified());
  Signs(p, kCoin, {{18, 52}, {34, 46}, {44, 60}, {16, 70}, {30, 70}, {42, 82}}, 10);
  Sign(p, kCoin, {62, 104}, 10);
  Standing(p, ink, {76, 104}, 58, {kRobeBlue, Hat::None, {}, false}, {{68, 70}, {84, 70}});
  p.setPen(ink.Pen(1.4, kWood));
  p.drawLine(QPointF(70, 106), QPointF(86, 56));  // the hoe
  p.drawLine(QPointF(86, 56), QPointF(80, 52));
}

void Eight(QPainter& p, const Ink& ink) {
  Sky(p, {180, 206, 230});
  Ground(p, ink, 70, kGrass);
  House(p, ink, {88, 70}, 10, kRed);
  House(p, ink, {76, 70}, 8, kRed);
  // The post with six finished pieces.
  p.setPen(ink.Pen(0.7));
  p.setBrush(kWood);
  p.drawRect(QRectF(14, 14, 5, 94));
  // x 16.5 centres the coins on the post, whose rectangle spans 14 to 19; six of them run from y
  // 20 to 80 in steps of 12, and (64, 84) and (32, 104) make eight.
  Signs(p, kCoin, {{16.5, 20}, {16.5, 32}, {16.5, 44}, {16.5, 56}, {16.5, 68}, {16.5, 80}}, 11);
  Bench(p, ink, {56, 86}, 42, kWood.lighter(120));
  Seated(p, ink, {52, 84}, 48, {kRobeBrown, Hat::None, {}, false}, {{60, 80}, {70, 76}});
  Sign(p, kCoin, {64, 84}, 9);
  Sign(p, kCoin, {32, 104}, 10);
}

void Nine(QPainter& p, const Ink& ink) {
  Sky(p, {190, 220, 236});
  House(p, ink, {80, 60}, 26, QColor(160, 60, 50));
  Ground(p, ink, 62, kGrass);
  for (double x : {14.0, 86.0}) {
    p.setPen(ink.Pen(0.6));
    p.setBrush(kRobeGreen);
    // The brush is set on each pass; each hedge spans x - 10 to x + 10, so 4 to 24 and 76 to 96,
    // and the eight coins fall inside those bands.
    p.drawRoundedRect(QRectF(x - 10, 56, 20, 44), 6, 6);
  }
  Signs(p, kCoin, {{10, 62}, {18, 72}, {10, 82}, {18, 96}, {82, 62}, {90, 72}, {82, 82}, {90, 94}}, 9);
  // Her right hand on the coins, the hooded falcon on her gloved left.
  Standing(p, ink, {50, 106}, 60, {kRobeYellow, Hat::None, {}, true, {200, 150, 60}}, {{38, 86}, {64, 70}});
  // With the eight in the hedges, this coin at (34, 88), near the hand point (38, 86), makes nine.
  Sign(p, kCoin, {34, 88}, 9);
  p.setPen(ink.Pen(0.5));
  p.setBrush(kRobeBrown);
  // The falcon's body and head sit just above the second hand point (64, 70).
  p.drawEllipse(QPointF(64, 64), 3.5, 5);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(64, 58), 2.2, 2.2);
  p.setBrush(QColor(190, 160, 110));
  p.drawEllipse(QPointF(70, 106), 2.6, 2.2);  // the snail
  for (QPointF g : {QPointF(8, 58), QPointF(20, 100), QPointF(92, 62)}) {
    p.setBrush(kRobePurple);
    p.drawEllipse(g, 2, 2);
  }
}

void Ten(QPainter& p, const Ink& ink) {
  Sky(p, {200, 200, 190});
  p.setPen(ink.Pen(0.7));
  p.setBrush(kStone);
  QPainterPath wall;
  wall.addRect(QRectF(40, 20, 66, 96));
  QPainterPath arch;
  arch.addRoundedRect(QRectF(54, 44, 34, 80), 16, 16);
  // The arch's rectangle runs to y 124, past the wall's bottom at 116, so the opening is cut
  // through; the three figures are drawn after the wall so they show inside it.
  p.drawPath(wall.subtracted(arch));
  Standing(p, ink, {64, 96}, 34, {kRobeRed, Hat::None, {}, false}, {{60, 84}, {70, 82}});
  Standing(p, ink, {78, 96}, 32, {kRobeBlue, Hat::None, {}, true}, {{72, 82}, {84, 84}});
  Standing(p, ink, {86, 98}, 16, {kRobeYellow, Hat::None, {}, false}, {{82, 92}, {90, 92}});
  Ground(p, ink, 100, QColor(190, 170, 130), 0);
  Throne(p, ink, {22, 84}, 46, kWood);
  Seated(p, ink, {22, 84}, 46, {kRobePurple, Hat::None, {}, true, palette::kWhite}, {{34, 90}, {14, 76}});
  Animal(p, ink, Beast::Dog, {42, 108}, 14, palette::kWhite, true);
  Animal(p, ink, Beast::Dog, {8, 110}, 12, palette::kWhite);
  // Ten pentacles in the pattern of the tree: 1, 2, 1, 2, 1, 2, 1.
  Signs(p, kCoin, {{22, 8}, {12, 18}, {32, 18}, {22, 28}, {12, 38}, {32, 38}, {22, 48}, {12, 58}, {32, 58}, {22, 68}},
        8);
}

void Page(QPainter& p, const Ink& ink) {
  Sky(p, {176, 214, 240});
  Hill(p, ink, {80, 54}, 34, QColor(100, 130, 200));
  Ground(p, ink, 66, kGrass);
  p.setPen(ink.Pen(0.6, kWood));
  for (double y : {72.0, 76.0, 80.0}) p.drawLine(QPointF(4, y), QPointF(40, y - 2));  // the ploughed field
  Tree(p, ink, {88, 74}, 20, kRobeGreen);
  for (QPointF f : {QPointF(14, 100), QPointF(80, 96), QPointF(88, 106), QPointF(24, 90)})
    Flower(p, ink, f, 2.4, palette::kPanelYellow);
  Standing(p, ink, {48, 106}, 62, {kRobeGreen, Hat::Cap, kRed, false}, {{44, 50}, {60, 50}});
  Sign(p, kCoin, {52, 44}, 15);
}

void Knight(QPainter& p, const Ink& ink) {
  Sky(p, {190, 214, 230});
  Ground(p, ink, 70, QColor(150, 110, 70), 1);
  p.setPen(ink.Pen(0.6, QColor(110, 80, 50)));
  for (double y : {76.0, 84.0, 94.0, 106.0}) p.drawLine(QPointF(-5, y), QPointF(105, y - 3));
  const QPointF hand(66, 56);
  Riding(p, ink, {44, 104}, 64, kRobeBlack, Gait::Still, {kArmour, Hat::Helmet, kRobeGreen, false}, hand);
  Sign(p, kCoin, hand + QPointF(2, -6), 13);
}

void Queen(QPainter& p, const Ink& ink) {
  Sky(p, {190, 220, 200});
  // The arch of roses over the throne.
  p.setPen(ink.Pen(2.2, kRobeGreen));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(8, 4, 84, 60), 0, 180 * 16);
  // t takes six values, -0.9 to 0.9 in steps of 0.36; each rose lies on the same ellipse as the
  // arc (centre (50, 34), radii 42 by 30), e.g. t = 0.18 gives about (61.7, 5.2).
  for (double t = -0.9; t < 1.0; t += 0.36)
    Flower(p, ink, {50 + 42 * std::sin(t * 1.57), 34 - 30 * std::cos(t * 1.57)}, 2.6, kRed);
  Ground(p, ink, 78, kGrass);
  for (QPointF f : {QPointF(10, 96), QPointF(20, 104), QPointF(30, 94), QPointF(70, 96), QPointF(90, 92)})
    Flower(p, ink, f, 2.4, f.x() < 50 ? palette::kWhite : palette::kPanelYellow);
  Throne(p, ink, {50, 80}, 60, kStone);
  Seated(p, ink, {50, 80}, 54, {kRobeRed.darker(110), Hat::Crown}, {{44, 80}, {56, 80}});
  Sign(p, kCoin, {50, 78}, 13);
  Animal(p, ink, Beast::Rabbit, {84, 106}, 12, QColor(170, 140, 110));
}

void King(QPainter& p, const Ink& ink) {
  Sky(p, {200, 210, 190});
  Castle(p, ink, {78, 56}, 24, kStone);
  Ground(p, ink, 58, kGrass);
  Throne(p, ink, {46, 78}, 62, kStone.darker(110));
  // Bulls' heads on the throne's shoulders.
  p.setPen(ink.Pen(0.5));
  p.setBrush(kRobeBrown);
  for (double x : {30.0, 62.0}) {
    p.drawEllipse(QPointF(x, 42), 4, 4);
    p.drawLine(QPointF(x - 4, 39), QPointF(x - 7, 35));
    p.drawLine(QPointF(x + 4, 39), QPointF(x + 7, 35));
  }
  p.setPen(ink.Pen(0.7));
  p.setBrush(kStone);
  p.drawRect(QRectF(52, 104, 14, 8));
  Seated(p, ink, {46, 78}, 56, {QColor(60, 40, 80), Hat::Crown}, {{56, 82}, {34, 66}});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 150, 60));
  for (QPointF g : {QPointF(40, 74), QPointF(48, 90), QPointF(40, 98), QPointF(52, 70)}) p.drawEllipse(g, 1.6, 1.6);
  Sign(p, kCoin, {58, 82}, 12);
  p.setPen(ink.Pen(1.6, palette::kDeepGold));
  // The sceptre line from y 72 to 52 passes through the second hand point (34, 66).
  p.drawLine(QPointF(34, 72), QPointF(34, 52));
}

}  // namespace

// Same order as the other tables, ace to king, read by rank - 1.
const SuitScenes kPentaclesScenes = {Ace,   Two,  Three, Four, Five,   Six,   Seven,
                                     Eight, Nine, Ten,   Page, Knight, Queen, King};

}  // namespace card_art::emblem
