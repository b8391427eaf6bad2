/*
 * Draws human figures, horses and small animals for the card scenes from one set of proportions.
 * BuildFor turns a crown point and a height into head, shoulder and radius values; Standing,
 * Seated and Kneeling differ only in where they put the crown relative to their anchor and in how
 * they dress the legs. Each then paints legs, garment, head and arms in that order, so the arms
 * lie over the robe. Horse and Animal draw in a unit frame scaled by size, with a local Ink whose
 * pen scale is divided by size. SaddleOf maps a point through the same frame as Horse, so the
 * rider in Riding stays seated whatever the gait or facing.
 */
#include "scene_figures.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace card_art::emblem {
namespace {

// The one colour for every leg, the rider's leg and the kneeling figure's foot.
const QColor kHose{70, 60, 70};

// The proportions every figure shares: the head is a tenth of the height.
struct Build {
  double r;          // head radius
  QPointF head;      // centre of the head
  double shoulderY;  // line of the shoulders
  double shoulderHalf;
};

// The head radius is a tenth of the height, the head centre one radius below the crown, and the
// shoulders 2.3 radii below it; h 60 at crown (50, 40) gives r 6, head (50, 46), shoulderY 53.8,
// shoulderHalf 8.4.
Build BuildFor(QPointF crown, double h) {
  const double r = h * 0.1;
  return {r, crown + QPointF(0, r), crown.y() + 2.3 * r, 1.4 * r};
}

// Draws the line twice, first in ink 1.6 pixels wider and then in the colour on top, leaving a
// thin dark rim on each side; round caps let segments that meet at a point look joined.
void Outlined(QPainter& p, const Ink& ink, QPointF a, QPointF b, double width, const QColor& colour) {
  QPen outer(palette::kInk, width + 1.6 * ink.unitsPerPixel);
  outer.setCapStyle(Qt::RoundCap);
  p.setPen(outer);
  p.drawLine(a, b);
  QPen inner(colour, width);
  inner.setCapStyle(Qt::RoundCap);
  p.setPen(inner);
  p.drawLine(a, b);
}

// c is the head centre and r its radius; negative y offsets place each hat above the head because
// y grows downward. Pen and brush are left set for whatever draws next.
void HatOn(QPainter& p, const Ink& ink, const Body& body, QPointF c, double r) {
  p.setPen(ink.Pen(0.6));
  switch (body.hat) {
    case Hat::None:
      break;
    case Hat::Crown: {
      QPainterPath crown;
      crown.moveTo(c + QPointF(-r, -0.5 * r));
      crown.lineTo(c + QPointF(-r, -1.6 * r));
      crown.lineTo(c + QPointF(-0.5 * r, -1.1 * r));
      crown.lineTo(c + QPointF(0, -1.8 * r));
      crown.lineTo(c + QPointF(0.5 * r, -1.1 * r));
      crown.lineTo(c + QPointF(r, -1.6 * r));
      crown.lineTo(c + QPointF(r, -0.5 * r));
      crown.closeSubpath();
      p.setBrush(body.hatColour);
      p.drawPath(crown);
      break;
    }
    case Hat::Cap:
      p.setBrush(body.hatColour);
      // Keeps the upper half of a box 2.6r wide starting 1.2r left of centre, so the cap sits 0.1r
      // right of the head's middle.
      p.drawChord(QRectF(c.x() - 1.2 * r, c.y() - 1.5 * r, 2.6 * r, 2.2 * r), 0, 180 * 16);
      break;
    case Hat::Wreath:
      p.setPen(ink.Pen(1.4, QColor(60, 150, 50)));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(c.x() - r, c.y() - 1.15 * r, 2 * r, 1.2 * r), 0, 180 * 16);
      break;
    case Hat::Helmet:
      p.setBrush(kSilver);
      // Starting at -10 degrees and spanning 200 takes the chord slightly below the horizontal on
      // both sides.
      p.drawChord(QRectF(c.x() - 1.1 * r, c.y() - 1.2 * r, 2.2 * r, 2.2 * r), -10 * 16, 200 * 16);
      p.setBrush(body.hatColour);
      p.drawEllipse(c + QPointF(0, -1.3 * r), 0.35 * r, 0.5 * r);
      break;
    case Hat::Hood:
      break;  // drawn behind the head
    case Hat::Bandage:
    case Hat::Blindfold: {
      // Both bands are 0.56r tall and span the head: the bandage is raised to the forehead and the
      // blindfold crosses the eyes.
      const double y = body.hat == Hat::Bandage ? -0.55 * r : -0.05 * r;
      p.setPen(Qt::NoPen);
      p.setBrush(palette::kWhite);
      p.drawRect(QRectF(c.x() - r, c.y() + y - 0.28 * r, 2 * r, 0.56 * r));
      break;
    }
  }
}

