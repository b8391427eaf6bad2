#pragma once

#include <functional>

#include "journal/journal.h"

namespace table {
class frmReading;
}

namespace view {

// Puts a card on a position of the selected spread as "Place a card..." does (position from 1, a
// deck index 0..77); answers whether it placed. frmReading::PlaceCard.
using PlaceCardFunction = std::function<bool(int position, int card)>;

// Lays a kept reading out on the table again: its spread picked (a fresh table, as a click on the
// spread's name gives), each of its cards placed on its position, and opened. Cards the deck does
// not know and positions the spread does not have are left out. Answers how many were placed.
int LayOutAgain(table::frmReading& form, const journal::Reading& reading, const PlaceCardFunction& place);

}  // namespace view
