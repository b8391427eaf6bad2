#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "journal/journal.h"

namespace journal_test {

namespace fs = std::filesystem;

// A fresh folder in the temporary folder that anyone may enter (the unprivileged runs need to),
// gone afterwards.
class JournalFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    do folder = fs::temp_directory_path() / ("vv-journal-" + journal::NewId().substr(0, 12));
    while (!fs::create_directory(folder));
    using enum fs::perms;
    fs::permissions(folder, owner_all | group_read | group_exec | others_read | others_exec);
    file = folder / "journal.sqlite3";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
  }

  std::shared_ptr<journal::Journal> OpenOrFail(const fs::path& at) {
    auto opened = journal::Journal::Open(at);
    EXPECT_TRUE(opened.ok()) << opened.error;
    return opened.value;
  }
  std::shared_ptr<journal::Journal> OpenOrFail() { return OpenOrFail(file); }

  fs::path folder;
  fs::path file;
};

inline std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Every digit as 9: what a date or a numbered name looks like, whatever its numbers.
inline std::string Shape(std::string text) {
  for (char& c : text)
    if (c >= '0' && c <= '9') c = '9';
  return text;
}

// A reading made from a number alone, so that a check can tell what each one should hold.
inline journal::Reading Numbered(int n, int cardCount = 3) {
  static const char* const kCards[] = {"The Tower", "The Fool", "Three of Cups", "Queen of Swords", "The Moon"};
  journal::Reading reading;
  char id[40];
  std::snprintf(id, sizeof id, "%032x", n);
  reading.id = id;
  char when[40];
  std::snprintf(when, sizeof when, "2026-%02d-%02dT%02d:%02d:00Z", 1 + n / 10000 % 12, 1 + n / 100 % 28, n / 10 % 24,
                n % 60);
  reading.when = when;
  reading.spread = n % 2 ? "The Celtic Cross" : "Three Cards";
  reading.spreadNumber = n % 8;
  for (int p = 1; p <= cardCount; ++p)
    reading.cards.push_back({p, "Position " + std::to_string(p), kCards[(n + p) % 5], (n + p) % 3 == 0, p == 2});
  return reading;
}

}  // namespace journal_test

namespace journal {
// What a failing comparison shows.
inline void PrintTo(const Reading& reading, std::ostream* out) {
  *out << reading.id << " " << reading.when << " \"" << reading.spread << "\" " << reading.spreadNumber << " [";
  for (const Card& card : reading.cards)
    *out << " " << card.position << ":" << card.title << "=" << card.card << (card.reversed ? " reversed" : "")
         << (card.placedByHand ? " by hand" : "") << ";";
  *out << " ] question \"" << reading.question.substr(0, 80) << "\" notes of " << reading.notes.size() << " bytes";
}
}  // namespace journal
