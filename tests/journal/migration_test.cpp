// Files made by earlier versions of the program open with everything in them; files this
// program cannot read are left alone.
#include <sqlite3.h>

#include "journal_fixture.h"

namespace journal_test {
namespace {

// Runs SQL on a file directly, as an older (or another) program would have.
void RawSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates the file when it is missing and takes the path as UTF-8 bytes. ASSERT_EQ
  // leaves this void function early when the open fails.
  ASSERT_EQ(sqlite3_open(reinterpret_cast<const char*>(file.u8string().c_str()), &db), SQLITE_OK);
  char* error = nullptr;
  // sqlite3_exec runs the statements in order and stops at the first one that fails. It allocates
  // the message into error, which sqlite3_free then releases; freeing a null pointer does nothing.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

int UserVersion(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(reinterpret_cast<const char*>(file.u8string().c_str()), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
  const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return version;
}

using Migration = JournalFolder;

// Builds a file as the first version left it: the same tables, but cards without a placed-by-hand
// column, and user_version 1.
TEST_F(Migration, FirstVersionFileKeepsEverything) {
  // The first journal had no record of cards placed by hand.
  RawSql(file,
         "PRAGMA journal_mode = WAL;"
         "CREATE TABLE readings(id TEXT PRIMARY KEY NOT NULL, taken_at TEXT NOT NULL, spread TEXT NOT NULL,"
         " spread_number INTEGER NOT NULL, question TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '');"
         "CREATE TABLE cards(reading_id TEXT NOT NULL REFERENCES readings(id) ON DELETE CASCADE,"
         " position INTEGER NOT NULL, title TEXT NOT NULL, card TEXT NOT NULL, reversed INTEGER NOT NULL,"
         " PRIMARY KEY(reading_id, position));"
         "CREATE INDEX readings_by_time ON readings(taken_at);"
         "INSERT INTO readings VALUES('old', '2025-01-02T03:04:05Z', 'Three Cards', 1, 'It''s mine', 'notes');"
         "INSERT INTO cards VALUES('old', 1, 'Past', 'The Tower', 1), ('old', 2, 'Present', 'The Fool', 0);"
         "PRAGMA user_version = 1;");

  auto journal = OpenOrFail();
  ASSERT_TRUE(journal);
  // Opening must migrate the file: both old cards come back with placedByHand false, and the quote
  // doubled in the SQL text reads as a single one.
  const journal::Reading old{"old",
                             "2025-01-02T03:04:05Z",
                             "Three Cards",
                             1,
                             {{1, "Past", "The Tower", true, false}, {2, "Present", "The Fool", false, false}},
                             "It's mine",
                             "notes"};
  EXPECT_EQ(*journal->Find("old").value, old);
  EXPECT_EQ(UserVersion(file), 2);

  // What the first version could not keep, the migrated file can.
  ASSERT_TRUE(journal->Keep(Numbered(4)).ok());
  // Numbered(4) marks the card at position 2 (p == 2) as placed by hand, so cards[1] must come
  // back true. Only the migrated table can hold that.
  EXPECT_TRUE(journal->Find(Numbered(4).id).value->cards[1].placedByHand);
  // Both readings hold The Tower: the old one at position 1, and Numbered(4) at position 1 as
  // well, since kCards[(4 + 1) % 5] is The Tower.
  EXPECT_EQ(journal->List({"", "The Tower", 50, 0}).value.size(), 2u);
  journal.reset();
  EXPECT_EQ(OpenOrFail()->Count().value, 2);  // opening again migrates nothing twice
}

// Both files are valid SQLite. One claims user_version 99, and the other has no readings table.
// Each must be refused with its own message.
TEST_F(Migration, FilesThisProgramCannotReadAreLeftAlone) {
  const struct {
    const char* what;
    const char* sql;
    const char* error;
  } kCases[] = {
      {"newer", "CREATE TABLE readings(id TEXT); PRAGMA user_version = 99;",
       "was written by a newer version of the program. It has been left as it is."},
      {"foreign", "CREATE TABLE invoices(id INTEGER);", "is a database of some other program, not a journal."},
  };
  for (const auto& c : kCases) {
    const fs::path at = folder / c.what;
    RawSql(at, c.sql);
    // The bytes are taken before Open and compared after it, so any write made by Open, even to
    // the header, would show as a difference.
    const std::string before = Contents(at);
    auto opened = journal::Journal::Open(at);
    EXPECT_FALSE(opened.ok()) << c.what;
    EXPECT_NE(opened.error.find(c.error), std::string::npos) << opened.error;
    EXPECT_EQ(Contents(at), before) << c.what;
  }
}

}  // namespace
}  // namespace journal_test
