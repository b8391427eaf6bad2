#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/user_files.h"

struct sqlite3;

// The reading journal: every reading kept in one SQLite file, with the person's question and notes.
// Plain values in, plain values out; no toolkit. Every change is one transaction, so a program that
// crashes or is killed loses at most the change being written (a power cut, at most the last few),
// and a second program writing the same file waits for it instead of losing it. Text goes to
// SQLite only through bound parameters.
namespace journal {

class Statement;

// One filled position of a reading.
struct Card {
  int position = 0;   // the position's number in its spread, from 1
  std::string title;  // the position's title
  std::string card;   // the card's name
  bool reversed = false;
  bool placedByHand = false;  // put there from a physical deck rather than dealt
  bool operator==(const Card&) const = default;
};

struct Reading {
  std::string id;      // stable across machines: 128 random bits as 32 hex digits (NewId)
  std::string when;    // UTC, ISO 8601: 2026-12-13T09:12:35Z (UtcNow)
  std::string spread;  // the spread's name
  int spreadNumber = 0;
  std::vector<Card> cards;  // by position
  std::string question;
  std::string notes;
  bool operator==(const Reading&) const = default;
};

// What an operation gives back: a value, or why it could not, in words a person can read.
template <class T>
struct Result {
  T value{};
  std::string error;  // empty when it worked
  bool ok() const { return error.empty(); }
};
struct Done {};

// What List answers. Empty text and card match every reading.
struct Query {
  std::string text;  // part of a card name, the spread, the question or the notes (ASCII letters in any case)
  std::string card;  // only readings where this card came up (the whole name)
  int limit = 50;
  int offset = 0;
};

std::string NewId();
std::string UtcNow();

// The journal's file in the program's folder for the person's data, if the machine gives one.
std::optional<std::filesystem::path> DefaultFile(const platform::UserFiles& files);

// Moves a journal that cannot be opened aside, with its WAL, under a dated name beside it
// (journal.sqlite3.damaged-20261213T091235Z), so that a fresh one can be started at the same path.
// Call only when the person agreed; nothing else ever renames, deletes or overwrites the file.
// Answers the new name.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file);

// One open journal file. Use it from one thread at a time; other programs (and other Journal
// objects on the same file) may write beside it.
class Journal {
 public:
  // Opens the journal at `file`, creating it and its folder when missing, and brings an older
  // file up to this program's schema. A file that cannot be used is left exactly as it was.
  static Result<std::shared_ptr<Journal>> Open(const std::filesystem::path& file);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Keeps a reading on the table: creates its entry, or replaces the date, spread and cards of the
  // entry with its id (cards opened later). The entry's question and notes are kept as they are.
  Result<Done> Keep(const Reading& reading);
  // Fails when the reading is no longer there (deleted elsewhere).
  Result<Done> SetQuestion(const std::string& id, const std::string& question);
  Result<Done> SetNotes(const std::string& id, const std::string& notes);

  // Removes a reading and answers it whole, so that Restore can undo the removal.
  Result<Reading> Delete(const std::string& id);
  // Puts a reading back whole (undo), unless one with its id is there already.
  Result<Done> Restore(const Reading& reading);
  Result<Done> DeleteAll();

  Result<std::optional<Reading>> Find(const std::string& id);
  // Newest first.
  Result<std::vector<Reading>> List(const Query& query = {});
  Result<int> Count();

  // The whole journal as one JSON document, and such a document merged in: readings whose id is
  // already there are left alone, so importing the same file twice adds nothing. Answers how many
  // readings were added.
  Result<std::string> ExportJson();
  Result<int> ImportJson(const std::string& json);

  // SQLite's own check of the whole file: "ok", or what is wrong.
  Result<std::string> IntegrityCheck();

 private:
  Journal(sqlite3* db, std::filesystem::path file);
  std::string Why(int code) const;
  Result<Done> Finish(int code) const;
  Result<std::vector<Reading>> Load(Statement& readings);
  Result<Done> Update(const char* sql, const std::string& id, const std::string& text);

  sqlite3* db_;
  std::filesystem::path file_;  // named in the error messages
};

}  // namespace journal
