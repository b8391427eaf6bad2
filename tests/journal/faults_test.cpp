// Files the journal cannot use: it says why in plain words and leaves them exactly as they were.
#include <cstdio>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "journal_fixture.h"

namespace journal_test {
namespace {

std::string Utf8(const fs::path& path) {
  const std::u8string name = path.u8string();
  return {name.begin(), name.end()};
}

// Every name in the folder and each file's bytes, to show that nothing was written or removed.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files[Utf8(entry.path())] = entry.is_regular_file() ? Contents(entry.path()) : "(folder)";
  return files;
}

// A message for people, not SQLite's own words.
void ExpectPlainWords(const std::string& error, const std::string& saying) {
  EXPECT_NE(error.find(saying), std::string::npos) << error;
  EXPECT_EQ(error.find("SQLITE"), std::string::npos) << error;
  EXPECT_EQ(error.find("sqlite3_"), std::string::npos) << error;
}

std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 8192; ++i) bytes += static_cast<char>(i * 7919 % 251);
  return bytes;
}

using Faults = JournalFolder;

TEST_F(Faults, DamagedFileOrAFolderIsRefusedAndLeftAlone) {
  const struct {
    const char* what;
    std::string bytes;  // empty: a folder
    const char* saying;
  } kCases[] = {
      {"garbage", Garbage(), "is damaged or is not a journal. It has been left as it is."},
      {"text", "These are my notes, not a database.\n", "is damaged or is not a journal."},
      // A journal whose first page was overwritten: its header is still that of SQLite.
      {"torn", "SQLite format 3" + std::string(1, '\0') + Garbage(), "is damaged or is not a journal."},
      {"a folder", "", "is a folder, not a journal file."},
  };
  for (const auto& c : kCases) {
    const fs::path at = folder / c.what / "journal.sqlite3";
    fs::create_directories(c.bytes.empty() ? at : at.parent_path());
    if (!c.bytes.empty()) Write(at, c.bytes);
    const auto before = Snapshot(folder);
    auto opened = journal::Journal::Open(at);
    EXPECT_FALSE(opened.ok()) << c.what;
    ExpectPlainWords(opened.error, c.saying);
    EXPECT_EQ(Snapshot(folder), before) << c.what;
  }
}

TEST_F(Faults, DamagedFileIsMovedAsideOnlyWhenAsked) {
  const std::string damaged = Garbage();
  // Twice, most likely within one second: the first one set aside is not overwritten.
  for (int time = 0; time < 2; ++time) {
    Write(file, damaged + std::to_string(time));
    Write(file.string() + "-wal", "its log");
    ASSERT_FALSE(journal::Journal::Open(file).ok());
    EXPECT_EQ(Contents(file.string() + "-wal"), "its log");  // closing it did not clear its log
    auto aside = journal::MoveAside(file);
    ASSERT_TRUE(aside.ok()) << aside.error;
    const std::string shape = Shape(aside.value.filename().string());
    EXPECT_TRUE(shape == "journal.sqlite9.damaged-99999999T999999Z" ||
                shape == "journal.sqlite9.damaged-99999999T999999Z-9")
        << aside.value;
    EXPECT_EQ(Contents(aside.value), damaged + std::to_string(time));
    EXPECT_EQ(Contents(aside.value.string() + "-wal"), "its log");
    EXPECT_FALSE(fs::exists(file));
    auto fresh = OpenOrFail();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Count().value, 0);
    fresh.reset();
    fs::remove(file);
    fs::remove(file.string() + "-wal");
    fs::remove(file.string() + "-shm");
  }
  int setAside = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    setAside += entry.path().filename().string().ends_with("Z") || entry.path().filename().string().ends_with("-2");
  EXPECT_EQ(setAside, 2);
  EXPECT_FALSE(journal::MoveAside(file).ok());  // nothing there to move
}

// A folder named in letters of any script (a Windows user's name, say): named as it is in what the
// person reads, and set aside and started afresh there like anywhere else.
TEST_F(Faults, FolderNamedInAnyLetters) {
  const fs::path named = folder / fs::path(u8"Ünïcödé 日本 🃏");
  const fs::path at = named / "journal.sqlite3";
  fs::create_directories(named);
  Write(at, Garbage());
  auto opened = journal::Journal::Open(at);
  ASSERT_FALSE(opened.ok());
  ExpectPlainWords(opened.error, Utf8(at));
  ASSERT_TRUE(journal::MoveAside(at).ok());
  auto fresh = OpenOrFail(at);
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->Keep(Numbered(1)).ok());
  EXPECT_EQ(fresh->Count().value, 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(named), fs::directory_iterator()),
            4)  // the journal, its WAL and index, the damaged one
      << "in " << Utf8(named);
}

#ifndef _WIN32
// Access rights as POSIX has them; Windows has no user "nobody" to run as.
struct ChildRun {
  int status;
  std::string output;
};

// Runs this test program's --keep-one as the user nobody; root may read and write anything, so
// only another user meets the permissions.
ChildRun KeepOneAsNobody(const fs::path& at) {
  const std::string command = "setpriv --reuid=nobody --regid=nogroup --clear-groups " +
                              fs::read_symlink("/proc/self/exe").string() + " --keep-one '" + at.string() + "'";
  FILE* child = popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  while (child && fgets(buffer, sizeof buffer, child)) output += buffer;
  const int status = child ? pclose(child) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST_F(Faults, WhatAnotherUserMayNotWrite) {
  if (geteuid() != 0) GTEST_SKIP() << "changing to the user nobody needs root";
  // Made by root, each one a journal with a reading in it.
  auto made = [&](const char* name, fs::perms folderMode, fs::perms fileMode) {
    const fs::path at = folder / name / "journal.sqlite3";
    fs::create_directories(at.parent_path());
    OpenOrFail(at)->Keep(Numbered(1));
    fs::permissions(at, fileMode);
    fs::permissions(at.parent_path(), folderMode);
    return at;
  };
  using enum fs::perms;
  const fs::perms open = owner_all | group_read | group_exec | others_read | others_exec;
  const fs::perms readOnlyFolder = owner_read | owner_exec | group_read | group_exec | others_read | others_exec;
  const struct {
    fs::path at;
    const char* saying;
  } kCases[] = {
      {made("unreadable", open, owner_read | owner_write), "may not be read or written by you."},
      {made("read-only file", open, owner_read | owner_write | others_read), "is read-only"},
      {made("read-only folder", readOnlyFolder, owner_read | owner_write | others_read | others_write), "is read-only"},
      {folder / "read-only folder" / "new.sqlite3", "cannot be opened or created there."},
  };
  const auto before = Snapshot(folder);
  for (const auto& c : kCases) {
    const ChildRun run = KeepOneAsNobody(c.at);
    EXPECT_EQ(run.status, 2) << c.at << ": " << run.output;
    ExpectPlainWords(run.output, c.saying);
    EXPECT_NE(run.output.find(c.at.string()), std::string::npos) << run.output;
  }
  EXPECT_EQ(Snapshot(folder), before);
}

#endif

}  // namespace
}  // namespace journal_test
