/*
 * Places the pile, name label and number label of each position of spread s from the spread's pile
 * coordinates less the mode's offsets; labels past the spread's count keep their old place,
 * hidden.
 */
#include "table/form.h"

namespace table {

int frmReading::CardNameLeft(int s, int p) const { return spreads::PileLeft(s, p) - 220 - LabelOffsetX; }

void frmReading::LayOutSpread(int s) {
  const int n = spreads::PositionCount(s);
  for (int p = 0; p < kPositions; ++p) {
    Control& pile = controls[imgPile[p]];
    if (p < n) {
      pile.Left = spreads::PileLeft(s, p) - OffsetX;
      pile.Top = spreads::PileTop(s, p) - OffsetY;
    }
    pile.Visible = p < n;
  }
  for (int p = 0; p < kPositions; ++p) {
    Control& name = controls[Label1[p]];
    if (p < n) {
      name.Left = CardNameLeft(s, p);
      name.Top = spreads::PileTop(s, p) + 1020 - LabelOffsetY;
    }
    // Hidden on every position, filled or not: the reveal shows a name once its card lies face up.
    name.Visible = false;
  }
  for (int p = 0; p < kPositions; ++p) {
    Control& number = controls[Label3[p]];
    if (p < n) {
      number.Left = spreads::PileLeft(s, p) - 290 - OffsetX;
      number.Top = spreads::PileTop(s, p) - OffsetY;
    }
    number.Visible = p < n;
  }
}

}  // namespace table
