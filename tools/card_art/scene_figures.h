#pragma once

// People and horses for the scenes, in the emblem field's units (100 x 110). A scene places a
// figure by a point on the ground or seat and says where its hands go; what the hands hold is
// drawn afterwards at those points, so a figure never needs to know its props.

#include <QColor>
#include <QPointF>

#include "emblem_parts.h"

class QPainter;

namespace card_art::emblem {

enum class Hat { None, Crown, Cap, Wreath, Helmet, Hood, Bandage, Blindfold };

struct Body {
  QColor robe;
  Hat hat = Hat::None;
  QColor hatColour = palette::kGold;
  bool gown = true;  // a robe down to the feet; otherwise a tunic over legs in hose
  QColor hair{110, 70, 30};
  bool fromBehind = false;  // the back of the head, no face
  bool hop = false;         // under a tunic, the right leg lifted as in a dance
};

// Where a figure's hands are; each arm runs from its shoulder to its hand.
struct Hands {
  QPointF left;   // on the viewer's left
  QPointF right;  // on the viewer's right
};

// h is the height from the soles to the crown of the head.
void Standing(QPainter& p, const Ink& ink, QPointF feet, double h, const Body& body, Hands hands);
// seat is where the hips rest; the figure is drawn at the size it would have standing, h.
void Seated(QPainter& p, const Ink& ink, QPointF seat, double h, const Body& body, Hands hands);
// knees is where the knees touch the ground.
void Kneeling(QPainter& p, const Ink& ink, QPointF knees, double h, const Body& body, Hands hands);
// Lying along the ground with the head at head and the feet towards +x (or -x when leftward).
void Lying(QPainter& p, const Ink& ink, QPointF head, double h, const Body& body, bool leftward = false);

enum class Gait { Still, Walk, Gallop, Rearing };

// A horse in profile standing on ground (the middle of its hooves), facing right unless leftward;
// size is its length from tail to nose. A rider, if given, sits on its back with one hand at
// hand (absolute) and returns nothing more: the scene draws what that hand holds.
void Horse(QPainter& p, const Ink& ink, QPointF ground, double size, const QColor& coat, Gait gait,
           bool leftward = false);
void Riding(QPainter& p, const Ink& ink, QPointF ground, double size, const QColor& coat, Gait gait, const Body& rider,
            QPointF hand, bool leftward = false);

// The point on a rider's horse where the saddle is, for placing what the rider holds.
QPointF SaddleOf(QPointF ground, double size, Gait gait, bool leftward = false);

// A small four-legged animal in profile (a dog, a cat, a rabbit) facing right unless leftward.
enum class Beast { Dog, Cat, Rabbit };
void Animal(QPainter& p, const Ink& ink, Beast beast, QPointF ground, double size, const QColor& coat,
            bool leftward = false);

}  // namespace card_art::emblem