// The hood is painted behind the face, the hair as a chord over the top from 20 to 160 degrees,
// and the eyes only with fine ink, and the hat last, so it covers them all. Seen from behind, the
// whole disc takes the hair colour and no eyes or hair chord are drawn.
void Head(QPainter& p, const Ink& ink, const Body& body, QPointF c, double r) {
  if (body.hat == Hat::Hood) {
    p.setPen(ink.Pen(0.7));
    p.setBrush(body.robe.darker(110));
    p.drawEllipse(c + QPointF(0, -0.15 * r), 1.35 * r, 1.3 * r);
  }
  p.setPen(ink.Pen(0.7));
  p.setBrush(body.fromBehind ? body.hair : kSkin);
  p.drawEllipse(c, r, r);
  if (!body.fromBehind && body.hat != Hat::Hood && body.hat != Hat::Helmet) {
    p.setPen(Qt::NoPen);
    p.setBrush(body.hair);
    p.drawChord(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 20 * 16, 140 * 16);
  }
  if (ink.fine && !body.fromBehind && body.hat != Hat::Blindfold) {
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kInk);
    p.drawEllipse(c + QPointF(-0.38 * r, 0.05 * r), 0.13 * r, 0.13 * r);
    p.drawEllipse(c + QPointF(0.38 * r, 0.05 * r), 0.13 * r, 0.13 * r);
  }
  HatOn(p, ink, body, c, r);
}

void Arms(QPainter& p, const Ink& ink, const Body& body, const Build& b, Hands hands) {
  // Shoulders sit 1.15 radii either side of the head and 0.3 radii below the shoulder line; the
  // sleeve runs straight to whatever point is given, so callers decide the pose.
  const double y = b.shoulderY + 0.3 * b.r;
  const QPointF leftShoulder(b.head.x() - 1.15 * b.r, y), rightShoulder(b.head.x() + 1.15 * b.r, y);
  Outlined(p, ink, leftShoulder, hands.left, 0.8 * b.r, body.robe);
  Outlined(p, ink, rightShoulder, hands.right, 0.8 * b.r, body.robe);
  p.setPen(ink.Pen(0.5));
  p.setBrush(kSkin);
  p.drawEllipse(hands.left, 0.42 * b.r, 0.42 * b.r);
  p.drawEllipse(hands.right, 0.42 * b.r, 0.42 * b.r);
}

// The garment from the shoulders down to hemY, hemHalf wide on either side at the hem.
void Garment(QPainter& p, const Ink& ink, const Body& body, const Build& b, double hemY, double hemHalf) {
  const double x = b.head.x(), s = b.shoulderHalf;
  // Both cubic sides have their control points at the waist, halfway down, so the outline curves
  // from shoulder width out to the hem width.
  const double waist = (b.shoulderY + hemY) / 2;
  QPainterPath robe;
  robe.moveTo(x - s, b.shoulderY);
  robe.lineTo(x + s, b.shoulderY);
  robe.cubicTo(x + s, waist, x + hemHalf, waist, x + hemHalf, hemY);
  robe.lineTo(x - hemHalf, hemY);
  robe.cubicTo(x - hemHalf, waist, x - s, waist, x - s, b.shoulderY);
  p.setPen(ink.Pen(0.7));
  p.setBrush(body.robe);
  p.drawPath(robe);
}

// Each leg spreads slightly, from 0.6r off centre at the top to 0.75r at the foot.
void Legs(QPainter& p, const Ink& ink, double x, double from, double to, double r) {
  Outlined(p, ink, {x - 0.6 * r, from}, {x - 0.75 * r, to}, 0.75 * r, kHose);
  Outlined(p, ink, {x + 0.6 * r, from}, {x + 0.75 * r, to}, 0.75 * r, kHose);
}

}  // namespace

