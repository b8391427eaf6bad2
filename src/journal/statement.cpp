/*
 * Wraps SQLite prepared statements and transactions so that the first failing result code sticks.
 * Once code_ holds an error, Bind and Row skip their calls, and the error is what Run and code
 * report. Transaction begins an immediate transaction and rolls it back in its destructor unless
 * Commit succeeded.
 */
#include "journal/statement.h"

namespace journal {

Statement::Statement(sqlite3* db, std::string_view sql) {
  code_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, std::string_view text) {
  if (code_ == SQLITE_OK)
    code_ = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return *this;
}

Statement& Statement::Bind(int index, int value) {
  if (code_ == SQLITE_OK) code_ = sqlite3_bind_int(statement_, index, value);
  return *this;
}

bool Statement::Row() {
  // SQLITE_ROW is let through as well, so that a statement still yielding rows can be stepped
  // again.
  if (code_ != SQLITE_OK && code_ != SQLITE_ROW) return false;
  code_ = sqlite3_step(statement_);
  if (code_ == SQLITE_ROW) return true;
  // A finished statement counts as success, so Run returns SQLITE_OK rather than SQLITE_DONE.
  if (code_ == SQLITE_DONE) code_ = SQLITE_OK;
  return false;
}

void Statement::Reset() {
  if (!statement_) return;
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  code_ = SQLITE_OK;
}

int Statement::Run() {
  while (Row()) {
  }
  return code_;
}

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The byte count is asked for after the text, so it is the length of that text, and embedded NUL
  // bytes survive; an SQL NULL gives an empty string.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

int Statement::Int(int column) const { return sqlite3_column_int(statement_, column); }

Transaction::Transaction(sqlite3* db)
    : db_(db), code_(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)), open_(code_ == SQLITE_OK) {}

Transaction::~Transaction() {
  if (open_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

int Transaction::Commit() {
  if (!open_) return code_;
  code_ = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  // The transaction stays open only when COMMIT failed and SQLite still has it open (autocommit
  // off), so that the destructor rolls it back.
  open_ = code_ != SQLITE_OK && sqlite3_get_autocommit(db_) == 0;
  return code_;
}

}  // namespace journal
