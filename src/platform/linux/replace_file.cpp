#include "platform/linux/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace platform {
namespace {

constexpr const char* kTemporarySuffix = ".tmp";
constexpr size_t kRandomLetters = 12;
// Older runs named their temporary after their process number, which has up to 7 digits.
constexpr size_t kMostTemporaryLetters = 16;

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting whether the last writes made it.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string TemporaryPrefix(const std::string& name) { return "." + name + "."; }

bool IsOurTemporaryName(const std::string& entry, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  const std::string suffix = kTemporarySuffix;
  if (entry.size() <= prefix.size() + suffix.size() || entry.rfind(prefix, 0) != 0 ||
      entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return false;
  }
  const std::string middle = entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
  if (middle.size() > kMostTemporaryLetters) return false;
  for (char ch : middle) {
    const bool alphanumeric = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    if (!alphanumeric) return false;
  }
  return true;
}

void RemoveStaleTemporaries(int folder, const std::string& name) {
  const int listing = ::dup(folder);
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    if (!IsOurTemporaryName(entry->d_name, name)) continue;
    struct stat status {};
    if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(entries);
}

std::string RandomLetters() {
  static constexpr char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::random_device entropy;
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  std::string letters;
  for (size_t i = 0; i < kRandomLetters; ++i) letters += kLetters[pick(entropy)];
  return letters;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

// The mode to give a new file of `mode` (the creation mask already applied): what the person took
// away from the group and others on the file already there stays away. The owner keeps what the
// program gives, so that a launcher stays one.
mode_t ModeFor(int folder, const std::string& name, mode_t mode) {
  struct stat old {};
  if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
    return mode & (old.st_mode | S_IRWXU);
  }
  return mode;
}

}  // namespace

bool ReplaceFileInFolder(const std::filesystem::path& folder, const std::string& name, const std::string& text,
                         mode_t mode) {
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0) return false;
  RemoveStaleTemporaries(directory.get(), name);

  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temporary = TemporaryPrefix(name) + RandomLetters() + kTemporarySuffix;
    // Created with the mode it is to have, which the creation mask narrows: nobody else may
    // write to it at any time.
    fd = ::openat(directory.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  mode & ~static_cast<mode_t>(S_IWGRP | S_IWOTH));
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  Descriptor file(fd);
  struct stat created {};
  const bool written = WriteAll(file.get(), text) && ::fstat(file.get(), &created) == 0 &&
                       ::fchmod(file.get(), ModeFor(directory.get(), name, created.st_mode & 07777)) == 0 &&
                       ::fsync(file.get()) == 0 && file.Close() &&
                       ::renameat(directory.get(), temporary.c_str(), directory.get(), name.c_str()) == 0;
  if (!written) {
    ::unlinkat(directory.get(), temporary.c_str(), 0);
    return false;
  }
  ::fsync(directory.get());
  return true;
}

}  // namespace platform
