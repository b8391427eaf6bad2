// Start-up's read of the applied DPI over arbitrary value data: the first byte picks the value's
// registry type, the rest is its data. Whatever is stored, the read gives an answer and the key
// is left as start-up leaves it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/registry/registry_hive.h"
#include "platform/windows/registry_display_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  registry::RegistryHive hive;
  registry::SetRegistryApi(&hive);
  registry::HKey key = 0;
  if (hive.CreateKeyEx(registry::RootKey(registry::kHKeyCurrentUser), "Control Panel\\Desktop\\WindowMetrics", 0, "",
                       registry::kOptionNonVolatile, registry::kKeyAllAccessBits, nullptr, &key,
                       nullptr) == registry::kSuccess) {
    const std::uint32_t type = data[0] % 16;  // the known types and a few beyond them
    hive.SetValueEx(key, "AppliedDPI", type, data + 1, static_cast<std::uint32_t>(size - 1));
    hive.CloseKey(key);
  }
  platform::RegistryDisplaySettings display;
  const platform::AppliedDpi dpi = display.ReadAppliedDpi();
  (void)dpi;
  registry::cRegistry::Shared() = registry::RegistryState();
  registry::SetRegistryApi(nullptr);
  return 0;
}
