#pragma once

#include <sqlite3.h>

namespace journal {

// The schema this program writes; PRAGMA user_version holds the one a file has.
inline constexpr int kSchemaVersion = 2;

enum class SchemaState { Ready, Newer, Foreign };

// What the file is, read without writing to it: damage shows here as an error code, before
// anything has been written.
int Inspect(sqlite3* db, SchemaState& state);

// Brings the file up to kSchemaVersion in one transaction, so that a crash leaves it at the
// version it had. Files from a newer program and SQLite files that are not
// a journal are left untouched (state Newer or Foreign). Answers an SQLite result code.
int Migrate(sqlite3* db, SchemaState& state);

}  // namespace journal
