#include "journal/schema.h"

#include <array>
#include <string>

#include "journal/statement.h"

namespace journal {
namespace {

// Step n takes a file from version n to n + 1. Never edit a step once released: files made with
// it exist; add a step instead.
constexpr std::array<const char*, kSchemaVersion> kSteps = {
    // The first journal: readings and their cards.
    "CREATE TABLE readings(id TEXT PRIMARY KEY NOT NULL, taken_at TEXT NOT NULL, spread TEXT NOT NULL,"
    " spread_number INTEGER NOT NULL, question TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE cards(reading_id TEXT NOT NULL REFERENCES readings(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL, title TEXT NOT NULL, card TEXT NOT NULL, reversed INTEGER NOT NULL,"
    " PRIMARY KEY(reading_id, position));"
    "CREATE INDEX readings_by_time ON readings(taken_at);",
    // Cards placed by hand from a physical deck, and the filter by card.
    "ALTER TABLE cards ADD COLUMN placed_by_hand INTEGER NOT NULL DEFAULT 0;"
    "CREATE INDEX cards_by_card ON cards(card);",
};

int Version(sqlite3* db, int& version) {
  Statement statement(db, "PRAGMA user_version");
  if (statement.Row()) version = statement.Int(0);
  return statement.code() == SQLITE_ROW ? SQLITE_OK : statement.code();
}

}  // namespace

int Inspect(sqlite3* db, SchemaState& state) {
  // One statement, so both are read from the same moment of a file another program may be creating.
  Statement look(db, "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
  if (!look.Row()) return look.code();
  const int version = look.Int(0);
  const bool empty = look.Int(1) == 0;
  state = version > kSchemaVersion ? SchemaState::Newer
          : version == 0 && !empty ? SchemaState::Foreign
                                   : SchemaState::Ready;
  return SQLITE_OK;
}

int Migrate(sqlite3* db, SchemaState& state) {
  if (int code = Inspect(db, state); code != SQLITE_OK || state != SchemaState::Ready) return code;
  // Another program may be migrating the same file: it is looked at again under the lock.
  Transaction transaction(db);
  if (transaction.code() != SQLITE_OK) return transaction.code();
  if (int code = Inspect(db, state); code != SQLITE_OK || state != SchemaState::Ready) return code;
  int version = 0;
  if (int code = Version(db, version); code != SQLITE_OK || version == kSchemaVersion) return code;
  for (; version < kSchemaVersion; ++version) {
    if (int code = sqlite3_exec(db, kSteps[static_cast<std::size_t>(version)], nullptr, nullptr, nullptr);
        code != SQLITE_OK)
      return code;
  }
  // PRAGMA takes no bound values; the number is this program's own constant.
  const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
  if (int code = sqlite3_exec(db, setVersion.c_str(), nullptr, nullptr, nullptr); code != SQLITE_OK) return code;
  return transaction.Commit();
}

}  // namespace journal
