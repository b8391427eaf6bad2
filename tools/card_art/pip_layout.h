#pragma once

#include <QPointF>
#include <vector>

namespace card_art {

// Where the pips of a two to ten go, as on playing cards: in up to three
// columns (0 left, 0.5 middle, 1 right) and rows from 0 (top) to 1 (bottom).
// Returns count points in the unit square; an ace (1) is the one centre.
std::vector<QPointF> PipPlaces(int count);

}  // namespace card_art
