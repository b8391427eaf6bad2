/*
 * Turns a failed SQLite result code for the journal file into a sentence for the person. Explain
 * first checks whether the path is a folder, and otherwise maps the primary result code to a
 * message. When SQLite reports only that it could not open the file or that I/O failed, Explain
 * asks Denied whether the operating system's error was a refusal of access.
 */
#include "journal/errors.h"

#include <cerrno>
#include <system_error>

namespace journal {
namespace {

bool Denied(sqlite3* db) {
  // With no handle there is no system error to read, and 0 matches none of the access-denied
  // values.
  const int error = db ? sqlite3_system_errno(db) : 0;
#ifdef _WIN32
  constexpr int kAccessDenied = 5;  // ERROR_ACCESS_DENIED, what Windows tells SQLite
  return error == kAccessDenied;
#else
  return error == EACCES || error == EPERM;
#endif
}

}  // namespace

std::string Shown(const std::filesystem::path& file) {
  const std::u8string name = file.u8string();
  // Copies the char8_t bytes into a plain std::string so they can be joined with the message text.
  return {name.begin(), name.end()};
}

std::string Explain(sqlite3* db, int code, const std::filesystem::path& file) {
  const std::string named = "The journal \"" + Shown(file) + "\"";
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) return "\"" + Shown(file) + "\" is a folder, not a journal file.";
  // Masking keeps the primary code. For example, SQLITE_IOERR_READ, which is 10 | 1 << 8 = 266,
  // lands in the SQLITE_IOERR case.
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return named + " is damaged or is not a journal. It has been left as it is.";
    case SQLITE_READONLY:
      return named + " is read-only (the file or its folder), so nothing can be kept in it.";
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return named + " may not be read or written by you.";
    case SQLITE_CANTOPEN:
      if (Denied(db)) return named + " may not be read or written by you.";
      return named + " cannot be opened or created there.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return named + " is kept busy by another program; the change was not made. Try again.";
    case SQLITE_FULL:
      return "The disk that holds the journal \"" + Shown(file) + "\" is full; the change was not kept.";
    case SQLITE_IOERR:
      if (Denied(db)) return named + " may not be read or written by you.";
      return named + " could not be read or written: the disk gave an error.";
    case SQLITE_NOMEM:
      return "There was not enough memory to use the journal.";
    default:
      // sqlite3_errstr is given the full code, so any code without a case here still gets SQLite's
      // own wording.
      return named + " could not be used (" + sqlite3_errstr(code) + ").";
  }
}

}  // namespace journal
