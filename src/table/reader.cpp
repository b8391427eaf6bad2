// The interpretation reader: the side panel shows one position of the spread at a time, its
// number, its title and the meaning of the card lying there.
#include <string>

#include "spreads/position_titles.h"
#include "table/form.h"

namespace table {
namespace {

// Position number 1 has its full stop, every later number none.
constexpr const char* kNoCardFirst = "No card is selected.";
constexpr const char* kNoCardOthers = "No card is selected";

}  // namespace

void frmReading::ShowPosition(int k) {
  controls[Label5].Caption = std::to_string(k);
  const int s = menu.SelectedSpread;
  const auto title = spreads::PositionTitle(s, k);
  if (!title) return;  // outside 1..n: title and text stay as they are
  controls[Text2].Caption = Oriented(*title, IsReversed(k));
  const int slot = PlacedSlot[k - 1];
  controls[Text1].Caption = slot >= 0 ? Cards[Cards[slot].DeckCard].Meaning : (k == 1 ? kNoCardFirst : kNoCardOthers);
}

int frmReading::PositionRead() const {
  const bool panelShown = window.Width == Constants().windowWidthExpanded && !controls[Frame1].Visible;
  if (!panelShown || !reveal.CardsOpened) return -1;
  const int k = CurrentPosition;
  return k >= 1 && k <= spreads::PositionCount(menu.SelectedSpread) ? k - 1 : -1;
}

// Outcome.
void frmReading::Command4_Click() {
  controls[Frame1].Visible = false;
  if (!reveal.CardsOpened) return;
  window.Width = Constants().windowWidthExpanded;
  CurrentPosition = 1;
  ShowPosition(CurrentPosition);
}

// Next.
void frmReading::Command6_Click() {
  const int n = spreads::PositionCount(menu.SelectedSpread);
  ++CurrentPosition;
  if (CurrentPosition > n) CurrentPosition = 1;
  ShowPosition(CurrentPosition);
}

// Prev. From a position beyond the spread's count (left from a larger spread) it goes to the last
// position, so that the number shown always comes with its own title and text.
void frmReading::Command5_Click() {
  const int n = spreads::PositionCount(menu.SelectedSpread);
  if (CurrentPosition > n) CurrentPosition = static_cast<std::int16_t>(n + 1);
  --CurrentPosition;
  if (CurrentPosition < 1) CurrentPosition = static_cast<std::int16_t>(n);
  ShowPosition(CurrentPosition);
}

// Exit Text.
void frmReading::Command7_Click() { SetCollapsedWidth(); }

}  // namespace table
