#pragma once

#include <QColor>
#include <QPoint>
#include <string>
#include <string_view>

class QPainter;

namespace card_art {

// Hand-set bitmap letters, so that numerals stay crisp at a few pixels and the
// pictures come out the same on every machine whatever fonts it has.
enum class Lettering {
  Corner,   // 5 pixels high: the indices of the suit cards
  Numeral,  // 7 pixels high: the Roman numbers of the major arcana
};

int LetteringHeight(Lettering size);
// Width in pixels of text set in the given size, one pixel between letters.
int LetteringWidth(Lettering size, std::string_view text);
// Sets text with its top-left corner at origin; the painter's transform applies.
// Characters the size has no letter for are skipped.
void DrawLettering(QPainter& painter, Lettering size, QPoint origin, std::string_view text, const QColor& colour);
// Same, with the text centred horizontally on centreX.
void DrawLetteringCentred(QPainter& painter, Lettering size, int centreX, int top, std::string_view text,
                          const QColor& colour);

// "0" for zero, otherwise the number in Roman numerals (1..39).
std::string RomanNumeral(int number);

}  // namespace card_art
