#pragma once

#include <QRectF>

#include "deck_list.h"

class QPainter;

namespace card_art {

// Draws the suit's symbol (a chalice, a coin with a five-pointed star, a sword
// pointing up, a budding staff) as large as fits into box, centred, in the
// suit's own colour with a dark outline. The outline keeps about one pixel at
// pip size and grows a little with the symbol.
void DrawSuitSymbol(QPainter& painter, Suit suit, const QRectF& box);

// The proportions every symbol is designed in: width / height.
constexpr double kSuitSymbolAspect = 20.0 / 28.0;

}  // namespace card_art
