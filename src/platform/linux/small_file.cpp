#include "platform/linux/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace platform {
namespace {

bool IsSmallPlainFile(const struct stat& status, std::size_t maxBytes) {
  return S_ISREG(status.st_mode) && status.st_size >= 0 && static_cast<std::uintmax_t>(status.st_size) <= maxBytes;
}

std::optional<std::string> ReadOpenFile(int fd, std::size_t maxBytes) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !IsSmallPlainFile(status, maxBytes)) return std::nullopt;
  // One byte more than allowed tells a file that grew since from one that did not.
  std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    done += static_cast<std::size_t>(count);
    if (done > maxBytes) return std::nullopt;
    if (done == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // Looked at before it is opened, as opening some devices already does something.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !IsSmallPlainFile(status, maxBytes)) return std::nullopt;
  // Without blocking, in case a pipe has taken the file's place since.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  try {
    bytes = ReadOpenFile(fd, maxBytes);
  } catch (const std::bad_alloc&) {
    bytes.reset();
  }
  ::close(fd);
  return bytes;
}

}  // namespace platform
