#pragma once

#include <QRectF>

#include "deck_list.h"

class QPainter;

namespace card_art {

// The scene of a suit card, rank 1 (ace) to 14 (king), drawn into field: the picture its
// interpretation opens by describing, sky and all.
void DrawMinorScene(QPainter& painter, Suit suit, int rank, const QRectF& field);

}  // namespace card_art
