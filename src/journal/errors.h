#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace journal {

// A file's name as the messages show it: UTF-8 on every system (a narrow string of a Windows path
// holding letters outside the ANSI code page cannot be made).
std::string Shown(const std::filesystem::path& file);

// What went wrong with the journal at `file`, in words for the person rather than SQLite's.
std::string Explain(sqlite3* db, int code, const std::filesystem::path& file);

}  // namespace journal
