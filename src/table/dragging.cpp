// Placing a card: a back picked up from its row follows the pointer and, on release, lands on the
// first empty position whose drop window holds its corner, or goes back to its row.
#include "table/form.h"

namespace table {
namespace {

// How far right of and below a pile's corner a back's corner may be dropped and still land.
constexpr int kDropSlackX = 120, kDropSlackY = 220;

}  // namespace

void frmReading::imgBack_MouseDown(int i, const PointerEvent& event) {
  DraggedSlot = static_cast<std::int16_t>(i);
  ReleaseCapture();
  const Control& back = controls[imgBack[i]];
  drag = {true, event.button, event.x, event.y, back.Left, back.Top};
  // The back being carried passes over everything else on the table.
  controls.BringToFront(imgBack[i]);
}

void frmReading::DragTo(const PointerEvent& event) {
  Control& back = controls[imgBack[DraggedSlot]];
  back.Left = drag.startLeft + event.x - drag.pressX;
  back.Top = drag.startTop + event.y - drag.pressY;
  // Where it would land shows before it is let go, by the very test the drop makes.
  MarkPosition(DropMark, DropPosition());
}

int frmReading::DropPosition() const {
  const Control& back = controls[imgBack[DraggedSlot]];
  const int s = menu.SelectedSpread;
  for (int p = 0; p < spreads::PositionCount(s); ++p) {
    if (PlacedSlot[p] >= 0) continue;
    const int left = spreads::PileLeft(s, p) - OffsetX, top = spreads::PileTop(s, p) - OffsetY;
    if (back.Left >= left && back.Left <= left + kDropSlackX && back.Top >= top && back.Top <= top + kDropSlackY) {
      return p;
    }
  }
  return -1;
}

void frmReading::DropDraggedBack() {
  drag.active = false;
  MarkPosition(DropMark, -1);
  const int p = DropPosition();
  if (p >= 0) {
    LandOnPosition(p);
  } else {
    ReturnToRow(DraggedSlot);
  }
}

void frmReading::LandOnPosition(int p) {
  Control& back = controls[imgBack[DraggedSlot]];
  const spreads::PilePlace point = spreads::PlacementPoint(menu.SelectedSpread, p);
  back.Left = point.Left - OffsetX;
  back.Top = point.Top - OffsetY;
  back.Visible = false;
  SetPicture(imgPile[p], PictureRef::RevealFrame(1));
  PlacedSlot[p] = DraggedSlot;
}

// The empty position a back given by the keyboard goes to, or -1 when the spread is full.
int frmReading::FirstEmptyPosition() const {
  for (int p = 0; p < spreads::PositionCount(menu.SelectedSpread); ++p) {
    if (PlacedSlot[p] < 0) return p;
  }
  return -1;
}

// A back placed without the mouse lands exactly as one dropped squarely on the position, carried
// over the rest of the table on its way.
void frmReading::PlaceBackOn(int slot, int p) {
  DraggedSlot = static_cast<std::int16_t>(slot);
  controls.BringToFront(imgBack[slot]);
  LandOnPosition(p);
}

void frmReading::PlaceBack(int slot) {
  const int p = FirstEmptyPosition();
  if (p >= 0) PlaceBackOn(slot, p);
}

bool frmReading::PlaceCard(int position, int card) {
  const int p = position - 1;
  // A carried back is DraggedSlot until it is let go.
  if (drag.active || card < 0 || card >= deck::kCardCount) return false;
  if (p < 0 || p >= spreads::PositionCount(menu.SelectedSpread) || PlacedSlot[p] >= 0) return false;
  const int slot = SlotOfCard(card);
  if (SlotPlaced(slot)) return false;
  PlaceBackOn(slot, p);
  PlacedByHand[p] = true;
  FollowReader();
  return true;
}

bool frmReading::PlaceCardAsKept(int position, int card, bool reversed, bool placedByHand) {
  if (!PlaceCard(position, card)) return false;
  const int p = position - 1;
  PlacedByHand[p] = placedByHand;
  if (orientation.ReversedCards) orientation.Reversed[static_cast<size_t>(PlacedSlot[p])] = reversed;
  return true;
}

void frmReading::ReturnToRow(int slot) {
  // The row place the table reset gives it, so that it stands in line with its row whatever the
  // spread; restacked so that its right-hand neighbour covers it again.
  LayBackInRow(slot);
  StackBacksInSlotOrder();
}

}  // namespace table
