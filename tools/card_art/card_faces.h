#pragma once

#include <QImage>
#include <QSize>

#include "deck_list.h"

namespace card_art {

// The size of a face: that of an empty position's outline on the table.
inline constexpr QSize kFaceSize{59, 73};

// The face of one card, opaque, kFaceSize. The rounded corners show the brown
// of the table the card lies on.
QImage DrawFace(const CardSpec& card);

// A major arcanum's face as a miniature of the given size: card stock, field
// and emblem, without the numeral, for the fanned row of the help panel; the
// corners show surround.
QImage DrawMajorMiniature(int number, QSize size, const QColor& surround);

}  // namespace card_art
