#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The whole of a plain file of at most `maxBytes`, or nothing. Anything else at that path (a
// pipe, a device such as /dev/zero, a folder) is never read, and opening it never blocks; a file
// that grows past the limit while it is read gives nothing too. Memory stays within the limit
// whatever the file holds. Never throws.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace platform
