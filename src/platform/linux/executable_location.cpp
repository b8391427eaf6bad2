/*
 * Finds the running executable by reading the /proc/self/exe link; a failed read gives an empty
 * path.
 */
#include "platform/linux/executable_location.h"

#include <system_error>

namespace platform {

std::filesystem::path RunningExecutable() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

}  // namespace platform
