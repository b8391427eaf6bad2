#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>

class QPainter;

namespace card_art {

// Fills the whole picture with the colour of what the card lies on (the table,
// unless said otherwise) and lays a card with slightly rounded corners and a
// thin dark edge on it; returns the area inside the edge.
QRectF DrawCardStock(QPainter& painter, QSize size, const QColor& stock);
QRectF DrawCardStock(QPainter& painter, QSize size, const QColor& stock, const QColor& surround);

// A coloured panel with a darker rim and a soft light from the top.
void DrawField(QPainter& painter, const QRectF& area, const QColor& colour, double radius);

}  // namespace card_art
