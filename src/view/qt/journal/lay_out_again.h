#pragma once

#include "journal/journal.h"

namespace table {
class frmReading;
}

namespace view {

// Lays a kept reading out on the table again: its spread picked (a fresh table, as a click on the
// spread's name gives), each of its cards placed on its position as it lay then, and opened. Cards
// the deck does not know and positions the spread does not have are left out. Answers how many
// were placed.
int LayOutAgain(table::frmReading& form, const journal::Reading& reading);

}  // namespace view
