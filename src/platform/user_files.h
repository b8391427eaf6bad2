#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Where the program keeps what it writes outside its own folder, for the user who runs it. Each
// is missing where the machine gives no place for it (no home folder, no desktop folder).
struct UserFiles {
  std::optional<std::filesystem::path> settings;  // the settings folder
  std::optional<std::filesystem::path> journal;   // the reading journal's folder
  std::optional<std::filesystem::path> launcher;  // the desktop launcher written at every start
};

}  // namespace platform
