#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace card_art {

// One picture compiled into the program, with the name it has there.
struct NamedPicture {
  QString fileName;  // e.g. "frame2.png"
  QImage image;
};

// The widths the card is narrowed to in frames 2, 3 and 4 of the turn-over.
inline constexpr int kTurnWidths[3] = {42, 26, 3};

// The card narrowed about its vertical centre line to width pixels, shaded a
// little as it turns away, on the table colour; same size as card.
QImage NarrowedCard(const QImage& card, int width);

// The majors whose miniatures make the fanned row of the help panel.
inline constexpr int kStripMajors[7] = {1, 6, 10, 17, 18, 19, 21};

// back.png, frame1..4.png, strip0..6.png, strip8.png (8-bit indexed) and icon.png.
std::vector<NamedPicture> BuiltinPictures();

}  // namespace card_art
