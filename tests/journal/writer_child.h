#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "journal_fixture.h"

namespace journal_test {

// Reading n as the writers keep it: its cards, and notes of up to 24 kB.
inline journal::Reading Written(int n) {
  journal::Reading reading = Numbered(n, n % 13 + 1);
  reading.notes = std::string(static_cast<std::size_t>(n % 7) * 4096, 'a' + static_cast<char>(n % 26));
  return reading;
}

// What a writer process does: keeps readings first..first+count-1 and tells each number on a line
// of `report` once it is committed. Answers the process's exit code.
inline int WriteReadings(const std::filesystem::path& file, int first, int count, std::FILE* report) {
  auto opened = journal::Journal::Open(file);
  if (!opened.ok()) {
    std::fprintf(stderr, "%s\n", opened.error.c_str());
    return 2;
  }
  for (int n = first; n < first + count; ++n) {
    if (!opened.value->Restore(Written(n)).ok()) return 3;
    std::fprintf(report, "%d\n", n);
    if (std::fflush(report) != 0) return 4;
  }
  return 0;
}

}  // namespace journal_test
