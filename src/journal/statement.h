#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace journal {

// A prepared statement whose values are always bound, never spliced into the SQL text. Failures
// are kept in `code` and stop every later step, so a caller checks once at the end.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, int value);
  // Steps once: true while there is a row to read.
  bool Row();
  // Ready to run again with new values.
  void Reset();
  // Steps to the end.
  int Run();
  std::string Text(int column) const;
  int Int(int column) const;
  int code() const { return code_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
  int code_ = SQLITE_OK;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back unless committed. IMMEDIATE takes the write lock at once,
// so that two programs wait for one another at the start instead of failing half-way.
class Transaction {
 public:
  explicit Transaction(sqlite3* db);
  ~Transaction();
  int Commit();
  int code() const { return code_; }

 private:
  sqlite3* db_;
  int code_;
  bool open_;
};

}  // namespace journal
