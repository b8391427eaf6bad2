#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry_api.h"

namespace registry {

// A .reg text that could not be taken in, with the line where reading stopped (0 when the
// problem is the file as a whole).
class HiveFormatError : public std::runtime_error {
 public:
  HiveFormatError(std::size_t line, const std::string& message);
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

// A registry held in memory, with the behaviour programs see from the real one: key and
// value names compared without regard to case (ASCII letters), parents created with a key,
// typed values, subkeys and values listed in the order they were created, the same result
// codes (2 for a missing key or value, 234 for a buffer that is too small, 259 past the last
// item, 5 for a key that still has subkeys or for a handle without the right access, 6 for a
// handle that is not open). HKEY_CLASSES_ROOT is HKEY_LOCAL_MACHINE\SOFTWARE\Classes.
//
// Its contents can be read from and written to REGEDIT4 text (.reg files), so that they can
// be exchanged with a real registry.
class RegistryHive : public RegistryApi {
 public:
  // Bounds on what a .reg text may ask for; a text beyond them is refused as a whole.
  static constexpr std::size_t kMaxTextBytes = 16u << 20;
  static constexpr std::size_t kMaxKeyNameLength = 255;
  static constexpr std::size_t kMaxValueNameLength = 16383;
  static constexpr std::size_t kMaxKeyDepth = 512;
  static constexpr std::size_t kMaxValueBytes = 1u << 20;

  RegistryHive();
  ~RegistryHive() override;
  RegistryHive(const RegistryHive&) = delete;
  RegistryHive& operator=(const RegistryHive&) = delete;

  long OpenKeyEx(HKey key, const char* subKey, std::uint32_t options, std::uint32_t access, HKey* result) override;
  long CreateKeyEx(HKey key, const char* subKey, std::uint32_t reserved, const char* className, std::uint32_t options,
                   std::uint32_t access, const void* security, HKey* result, std::uint32_t* disposition) override;
  long QueryValueEx(HKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                    std::uint32_t* size) override;
  long SetValueEx(HKey key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                  std::uint32_t size) override;
  long DeleteKey(HKey key, const char* subKey) override;
  long DeleteValue(HKey key, const char* valueName) override;
  long EnumKey(HKey key, std::uint32_t index, char* name, std::uint32_t size) override;
  long QueryInfoKey(HKey key, KeyInfo* info) override;
  long EnumValue(HKey key, std::uint32_t index, char* name, std::uint32_t* size) override;
  long CloseKey(HKey key) override;
  // %NAME% is replaced by the environment variable NAME; unknown names stay as written.
  std::uint32_t ExpandEnvironment(const char* source, char* destination, std::uint32_t size) override;

  // Applies a REGEDIT4 text: key sections create keys, "[-...]" deletes a key with its
  // subkeys, value lines set values and "name"=- deletes one. The whole text is checked
  // before anything changes: on any fault HiveFormatError is thrown and the hive is as it was.
  void LoadRegText(std::string_view text);
  void LoadRegFile(const std::filesystem::path& file);
  // Writes every key and value as REGEDIT4 text (CRLF line ends, as the registry editor
  // writes them).
  std::string SaveRegText() const;
  void SaveRegFile(const std::filesystem::path& file) const;

  // Handles opened and not yet closed; the predefined roots are not counted.
  std::size_t OpenHandleCount() const { return handles_.size(); }

  struct Key;

 private:
  struct Handle {
    std::shared_ptr<Key> key;
    std::uint32_t access = 0;
  };

  long Resolve(HKey key, std::uint32_t access, std::shared_ptr<Key>* out) const;
  std::shared_ptr<Key> RootNode(std::int32_t root) const;
  HKey NewHandle(std::shared_ptr<Key> key, std::uint32_t access);

  std::vector<std::pair<std::int32_t, std::shared_ptr<Key>>> roots_;
  std::map<HKey, Handle> handles_;
  HKey nextHandle_ = 0x1000;
};

}  // namespace registry
