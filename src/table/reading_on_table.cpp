// The reading on the table as plain values, for whatever keeps, shows or prints it.
#include "spreads/position_titles.h"
#include "table/form.h"

namespace table {

TableReading frmReading::ReadingOnTable() const {
  const int s = menu.SelectedSpread;
  TableReading reading{s, std::string(spreads::SpreadName(s)), {}};
  if (!reveal.CardsOpened) return reading;
  for (int p = 0; p < spreads::PositionCount(s); ++p) {
    if (PlacedSlot[p] < 0) continue;
    // Open turns the cards lying on the table when it is pressed; a card laid down after it waits,
    // face-down, for the next Open.
    const bool turning = services_.timers.IsRunning(kFirstRevealTimer + p);
    if (!turning && reveal.FrameStep[p] < kRevealFrameCount) continue;
    const int c = Cards[PlacedSlot[p]].DeckCard;
    TableCard card;
    card.position = p + 1;
    card.title = std::string(spreads::PositionTitle(s, p + 1).value_or(""));
    card.card = c;
    card.name = Cards[c].Name;
    card.reversed = IsReversed(p + 1);
    card.placedByHand = PlacedByHand[p];
    reading.cards.push_back(std::move(card));
  }
  return reading;
}

}  // namespace table
