#pragma once

#include <QRectF>

class QPainter;

namespace card_art {

// The picture that belongs to major arcanum number 0..21 (the traveller and his
// dog at the cliff's edge for THE FOOL, infinity and wand for THE MAGICIAN, ... a laurel wreath for THE
// WORLD), drawn into field over the field's own colour.
void DrawMajorEmblem(QPainter& painter, int number, const QRectF& field);

}  // namespace card_art
