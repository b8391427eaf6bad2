// The tests, and the children some of them start:
//   vv_journal_tests --keep-one FILE
// (run as an unprivileged user) opens the journal at FILE and keeps one reading in it; it prints
// the journal's error, if any, and exits 0 when the reading was kept, 2 when the journal did not
// open, 3 when keeping failed.
//   vv_journal_tests --write FILE FIRST COUNT
// is a writer that other tests kill (WriteReadings), where a process cannot simply be forked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "journal/journal.h"
#include "writer_child.h"

namespace {

int KeepOne(const char* file) {
  auto opened = journal::Journal::Open(file);
  if (!opened.ok()) {
    std::cout << opened.error;
    return 2;
  }
  auto kept = opened.value->Keep({journal::NewId(), journal::UtcNow(), "Three Cards", 1, {}, "", ""});
  std::cout << kept.error;
  return kept.ok() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--keep-one") == 0) return KeepOne(argv[2]);
  if (argc == 5 && std::strcmp(argv[1], "--write") == 0)
    return journal_test::WriteReadings(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), stdout);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