// The crown is h above the feet. A gown runs to the feet; otherwise the tunic stops at the knee,
// 0.28h above the feet, and the legs start one radius higher so the tunic covers their tops. With
// h 40 at feet y 100, r is 4, the knee 88.8 and the legs start at 84.8. A hop keeps one leg
// straight and bends the other up to 0.2h above the ground.
void Standing(QPainter& p, const Ink& ink, QPointF feet, double h, const Body& body, Hands hands) {
  const Build b = BuildFor(feet - QPointF(0, h), h);
  if (body.gown) {
    Garment(p, ink, body, b, feet.y(), 2.3 * b.r);
  } else {
    const double knee = feet.y() - 0.28 * h;
    if (body.hop) {
      const QPointF hip(feet.x() + 0.6 * b.r, knee - b.r), raised(feet.x() + 2.2 * b.r, feet.y() - 0.2 * h);
      Outlined(p, ink, {feet.x() - 0.6 * b.r, knee - b.r}, {feet.x() - 0.6 * b.r, feet.y()}, 0.75 * b.r, kHose);
      Outlined(p, ink, hip, raised, 0.75 * b.r, kHose);
      Outlined(p, ink, raised, raised + QPointF(-0.4 * b.r, 0.14 * h), 0.75 * b.r, kHose);
    } else {
      Legs(p, ink, feet.x(), knee - b.r, feet.y(), b.r);
    }
    Garment(p, ink, body, b, knee, 1.9 * b.r);
  }
  Head(p, ink, body, b.head, b.r);
  Arms(p, ink, body, b, hands);
}

void Seated(QPainter& p, const Ink& ink, QPointF seat, double h, const Body& body, Hands hands) {
  // The crown is 0.55h above the seat and the feet 0.28h below it. Without a gown the garment
  // stops 0.06h below the seat and the legs show; with one it reaches the feet.
  const Build b = BuildFor(seat - QPointF(0, 0.55 * h), h);
  const double feet = seat.y() + 0.28 * h;
  if (!body.gown) Legs(p, ink, seat.x(), seat.y(), feet, b.r * 1.2);
  Garment(p, ink, body, b, body.gown ? feet : seat.y() + 0.06 * h, 2.5 * b.r);
  // The knees, a fold across the lap.
  p.setPen(ink.Pen(0.5, body.robe.darker(140)));
  p.drawLine(QPointF(seat.x() - 2.1 * b.r, seat.y() + 0.04 * h), QPointF(seat.x() + 2.1 * b.r, seat.y() + 0.04 * h));
  Head(p, ink, body, b.head, b.r);
  Arms(p, ink, body, b, hands);
}

void Kneeling(QPainter& p, const Ink& ink, QPointF knees, double h, const Body& body, Hands hands) {
  // The crown is 0.74h above the knees; the foot is painted first so the garment then covers part
  // of it.
  const Build b = BuildFor(knees - QPointF(0, 0.74 * h), h);
  // The foot tucked behind, showing past the hem.
  p.setPen(ink.Pen(0.6));
  p.setBrush(kHose);
  p.drawEllipse(knees + QPointF(2.2 * b.r, -0.3 * b.r), 1.1 * b.r, 0.5 * b.r);
  Garment(p, ink, body, b, knees.y(), 2.3 * b.r);
  Head(p, ink, body, b.head, b.r);
  Arms(p, ink, body, b, hands);
}

// In the rotated frame the feet are at (0, h - r), so BuildFor puts the crown at (0, -r) and the
// head centre at the origin, exactly on head. Qt's rotate(90) maps (x, y) to (-y, x), so leftward
// lays the feet to the left.
void Lying(QPainter& p, const Ink& ink, QPointF head, double h, const Body& body, bool leftward) {
  const double r = h * 0.1;
  p.save();
  p.translate(head);
  p.rotate(leftward ? 90 : -90);
  Standing(p, ink, {0, h - r}, h, body, {{-1.5 * r, 0.42 * h}, {1.5 * r, 0.42 * h}});
  p.restore();
}

namespace {

// The horse's own frame: ground under the middle of its hooves at the origin, facing +x, length 1.
QTransform HorseFrame(QPointF ground, double size, Gait gait, bool leftward) {
  // QTransform steps act on points in reverse order, so the rearing step turns the horse -28
  // degrees about its local point (-0.2, 0), the hind hooves, lifting the front. A negative x
  // scale mirrors the horse to face left.
  QTransform t;
  t.translate(ground.x(), ground.y());
  t.scale(leftward ? -size : size, size);
  if (gait == Gait::Rearing) {
    t.translate(-0.2, 0);
    t.rotate(-28);
    t.translate(0.2, 0);
  } else if (gait == Gait::Gallop) {
    t.translate(0, -0.05);
  }
  return t;
}

}  // namespace

