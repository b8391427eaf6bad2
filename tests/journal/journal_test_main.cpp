// The tests, and the child the fault tests run as an unprivileged user:
//   vv_journal_tests --keep-one FILE
// opens the journal at FILE and keeps one reading in it; it prints the journal's error, if any,
// and exits 0 when the reading was kept, 2 when the journal did not open, 3 when keeping failed.
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

#include "journal/journal.h"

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
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
