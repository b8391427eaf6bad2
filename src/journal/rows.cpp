/*
 * Row writers shared by Keep, Restore and ImportJson, each run inside a transaction the caller
 * holds. InsertWhole adds the reading row and, only when the row was new, its cards through
 * InsertCards.
 */
#include "journal/rows.h"

#include "journal/statement.h"

namespace journal {

int InsertCards(sqlite3* db, const Reading& reading) {
  Statement insert(db,
                   "INSERT INTO cards(reading_id, position, title, card, reversed, placed_by_hand)"
                   " VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
  for (const Card& card : reading.cards) {
    insert.Reset();
    insert.Bind(1, reading.id).Bind(2, card.position).Bind(3, card.title).Bind(4, card.card);
    if (int code = insert.Bind(5, card.reversed ? 1 : 0).Bind(6, card.placedByHand ? 1 : 0).Run(); code != SQLITE_OK)
      return code;
  }
  return insert.code();
}

int InsertWhole(sqlite3* db, const Reading& reading, bool& added) {
  Statement entry(db,
                  "INSERT INTO readings(id, taken_at, spread, spread_number, question, notes)"
                  " VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(id) DO NOTHING");
  entry.Bind(1, reading.id).Bind(2, reading.when).Bind(3, reading.spread).Bind(4, reading.spreadNumber);
  if (int code = entry.Bind(5, reading.question).Bind(6, reading.notes).Run(); code != SQLITE_OK) return code;
  // The count is 0 when DO NOTHING skipped an existing id. Its cards are then left as they are, so
  // the existing entry is not changed.
  added = sqlite3_changes(db) > 0;
  return added ? InsertCards(db, reading) : SQLITE_OK;
}

}  // namespace journal
