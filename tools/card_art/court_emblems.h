#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace card_art {

enum class Court { Page, Knight, Queen, King };

// The figure that tells the four court cards apart: the page's feathered cap,
// the knight's horse head, the queen's crown with a veil and the king's crown
// with a cross, drawn as large as fits into box. The accent colour (the suit's)
// goes to the cap, the bridle and the jewels, so the figure belongs to its suit.
void DrawCourtEmblem(QPainter& painter, Court court, const QRectF& box, const QColor& accent);

}  // namespace card_art
