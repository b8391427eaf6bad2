#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry/registry_api.h"

// Direct registry access for the tests, beside the class under test: what is stored, planting
// values, and clearing a test tree away.
namespace registry::testing {

struct StoredValue {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;
  bool operator==(const StoredValue&) const = default;
};

inline std::vector<std::uint8_t> Bytes(std::string_view text, bool withNul = true) {
  std::vector<std::uint8_t> out(text.begin(), text.end());
  if (withNul) out.push_back(0);
  return out;
}

inline std::optional<StoredValue> Stored(RegistryApi& api, std::int32_t root, const std::string& path,
                                         const std::string& name) {
  HKey key = 0;
  if (api.OpenKeyEx(RootKey(root), path.c_str(), 0, kKeyQueryValue, &key) != kSuccess) {
    return std::nullopt;
  }
  StoredValue value;
  std::uint32_t size = 0;
  std::optional<StoredValue> result;
  if (api.QueryValueEx(key, name.c_str(), &value.type, nullptr, &size) == kSuccess) {
    value.data.resize(size);
    if (api.QueryValueEx(key, name.c_str(), &value.type, value.data.data(), &size) == kSuccess) {
      result = value;
    }
  }
  api.CloseKey(key);
  return result;
}

inline bool KeyPresent(RegistryApi& api, std::int32_t root, const std::string& path) {
  HKey key = 0;
  if (api.OpenKeyEx(RootKey(root), path.c_str(), 0, kKeyQueryValue, &key) != kSuccess) {
    return false;
  }
  api.CloseKey(key);
  return true;
}

inline long Plant(RegistryApi& api, std::int32_t root, const std::string& path, const std::string& name,
                  std::uint32_t type, const std::vector<std::uint8_t>& data) {
  HKey key = 0;
  long rc = api.CreateKeyEx(RootKey(root), path.c_str(), 0, "", kOptionNonVolatile, kKeyAllAccessBits, nullptr, &key,
                            nullptr);
  if (rc != kSuccess) return rc;
  rc = api.SetValueEx(key, name.c_str(), type, data.data(), static_cast<std::uint32_t>(data.size()));
  api.CloseKey(key);
  return rc;
}

// Deletes subKey of parent and everything below it, one name at a time (whole paths given to
// the ANSI functions may be limited to 260 characters); a missing key is fine.
inline void DeleteTreeAt(RegistryApi& api, HKey parent, const std::string& subKey) {
  HKey key = 0;
  if (api.OpenKeyEx(parent, subKey.c_str(), 0, kKeyAllAccessBits, &key) != kSuccess) return;
  std::vector<std::string> children;
  char name[256];
  for (std::uint32_t i = 0; api.EnumKey(key, i, name, sizeof name) == kSuccess; ++i) {
    children.emplace_back(name);
  }
  for (const auto& child : children) DeleteTreeAt(api, key, child);
  api.CloseKey(key);
  api.DeleteKey(parent, subKey.c_str());
}

inline void DeleteTree(RegistryApi& api, std::int32_t root, const std::string& path) {
  DeleteTreeAt(api, RootKey(root), path);
}

}  // namespace registry::testing
