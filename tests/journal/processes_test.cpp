// Other programs on the same file: two writing at once, and one killed again and again mid-change.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <random>
#include <set>
#include <thread>

#include "writer_child.h"

namespace journal_test {
namespace {

using Processes = JournalFolder;

// A writer in a process of its own (WriteReadings), which may be killed at any moment, as kill -9
// or a power switch would end it.
class Writer {
 public:
  Writer(const fs::path& file, int first, int count);
  ~Writer() { std::fclose(report_); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Kill();
  // Waits for its end: its exit code, or -1 when it was killed.
  int Wait();
  // Waits until it has committed its first reading.
  void WaitForFirst() { Read(1); }
  // Everything it told as committed (after Wait).
  const std::set<int>& Committed() {
    Read(-1);
    return committed_;
  }

 private:
  void Read(int lines) {
    for (int n; lines-- != 0 && std::fscanf(report_, "%d", &n) == 1;) committed_.insert(n);
  }

  std::FILE* report_ = nullptr;
  std::set<int> committed_;
#ifdef _WIN32
  static constexpr UINT kKilled = 137;
  HANDLE process_ = nullptr;
#else
  pid_t pid_ = -1;
#endif
};

#ifdef _WIN32
// This test program again, as `--write FILE FIRST COUNT`, its output into a pipe.
Writer::Writer(const fs::path& file, int first, int count) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  EXPECT_TRUE(CreatePipe(&read, &write, &inherited, 0));
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) + L"\" --write \"" + file.wstring() + L"\" " +
                         std::to_wstring(first) + L" " + std::to_wstring(count);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = write;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION started{};
  EXPECT_TRUE(CreateProcessW(self, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started));
  CloseHandle(write);
  CloseHandle(started.hThread);
  process_ = started.hProcess;
  report_ = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(read), _O_RDONLY | _O_TEXT), "r");
}

void Writer::Kill() { TerminateProcess(process_, kKilled); }

int Writer::Wait() {
  WaitForSingleObject(process_, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  CloseHandle(process_);
  return code == kKilled ? -1 : static_cast<int>(code);
}
#else
Writer::Writer(const fs::path& file, int first, int count) {
  int report[2];
  EXPECT_EQ(pipe(report), 0);
  pid_ = fork();
  if (pid_ == 0) {
    close(report[0]);
    _exit(WriteReadings(file, first, count, fdopen(report[1], "w")));
  }
  close(report[1]);
  report_ = fdopen(report[0], "r");
}

void Writer::Kill() { kill(pid_, SIGKILL); }

int Writer::Wait() {
  int status = 0;
  waitpid(pid_, &status, 0);
  return WIFSIGNALED(status) ? -1 : WEXITSTATUS(status);
}
#endif

TEST_F(Processes, TwoWritingAtOnceLoseNothing) {
  Writer first(file, 0, 300);
  Writer second(file, 1000, 300);
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(second.Wait(), 0);
  auto journal = OpenOrFail();
  EXPECT_EQ(journal->Count().value, 600);
  for (int n : {0, 150, 299, 1000, 1150, 1299}) EXPECT_EQ(journal->Find(Numbered(n).id).value, Written(n));
  EXPECT_EQ(journal->IntegrityCheck().value, "ok");
}

TEST_F(Processes, KilledWriterLosesNothingCommitted) {
  std::mt19937 random(2026);
  std::set<int> committed;
  for (int round = 0; round < 40; ++round) {
    Writer writer(file, round * 10000, 10000);
    // Round 0 is killed while it creates the file; later ones at random moments of their changes.
    if (round > 0) writer.WaitForFirst();
    std::this_thread::sleep_for(std::chrono::microseconds(round == 0 ? 300 : random() % 40000));
    writer.Kill();
    EXPECT_EQ(writer.Wait(), -1) << "round " << round << " ended by itself";
    const std::set<int>& told = writer.Committed();
    committed.insert(told.begin(), told.end());
  }
  auto journal = OpenOrFail();
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->IntegrityCheck().value, "ok");
  EXPECT_GT(committed.size(), 100u);
  for (int n : committed) {
    auto found = journal->Find(Numbered(n).id);
    ASSERT_TRUE(found.value) << "reading " << n << " was committed and is gone";
    EXPECT_EQ(*found.value, Written(n)) << "reading " << n;
  }
  // Besides those, at most the one change each killed writer was making.
  EXPECT_LE(journal->Count().value, static_cast<int>(committed.size()) + 40);
}

}  // namespace
}  // namespace journal_test
