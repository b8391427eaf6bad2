#include "platform/registry/registry_settings.h"

#include <string>
#include <variant>

namespace platform {
namespace {

using registry::cRegistry;

// The registry class keeps one set of settings for the whole process, the key start-up opened
// among them: a settings read or write borrows the set and gives it back as it found it.
class BorrowedRegistryState {
 public:
  BorrowedRegistryState() : saved_(cRegistry::Shared()) { cRegistry::Shared().KeyHandle = 0; }
  ~BorrowedRegistryState() { cRegistry::Shared() = saved_; }
  BorrowedRegistryState(const BorrowedRegistryState&) = delete;
  BorrowedRegistryState& operator=(const BorrowedRegistryState&) = delete;

 private:
  registry::RegistryState saved_;
};

}  // namespace

std::optional<bool> RegistrySettings::ReadBool(std::string_view key) {
  BorrowedRegistryState borrowed;
  registry::RegistryState& shared = cRegistry::Shared();
  registry::RegistryApi& api = registry::CurrentRegistryApi();
  if (api.OpenKeyEx(registry::RootKey(registry::kHKeyCurrentUser), kSettingsKey, 0, registry::kKeyQueryValue,
                    &shared.KeyHandle) != registry::kSuccess) {
    return std::nullopt;
  }
  shared.ValueKey = std::string(key);
  shared.Default = std::monostate{};
  const registry::Variant value = registry_.Value();
  api.CloseKey(shared.KeyHandle);
  const auto* number = std::get_if<std::int32_t>(&value);
  if (number == nullptr || (*number != 0 && *number != 1)) return std::nullopt;
  return *number == 1;
}

void RegistrySettings::WriteBool(std::string_view key, bool value) {
  BorrowedRegistryState borrowed;
  registry::RegistryState& shared = cRegistry::Shared();
  shared.ClassKey = registry::kHKeyCurrentUser;
  shared.SectionKey = kSettingsKey;
  shared.ValueKey = std::string(key);
  shared.ValueType = static_cast<std::int32_t>(registry::kRegDword);
  try {
    registry_.Value(registry::Variant(std::int32_t{value ? 1 : 0}));
  } catch (const registry::RegistryError&) {
    // A key that cannot be written to loses the choice; the program goes on without it.
  }
}

}  // namespace platform
