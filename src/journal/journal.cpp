#include "journal/journal.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>

#include "journal/errors.h"
#include "journal/rows.h"
#include "journal/schema.h"
#include "journal/statement.h"
#include "journal/utc_text.h"

namespace journal {
namespace {

// How long a change waits for another program that holds the file, before it gives up.
constexpr int kBusyWaitMs = 10000;

constexpr const char* kReadingColumns = "SELECT id, taken_at, spread, spread_number, question, notes FROM readings r";
constexpr const char* kGone = "That reading is no longer in the journal.";
constexpr const char* kOrder = " ORDER BY taken_at DESC, rowid DESC";

// A LIKE pattern that finds `text` anywhere, its own % and _ taken literally.
std::string Anywhere(const std::string& text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

// Changing the journal mode does not wait for the busy handler: when two programs create the
// file at once, one of them waits here.
int TurnToWal(sqlite3* db) {
  for (int waited = 0;; waited += 10) {
    Statement mode(db, "PRAGMA journal_mode = WAL");
    if (mode.Row()) return mode.Text(0) == "wal" ? SQLITE_OK : SQLITE_READONLY;
    if ((mode.code() & 0xff) != SQLITE_BUSY || waited >= kBusyWaitMs) return mode.code();
    sqlite3_sleep(10);
  }
}

}  // namespace

std::string NewId() {
  std::random_device random;
  std::string id;
  for (int word = 0; word < 4; ++word) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(random()));
    id += hex;
  }
  return id;
}

std::string UtcNow() { return UtcText("%Y-%m-%dT%H:%M:%SZ"); }

std::optional<std::filesystem::path> DefaultFile(const platform::UserFiles& files) {
  if (!files.journal) return std::nullopt;
  return *files.journal / "journal.sqlite3";
}

Result<std::shared_ptr<Journal>> Journal::Open(const std::filesystem::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  sqlite3* db = nullptr;
  // SQLite takes UTF-8 names on every system.
  const std::u8string name = file.u8string();
  int code = sqlite3_open_v2(reinterpret_cast<const char*>(name.c_str()), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](std::string error) {
    sqlite3_close_v2(db);
    return Result<std::shared_ptr<Journal>>{nullptr, std::move(error)};
  };
  if (code != SQLITE_OK) return fail(Explain(db, code, file));
  // Until the file is known to be a journal, closing it must not checkpoint, which would write
  // into it and delete its WAL.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyWaitMs);
  // SQLite opens a file it may read but not write read-only, without saying so.
  if (sqlite3_db_readonly(db, "main") == 1) return fail(Explain(db, SQLITE_READONLY, file));
  // Looked at before anything is written: a damaged file, or one this program cannot read, is
  // refused here exactly as it was.
  SchemaState state = SchemaState::Ready;
  if (code = Inspect(db, state); code != SQLITE_OK) return fail(Explain(db, code, file));
  if (state == SchemaState::Newer)
    return fail("The journal \"" + Shown(file) +
                "\" was written by a newer version of the program. It has been left as it is.");
  if (state == SchemaState::Foreign)
    return fail("\"" + Shown(file) +
                "\" is a database of some other program, not a journal. It has been left as it is.");
  // WAL: readers never block the writer, and a kill leaves every committed change in the file.
  // NORMAL syncs at checkpoints, which is enough when a program dies; only a power cut may lose
  // the last changes.
  if (code = TurnToWal(db); code != SQLITE_OK) return fail(Explain(db, code, file));
  code = sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return fail(Explain(db, code, file));
  if (code = Migrate(db, state); code != SQLITE_OK) return fail(Explain(db, code, file));
  // Another program may have written a newer schema since the look above.
  if (state != SchemaState::Ready) return fail(Explain(db, SQLITE_NOTADB, file));
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {std::shared_ptr<Journal>(new Journal(db, file)), ""};
}

