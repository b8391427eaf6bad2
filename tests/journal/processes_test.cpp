// Other programs on the same file: two writing at once, and one killed again and again mid-change.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <thread>

#include "journal_fixture.h"

namespace journal_test {
namespace {

using Processes = JournalFolder;

// Keeps readings first..first+count-1 with notes, in a process of its own; answers its pid.
pid_t StartWriter(const fs::path& file, int first, int count, int reportTo = -1) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  auto opened = journal::Journal::Open(file);
  if (!opened.ok()) {
    std::fprintf(stderr, "%s\n", opened.error.c_str());
    _exit(2);
  }
  for (int n = first; n < first + count; ++n) {
    journal::Reading reading = Numbered(n, n % 13 + 1);
    reading.notes = std::string(static_cast<std::size_t>(n % 7) * 4096, 'a' + static_cast<char>(n % 26));
    if (!opened.value->Restore(reading).ok()) _exit(3);
    // Told only once it is committed.
    if (reportTo >= 0 && write(reportTo, &n, sizeof n) != sizeof n) _exit(4);
  }
  _exit(0);
}

journal::Reading Expected(int n) {
  journal::Reading reading = Numbered(n, n % 13 + 1);
  reading.notes = std::string(static_cast<std::size_t>(n % 7) * 4096, 'a' + static_cast<char>(n % 26));
  return reading;
}

TEST_F(Processes, TwoWritingAtOnceLoseNothing) {
  const pid_t first = StartWriter(file, 0, 300);
  const pid_t second = StartWriter(file, 1000, 300);
  for (pid_t pid : {first, second}) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << pid << " status " << status;
  }
  auto journal = OpenOrFail();
  EXPECT_EQ(journal->Count().value, 600);
  for (int n : {0, 150, 299, 1000, 1150, 1299}) EXPECT_EQ(journal->Find(Numbered(n).id).value, Expected(n));
  EXPECT_EQ(journal->IntegrityCheck().value, "ok");
}

TEST_F(Processes, KilledWriterLosesNothingCommitted) {
  std::mt19937 random(2026);
  std::set<int> committed;
  for (int round = 0; round < 40; ++round) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    // Round 0 is killed while it creates the file; later ones at random moments of their changes.
    const pid_t writer = StartWriter(file, round * 10000, 10000, report[1]);
    close(report[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(round == 0 ? 300 : random() % 40000));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "round " << round << " ended by itself, status " << status;
    for (int n; read(report[0], &n, sizeof n) == sizeof n;) committed.insert(n);
    close(report[0]);
  }
  auto journal = OpenOrFail();
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->IntegrityCheck().value, "ok");
  EXPECT_GT(committed.size(), 100u);
  for (int n : committed) {
    auto found = journal->Find(Numbered(n).id);
    ASSERT_TRUE(found.value) << "reading " << n << " was committed and is gone";
    EXPECT_EQ(*found.value, Expected(n)) << "reading " << n;
  }
  // Besides those, at most the one change each killed writer was making.
  EXPECT_LE(journal->Count().value, static_cast<int>(committed.size()) + 40);
}

}  // namespace
}  // namespace journal_test
