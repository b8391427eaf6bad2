#include "view/qt/journal/lay_out_again.h"

#include "journal/sheet.h"
#include "spreads/spread_catalogue.h"
#include "table/form.h"

namespace view {

int LayOutAgain(table::frmReading& form, const journal::Reading& reading) {
  const int s = reading.spreadNumber;
  if (s < 0 || s >= spreads::kSpreadCount) return 0;
  // A key during the title intro only ends it.
  if (form.TitleIntroPlaying()) form.OnKey(table::kNoControl, table::Key::Other);
  // Through the one way in, as a person picks a spread from the keyboard.
  form.OnKey(form.Picture1[s], table::Key::Enter);
  int placed = 0;
  for (const journal::Card& card : reading.cards) {
    const auto c = journal::CardNamed(card.card);
    if (c && form.PlaceCardAsKept(card.position, *c, card.reversed, card.placedByHand)) ++placed;
  }
  if (placed > 0) form.OnClick(form.Command1);
  return placed;
}

}  // namespace view
