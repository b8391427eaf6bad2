// The journal as one JSON document, for backups and for moving to another machine. SQLite's own
// JSON functions write and read it, so text is escaped and unescaped by one tested implementation.
#include <sqlite3.h>

#include <algorithm>

#include "journal/journal.h"
#include "journal/rows.h"
#include "journal/statement.h"

namespace journal {
namespace {

// The format name written into every export; ImportJson refuses any document whose "format" member
// is not exactly this text.
constexpr const char* kFormat = "velora-vudove journal";
// Written as "version" in each export; ImportJson does not read it back.
constexpr int kFormatVersion = 1;

// Each inner json() keeps a nested array or boolean as JSON rather than a quoted string. The CASE
// turns the 0/1 columns into true/false. Over zero rows json_group_array gives [], so an empty
// journal exports "readings": [] and a reading without cards exports "cards": []. Readings come
// newest first, as List orders them. Cards come in no set order, which is why ImportJson sorts
// them.
constexpr const char* kExport =
    "SELECT json_object('format', ?1, 'version', ?2, 'readings', json(("
    " SELECT json_group_array(json(reading)) FROM (SELECT json_object("
    "  'id', id, 'when', taken_at, 'spread', spread, 'spreadNumber', spread_number,"
    "  'question', question, 'notes', notes, 'cards', json(("
    "   SELECT json_group_array(json_object('position', position, 'title', title, 'card', card,"
    "    'reversed', json(CASE WHEN reversed THEN 'true' ELSE 'false' END),"
    "    'placedByHand', json(CASE WHEN placed_by_hand THEN 'true' ELSE 'false' END)))"
    "   FROM cards WHERE reading_id = r.id))) AS reading"
    "  FROM readings r ORDER BY taken_at DESC, rowid DESC))))";

constexpr const char* kNotAnExport = "That file is not a journal export: nothing was imported.";

}  // namespace

Result<std::string> Journal::ExportJson() {
  Statement document(db_, kExport);
  document.Bind(1, kFormat).Bind(2, kFormatVersion);
  // The single-row query yields no row only on a database error, which Why turns into words.
  if (!document.Row()) return {{}, Why(document.code())};
  return {document.Text(0), ""};
}

Result<int> Journal::ImportJson(const std::string& json) {
  {
    // json_valid guards the rest, so malformed text gives 0 instead of an error from json_extract.
    // Only the value 1 lets the import go on.
    Statement check(db_,
                    "SELECT CASE WHEN json_valid(?1) THEN json_extract(?1, '$.format') = ?2"
                    " AND json_type(?1, '$.readings') = 'array' ELSE 0 END");
    check.Bind(1, json).Bind(2, kFormat);
    if (!check.Row()) return {{}, Why(check.code())};
    // Nothing has been written yet, so a refused document leaves the journal untouched.
    if (check.Int(0) != 1) return {0, kNotAnExport};
  }
  std::vector<Reading> readings;
  // A missing "cards" member becomes [], so such a reading is imported without cards.
  Statement entries(db_,
                    "SELECT json_extract(value, '$.id'), json_extract(value, '$.when'),"
                    " json_extract(value, '$.spread'), json_extract(value, '$.spreadNumber'),"
                    " json_extract(value, '$.question'), json_extract(value, '$.notes'),"
                    " coalesce(json_extract(value, '$.cards'), '[]') FROM json_each(?1, '$.readings')");
  // Prepared once, then reset and rebound for each reading.
  Statement cards(db_,
                  "SELECT json_extract(value, '$.position'), json_extract(value, '$.title'),"
                  " json_extract(value, '$.card'), json_extract(value, '$.reversed'),"
                  " json_extract(value, '$.placedByHand') FROM json_each(?1)");
  entries.Bind(1, json);
  while (entries.Row()) {
    // The braces fill Reading in declaration order: the empty braces are its cards, and columns 4
    // and 5 are the question and notes.
    Reading& reading = readings.emplace_back(Reading{
        entries.Text(0), entries.Text(1), entries.Text(2), entries.Int(3), {}, entries.Text(4), entries.Text(5)});
    // Every reading is read and checked before the transaction begins. One entry without an id
    // refuses the whole document.
    if (reading.id.empty()) return {0, kNotAnExport};
    cards.Reset();
    cards.Bind(1, entries.Text(6));
    while (cards.Row())
      reading.cards.push_back({cards.Int(0), cards.Text(1), cards.Text(2), cards.Int(3) != 0, cards.Int(4) != 0});
    // A cards value that json_each cannot walk ends the loop with an error code. That is the
    // document's fault, not the database's.
    if (cards.code() != SQLITE_OK) return {0, kNotAnExport};
    // Sorted so the stored cards match Load's ORDER BY position.
    std::ranges::sort(reading.cards, {}, &Card::position);
  }
  if (entries.code() != SQLITE_OK) return {{}, Why(entries.code())};

  // All of it or none of it: one transaction, so a failure half-way leaves the journal as it was.
  Transaction transaction(db_);
  if (transaction.code() != SQLITE_OK) return {{}, Why(transaction.code())};
  int added = 0;
  for (const Reading& reading : readings) {
    bool isNew = false;
    // A constraint broken can only be the document's: two cards on one position.
    if (int code = InsertWhole(db_, reading, isNew); code != SQLITE_OK)
      return {{}, (code & 0xff) == SQLITE_CONSTRAINT ? kNotAnExport : Why(code)};
    // Only new ids count. For example, a document of 3 readings, 1 already kept, answers 2.
    added += isNew ? 1 : 0;
  }
  if (int code = transaction.Commit(); code != SQLITE_OK) return {{}, Why(code)};
  return {added, ""};
}

}  // namespace journal
