#pragma once

#include <QString>
#include <filesystem>
#include <optional>

#include "platform/settings.h"

namespace view {

// Settings kept per user in a file of Qt's own (INI) in the program's settings folder, made when
// first written. Where the machine gives no settings folder nothing is kept: every read gives
// nothing and every write is lost.
class QtSettings : public platform::Settings {
 public:
  explicit QtSettings(const std::optional<std::filesystem::path>& folder);
  std::optional<bool> ReadBool(std::string_view key) override;
  void WriteBool(std::string_view key, bool value) override;

 private:
  std::optional<QString> file_;
};

}  // namespace view
