#pragma once

#include <sqlite3.h>

#include "journal/journal.h"

namespace journal {

// Writes a reading's cards; the caller holds the transaction.
int InsertCards(sqlite3* db, const Reading& reading);
// Writes a whole reading unless one with its id is there; `added` says which. The caller holds the
// transaction.
int InsertWhole(sqlite3* db, const Reading& reading, bool& added);

}  // namespace journal
