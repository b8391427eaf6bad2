// The .reg text loader over arbitrary bytes: it loads or refuses with a format error, and what it
// loaded saves and loads again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/registry/registry_hive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  registry::RegistryHive hive;
  try {
    hive.LoadRegText(text);
  } catch (const registry::HiveFormatError&) {
    return 0;
  }
  const std::string saved = hive.SaveRegText();
  registry::RegistryHive again;
  again.LoadRegText(saved);  // a format error here is a finding: our own output must load
  if (again.SaveRegText() != saved) std::abort();
  return 0;
}
