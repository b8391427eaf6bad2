#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Choices a person makes that outlast the run, kept for the user who runs the program. A store
// that cannot be read or written loses nothing but the choice: the program never fails on it.
class Settings {
 public:
  virtual ~Settings() = default;
  // What was last written under key, or nothing when it never was or reads as no yes or no.
  virtual std::optional<bool> ReadBool(std::string_view key) = 0;
  virtual void WriteBool(std::string_view key, bool value) = 0;
};

}  // namespace platform