QPointF SaddleOf(QPointF ground, double size, Gait gait, bool leftward) {
  // The fixed local saddle point goes through the same frame as the horse; for a walk at ground
  // (46, 104) with size 64 it lands at (43.44, 63.04).
  return HorseFrame(ground, size, gait, leftward).map(QPointF(-0.04, -0.64));
}

void Horse(QPainter& p, const Ink& ink, QPointF ground, double size, const QColor& coat, Gait gait, bool leftward) {
  p.save();
  p.setTransform(HorseFrame(ground, size, gait, leftward), true);
  // The painter is scaled by size here, so units per pixel are divided by it to keep outline
  // widths in pixels the same as outside.
  const Ink local{ink.unitsPerPixel / size, ink.fine};
  const double leg = 0.06;
  // Legs: hip or shoulder, then hoof, for the far pair and the near pair.
  struct Leg {
    QPointF top, knee, hoof;
  };
  // Negative x is the rear. Legs 0 and 2 are the far hind and fore legs, drawn darker before the
  // body; 1 and 3 are the near pair, drawn after it in the coat colour.
  Leg legs[4] = {{{-0.2, -0.4}, {-0.22, -0.2}, {-0.2, 0}},
                 {{-0.14, -0.4}, {-0.13, -0.2}, {-0.14, 0}},
                 {{0.14, -0.4}, {0.15, -0.2}, {0.14, 0}},
                 {{0.2, -0.4}, {0.21, -0.2}, {0.2, 0}}};
  if (gait == Gait::Walk) {
    // A walk lifts only the near foreleg.
    legs[3].knee = {0.27, -0.22};
    legs[3].hoof = {0.24, -0.08};
  } else if (gait == Gait::Gallop) {
    legs[0] = {{-0.2, -0.4}, {-0.32, -0.24}, {-0.42, -0.12}};
    legs[1] = {{-0.14, -0.4}, {-0.26, -0.22}, {-0.34, -0.08}};
    legs[2] = {{0.14, -0.4}, {0.3, -0.3}, {0.42, -0.22}};
    legs[3] = {{0.2, -0.4}, {0.34, -0.34}, {0.46, -0.3}};
  } else if (gait == Gait::Rearing) {
    legs[2] = {{0.14, -0.4}, {0.26, -0.36}, {0.22, -0.24}};
    legs[3] = {{0.2, -0.4}, {0.32, -0.42}, {0.3, -0.3}};
  }
  const QColor far = coat.darker(125);
  for (int i : {0, 2}) {
    Outlined(p, local, legs[i].top, legs[i].knee, leg, far);
    Outlined(p, local, legs[i].knee, legs[i].hoof, leg * 0.8, far);
  }
  // Tail, body, neck and head as one outline.
  p.setPen(local.Pen(1.4, coat.darker(220)));
  p.setBrush(Qt::NoBrush);
  QPainterPath tail;
  tail.moveTo(-0.27, -0.5);
  tail.quadTo(-0.38, -0.42, -0.36, -0.24);
  p.drawPath(tail);
  QPainterPath horse;
  horse.addEllipse(QPointF(0, -0.5), 0.3, 0.15);
  QPainterPath neck;
  neck.moveTo(0.12, -0.6);
  neck.lineTo(0.26, -0.84);
  neck.lineTo(0.32, -0.88);
  neck.lineTo(0.5, -0.7);
  neck.lineTo(0.49, -0.63);
  neck.lineTo(0.4, -0.62);
  neck.lineTo(0.33, -0.68);
  neck.lineTo(0.3, -0.48);
  neck.closeSubpath();
  // Uniting the neck with the body leaves one outline with no line across the join.
  horse = horse.united(neck);
  p.setPen(local.Pen(0.7));
  p.setBrush(coat);
  p.drawPath(horse);
  for (int i : {1, 3}) {
    Outlined(p, local, legs[i].top, legs[i].knee, leg, coat);
    Outlined(p, local, legs[i].knee, legs[i].hoof, leg * 0.8, coat);
  }
  // Ear and mane.
  p.setPen(local.Pen(1.2, coat.darker(200)));
  p.drawLine(QPointF(0.14, -0.64), QPointF(0.27, -0.85));
  p.setPen(local.Pen(0.7));
  p.drawLine(QPointF(0.31, -0.88), QPointF(0.3, -0.95));
  if (ink.fine) {
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kInk);
    p.drawEllipse(QPointF(0.37, -0.76), 0.014, 0.014);
  }
  // Drops this function's transform so the caller's painter is as it was.
  p.restore();
}

