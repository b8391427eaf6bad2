#pragma once

#include "platform/registry/c_registry.h"
#include "platform/settings.h"

namespace platform {

// The user's own key, under which the settings are values.
inline constexpr const char* kSettingsKey = "Software\\Velora's Vudove";

// Settings kept per user in the registry, under HKEY_CURRENT_USER\Software\Velora's Vudove, through
// the registry class: a yes or no is a REG_DWORD of 1 or 0. The class's shared settings, and the
// key that start-up left open in them, are as they were after every read and write.
class RegistrySettings : public Settings {
 public:
  std::optional<bool> ReadBool(std::string_view key) override;
  void WriteBool(std::string_view key, bool value) override;

 private:
  registry::cRegistry registry_;
};

}  // namespace platform
