#pragma once

// Skies and landscapes for the scenes, in the emblem field's units (100 x 110): each fills
// from its given line down to the bottom edge or draws one feature, in the order of depth.

#include <QColor>
#include <QPointF>
#include <vector>

#include "emblem_parts.h"

class QPainter;

namespace card_art::emblem {

inline const QColor kGrass{120, 176, 72};
inline const QColor kFarHills{116, 150, 120};
inline const QColor kSand{222, 196, 130};
inline const QColor kRock{130, 124, 118};

// The whole field in one colour, lighter towards the top.
void Sky(QPainter& p, const QColor& colour);
// Open ground from the horizon at y down, its edge rising and falling by swell.
void Ground(QPainter& p, const Ink& ink, double y, const QColor& colour, double swell = 2);
void Hill(QPainter& p, const Ink& ink, QPointF top, double halfWidth, const QColor& colour);
// A row of peaks along base, tips given; snow caps the tips when snowy.
void Mountains(QPainter& p, const Ink& ink, double base, const std::vector<QPointF>& tips, const QColor& rock,
               bool snowy);
void Sea(QPainter& p, const Ink& ink, double top);
// A band of water along the given centre line, width wide.
void River(QPainter& p, const Ink& ink, const std::vector<QPointF>& course, double width);
void Castle(QPainter& p, const Ink& ink, QPointF base, double width, const QColor& stone);
void House(QPainter& p, const Ink& ink, QPointF base, double width, const QColor& roof);
// A stone wall with battlements whose top is at y, across the field.
void Battlements(QPainter& p, const Ink& ink, double y, const QColor& stone);
void Moon(QPainter& p, const Ink& ink, QPointF centre, double r, bool crescent);
void Rainbow(QPainter& p, const Ink& ink, QPointF centre, double r);
void Rain(QPainter& p, const Ink& ink, double density);

}  // namespace card_art::emblem