void Riding(QPainter& p, const Ink& ink, QPointF ground, double size, const QColor& coat, Gait gait, const Body& rider,
            QPointF hand, bool leftward) {
  Horse(p, ink, ground, size, coat, gait, leftward);
  const QPointF saddle = SaddleOf(ground, size, gait, leftward);
  // The rider is 0.62 of the horse's size, with the crown 0.52 of that height above the saddle.
  const double h = size * 0.62;
  const Build b = BuildFor(saddle - QPointF(0, 0.52 * h), h);
  // The near leg hangs along the flank.
  const double ahead = leftward ? -1 : 1;
  Outlined(p, ink, saddle, saddle + QPointF(ahead * 0.1 * h, 0.2 * h), 0.9 * b.r, kHose);
  Outlined(p, ink, saddle + QPointF(ahead * 0.1 * h, 0.2 * h), saddle + QPointF(0, 0.33 * h), 0.75 * b.r, kHose);
  Garment(p, ink, rider, b, saddle.y(), 1.6 * b.r);
  Head(p, ink, rider, b.head, b.r);
  const QPointF rein = saddle + QPointF(ahead * 0.2 * h, -0.2 * h);
  // The rein hand is always the arm on the forward side; the swap keeps the given hand on the arm
  // behind it.
  Arms(p, ink, rider, b, leftward ? Hands{rein, hand} : Hands{hand, rein});
}

void Animal(QPainter& p, const Ink& ink, Beast beast, QPointF ground, double size, const QColor& coat, bool leftward) {
  p.save();
  p.translate(ground);
  // Like the horse, each beast is drawn in a unit frame with the ground point at the origin and
  // the body at negative y.
  p.scale(leftward ? -size : size, size);
  const Ink local{ink.unitsPerPixel / size, ink.fine};
  p.setPen(local.Pen(0.6));
  p.setBrush(coat);
  QPainterPath a;
  switch (beast) {
    case Beast::Dog:
      a.addEllipse(QPointF(0, -0.5), 0.45, 0.2);
      a.addEllipse(QPointF(0.42, -0.78), 0.17, 0.15);
      a.addEllipse(QPointF(0.58, -0.74), 0.12, 0.07);
      a.addRect(QRectF(-0.4, -0.5, 0.12, 0.5));
      a.addRect(QRectF(0.26, -0.5, 0.12, 0.5));
      // Simplifying merges the overlapping pieces so they are filled and outlined as one shape.
      a = a.simplified();
      p.drawPath(a);
      p.drawLine(QPointF(-0.42, -0.58), QPointF(-0.62, -0.86));  // tail up
      p.setBrush(coat.darker(140));
      p.drawEllipse(QPointF(0.34, -0.76), 0.07, 0.14);  // ear
      break;
    case Beast::Cat:
      a.addEllipse(QPointF(0, -0.42), 0.26, 0.42);
      a.addEllipse(QPointF(0.05, -0.95), 0.2, 0.18);
      a.moveTo(-0.1, -1.05);
      a.lineTo(-0.08, -1.22);
      a.lineTo(0.04, -1.1);
      a.moveTo(0.1, -1.1);
      a.lineTo(0.2, -1.22);
      a.lineTo(0.22, -1.02);
      a = a.simplified();
      p.drawPath(a);
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(-0.6, -0.3, 0.6, 0.5), 90 * 16, 150 * 16);  // tail
      break;
    case Beast::Rabbit:
      a.addEllipse(QPointF(0, -0.3), 0.38, 0.26);
      a.addEllipse(QPointF(0.34, -0.52), 0.16, 0.14);
      a.addEllipse(QPointF(0.3, -0.88), 0.05, 0.26);
      a = a.simplified();
      p.drawPath(a);
      break;
  }
  p.restore();
}

}  // namespace card_art::emblem
