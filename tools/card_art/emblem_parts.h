#pragma once

// Shared pieces of the major arcana's emblems: colours, pens that keep their
// weight in pixels, and motifs that several cards use.

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include "palette.h"

class QPainter;

namespace card_art::emblem {

// Emblems are designed in a field of 100 x 110 units (about half a pixel each).
constexpr double kUnitsWide = 100.0;
constexpr double kUnitsHigh = 110.0;

inline const QColor kStone{168, 164, 160};
inline const QColor kWood{120, 72, 32};
inline const QColor kSilver{220, 224, 236};
inline const QColor kRed{204, 32, 40};
inline const QColor kSkin{244, 206, 164};
inline const QColor kCloud{246, 248, 255};
inline const QColor kWater{64, 140, 220};
inline const QColor kLeaf{148, 200, 64};

// Pens are given in device pixels so that lines keep their weight at any scale.
struct Ink {
  double unitsPerPixel;
  bool fine = false;  // drawn large enough for features (eyes, folds) that would only blur small
  QPen Pen(double pixels, const QColor& colour = palette::kInk) const;
};

// A disc with a crown of pointed rays.
void Sun(QPainter& p, const Ink& ink, QPointF c, double r, int rays, const QColor& disc, const QColor& rayColour);
// The figure of eight lying on its side, as a path and drawn outlined.
QPainterPath InfinityPath(QPointF c, double halfWidth, double halfHeight);
void Infinity(QPainter& p, const Ink& ink, QPointF c, double halfWidth, const QColor& colour);
void Cloud(QPainter& p, const Ink& ink, QPointF c, double w);
// A standing figure in a robe: head on top of a bell-shaped gown.
void Figure(QPainter& p, const Ink& ink, QPointF head, double height, const QColor& robe);
// Water from the given height down to the bottom of the field.
void Waves(QPainter& p, const Ink& ink, double top, const QColor& colour);

}  // namespace card_art::emblem
