#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace journal {

// What went wrong with the journal at `file`, in words for the person rather than SQLite's.
std::string Explain(sqlite3* db, int code, const std::filesystem::path& file);

}  // namespace journal
