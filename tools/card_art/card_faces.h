#pragma once

#include <QImage>
#include <QSize>

#include "deck_list.h"

namespace card_art {

// The size of a face: that of an empty position's outline on the table.
inline constexpr QSize kFaceSize{59, 73};

// The face of one card, opaque, kFaceSize times zoom: drawn at that size, not enlarged, so
// that the large set has its own lines. The rounded corners show the brown of the table the
// card lies on.
QImage DrawFace(const CardSpec& card, int zoom = 1);

// How much larger the large set is than the faces on the table.
inline constexpr int kLargeZoom = 4;

// A major arcanum's face as a miniature of the given size: card stock, field
// and emblem, without the numeral, for the fanned row of the help panel; the
// corners show surround.
QImage DrawMajorMiniature(int number, QSize size, const QColor& surround);

}  // namespace card_art
