#pragma once

#include <QImage>
#include <QSize>

namespace card_art {

// The size of the back as the rows on the table show it.
inline constexpr QSize kBackSize{52, 68};

// The back of every card: night blue and violet inside a gold rim, a lattice
// of small diamonds and an eight-pointed star in a ring at the centre. It is
// exactly point-symmetric, so a card looks the same whichever way up it lies.
QImage DrawBack(QSize size = kBackSize);

// Makes image point-symmetric by copying its top half, turned half round, over
// its bottom half.
void MirrorTopHalfOntoBottom(QImage& image);

}  // namespace card_art