Journal::Journal(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

Journal::~Journal() { sqlite3_close_v2(db_); }

std::string Journal::Why(int code) const { return Explain(db_, code, file_); }

Result<Done> Journal::Finish(int code) const {
  return code == SQLITE_OK ? Result<Done>{} : Result<Done>{{}, Why(code)};
}

Result<Done> Journal::Keep(const Reading& reading) {
  if (reading.id.empty()) return {{}, "A reading without an id cannot be kept."};
  Transaction transaction(db_);
  if (transaction.code() != SQLITE_OK) return {{}, Why(transaction.code())};
  Statement entry(db_,
                  "INSERT INTO readings(id, taken_at, spread, spread_number) VALUES(?1, ?2, ?3, ?4)"
                  " ON CONFLICT(id) DO UPDATE SET taken_at = excluded.taken_at, spread = excluded.spread,"
                  " spread_number = excluded.spread_number");
  if (int code =
          entry.Bind(1, reading.id).Bind(2, reading.when).Bind(3, reading.spread).Bind(4, reading.spreadNumber).Run();
      code != SQLITE_OK)
    return {{}, Why(code)};
  Statement clear(db_, "DELETE FROM cards WHERE reading_id = ?1");
  if (int code = clear.Bind(1, reading.id).Run(); code != SQLITE_OK) return {{}, Why(code)};
  if (int code = InsertCards(db_, reading); code != SQLITE_OK) return {{}, Why(code)};
  return Finish(transaction.Commit());
}

Result<Done> Journal::Update(const char* sql, const std::string& id, const std::string& text) {
  Statement update(db_, sql);
  if (int code = update.Bind(1, id).Bind(2, text).Run(); code != SQLITE_OK) return {{}, Why(code)};
  if (sqlite3_changes(db_) == 0) return {{}, kGone};
  return {};
}

Result<Done> Journal::SetQuestion(const std::string& id, const std::string& question) {
  return Update("UPDATE readings SET question = ?2 WHERE id = ?1", id, question);
}

Result<Done> Journal::SetNotes(const std::string& id, const std::string& notes) {
  return Update("UPDATE readings SET notes = ?2 WHERE id = ?1", id, notes);
}

Result<Reading> Journal::Delete(const std::string& id) {
  Transaction transaction(db_);
  if (transaction.code() != SQLITE_OK) return {{}, Why(transaction.code())};
  auto found = Find(id);
  if (!found.ok()) return {{}, found.error};
  if (!found.value) return {{}, kGone};
  Statement remove(db_, "DELETE FROM readings WHERE id = ?1");
  if (int code = remove.Bind(1, id).Run(); code != SQLITE_OK) return {{}, Why(code)};
  if (int code = transaction.Commit(); code != SQLITE_OK) return {{}, Why(code)};
  return {*found.value, ""};
}

Result<Done> Journal::Restore(const Reading& reading) {
  if (reading.id.empty()) return {{}, "A reading without an id cannot be kept."};
  Transaction transaction(db_);
  if (transaction.code() != SQLITE_OK) return {{}, Why(transaction.code())};
  bool added = false;
  if (int code = InsertWhole(db_, reading, added); code != SQLITE_OK) return {{}, Why(code)};
  return Finish(transaction.Commit());
}

Result<Done> Journal::DeleteAll() {
  Transaction transaction(db_);
  if (transaction.code() != SQLITE_OK) return {{}, Why(transaction.code())};
  if (int code = sqlite3_exec(db_, "DELETE FROM cards; DELETE FROM readings", nullptr, nullptr, nullptr);
      code != SQLITE_OK)
    return {{}, Why(code)};
  return Finish(transaction.Commit());
}

Result<std::vector<Reading>> Journal::Load(Statement& readings) {
  std::vector<Reading> loaded;
  while (readings.Row()) {
    loaded.push_back({readings.Text(0),
                      readings.Text(1),
                      readings.Text(2),
                      readings.Int(3),
                      {},
                      readings.Text(4),
                      readings.Text(5)});
  }
  if (readings.code() != SQLITE_OK) return {{}, Why(readings.code())};
  Statement cards(db_,
                  "SELECT position, title, card, reversed, placed_by_hand FROM cards WHERE reading_id = ?1"
                  " ORDER BY position");
  for (Reading& reading : loaded) {
    cards.Reset();
    cards.Bind(1, reading.id);
    while (cards.Row())
      reading.cards.push_back({cards.Int(0), cards.Text(1), cards.Text(2), cards.Int(3) != 0, cards.Int(4) != 0});
    if (cards.code() != SQLITE_OK) return {{}, Why(cards.code())};
  }
  return {std::move(loaded), ""};
}

Result<std::optional<Reading>> Journal::Find(const std::string& id) {
  Statement reading(db_, std::string(kReadingColumns) + " WHERE id = ?1");
  reading.Bind(1, id);
  auto loaded = Load(reading);
  if (!loaded.ok()) return {std::nullopt, loaded.error};
  if (loaded.value.empty()) return {};
  return {std::move(loaded.value.front()), ""};
}

Result<std::vector<Reading>> Journal::List(const Query& query) {
  // The cards' sets are made once each (the filter through its index), not looked up per reading.
  Statement readings(db_, std::string(kReadingColumns) +
                              " WHERE (?1 = '' OR spread LIKE ?2 ESCAPE '\\' OR question LIKE ?2 ESCAPE '\\'"
                              " OR notes LIKE ?2 ESCAPE '\\'"
                              " OR id IN (SELECT reading_id FROM cards WHERE card LIKE ?2 ESCAPE '\\'))"
                              " AND (?3 = '' OR id IN (SELECT reading_id FROM cards WHERE card = ?3))" +
                              kOrder + " LIMIT ?4 OFFSET ?5");
  readings.Bind(1, query.text).Bind(2, Anywhere(query.text)).Bind(3, query.card);
  readings.Bind(4, query.limit).Bind(5, query.offset);
  return Load(readings);
}

Result<int> Journal::Count() {
  Statement count(db_, "SELECT count(*) FROM readings");
  if (count.Row()) return {count.Int(0), ""};
  return {{}, Why(count.code())};
}

Result<std::string> Journal::IntegrityCheck() {
  Statement check(db_, "PRAGMA integrity_check");
  std::string answer;
  while (check.Row()) answer += (answer.empty() ? "" : "\n") + check.Text(0);
  if (check.code() != SQLITE_OK) return {{}, Why(check.code())};
  return {answer, ""};
}

}  // namespace journal
