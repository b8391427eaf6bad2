// The table reset: empty positions, the backs back in their rows, and a new deck order.
#include <cmath>

#include "table/form.h"

namespace table {

Place frmReading::RowPlace(int s) const {
  const int row = s / 26;
  const int column = s % 26;
  return {kRowLeft + column * (kBackSpacing - SpacingCut), kRowTop[row] - RowLift[row]};
}

void frmReading::LayBackInRow(int s) {
  Control& back = controls[imgBack[s]];
  const Place place = RowPlace(s);
  back.Left = place.Left;
  back.Top = place.Top;
  back.Visible = true;
}

// Higher slots end up over lower ones, so each back covers the right part of its left neighbour.
void frmReading::StackBacksInSlotOrder() {
  for (int id : imgBack) controls.BringToFront(id);
}

std::filesystem::path frmReading::PictureFolder() const { return services_.executableFolder / "cards"; }

void frmReading::SetCollapsedWidth() { window.Width = Constants().windowWidthCollapsed; }

void frmReading::ResetTable() {
  // A reveal still running would otherwise turn a card over on a position this reset empties.
  StopRevealTimers();
  // Nor may a close-up go on showing a card that has left the table.
  PutAwayCloseUp();
  DraggedSlot = 0;
  draw.DrawIndex = 0;
  SetCollapsedWidth();
  reveal.CardsOpened = false;
  PlacedSlot.fill(-1);
  PlacedByHand.fill(false);

  const ModeConstants& k = Constants();
  for (int p = 0; p < kPositions; ++p) {
    Control& pile = controls[imgPile[p]];
    pile.Picture = PictureRef::None();
    pile.Width = k.emptyPileWidth;
    pile.Height = k.emptyPileHeight;
    pile.Border = true;
    Control& name = controls[Label1[p]];
    name.Caption.clear();
    name.Visible = false;
  }

  for (int s = 0; s < kDeckSlots; ++s) LayBackInRow(s);
  StackBacksInSlotOrder();

  DrawDeckOrder();
  DrawOrientations();
}

bool frmReading::IsInArray() const {
  for (int i = 0; i < draw.DrawIndex; ++i) {
    if (Cards[i].DeckCard == draw.DrawCandidate) return true;
  }
  return false;
}

void frmReading::TakeNewCandidate() {
  draw.DrawCandidate = static_cast<int>(std::floor(deck::kCardCount * services_.random.Uniform()));
}

void frmReading::DrawDeckOrder() {
  TakeNewCandidate();
  Cards[0].DeckCard = static_cast<std::int16_t>(draw.DrawCandidate);
  for (draw.DrawIndex = 1; draw.DrawIndex < deck::kCardCount; ++draw.DrawIndex) {
    while (IsInArray()) TakeNewCandidate();
    Cards[draw.DrawIndex].DeckCard = static_cast<std::int16_t>(draw.DrawCandidate);
  }
}

}  // namespace table
