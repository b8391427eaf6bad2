#pragma once

#include <cstdint>

// The registry functions the registry class needs, with the argument order and the result
// codes of the Win32 ANSI functions they stand for. Two implementations exist: the real one on
// Windows and a portable hive used on other systems and in tests.
namespace registry {

// A key handle as a number: 0 is no key; the predefined roots keep their Win32 values
// (HKEY_CLASSES_ROOT is the 32-bit 0x80000000 widened with its sign, as Windows does).
using HKey = std::uintptr_t;

constexpr HKey RootKey(std::int32_t classKey) { return static_cast<HKey>(static_cast<std::intptr_t>(classKey)); }

constexpr std::int32_t kHKeyClassesRoot = static_cast<std::int32_t>(0x80000000u);
constexpr std::int32_t kHKeyCurrentUser = static_cast<std::int32_t>(0x80000001u);
constexpr std::int32_t kHKeyLocalMachine = static_cast<std::int32_t>(0x80000002u);
constexpr std::int32_t kHKeyUsers = static_cast<std::int32_t>(0x80000003u);
constexpr std::int32_t kHKeyCurrentConfig = static_cast<std::int32_t>(0x80000005u);

// Result codes.
constexpr long kSuccess = 0;
constexpr long kFileNotFound = 2;
constexpr long kAccessDenied = 5;
constexpr long kInvalidHandle = 6;
constexpr long kInvalidData = 13;
constexpr long kInvalidParameter = 87;
constexpr long kBadPathname = 161;
constexpr long kMoreData = 234;
constexpr long kNoMoreItems = 259;
constexpr long kKeyDeleted = 1018;

// Value types.
constexpr std::uint32_t kRegNone = 0;
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegExpandSz = 2;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;
constexpr std::uint32_t kRegDwordBigEndian = 5;
constexpr std::uint32_t kRegMultiSz = 7;

// Access rights.
constexpr std::uint32_t kKeyQueryValue = 0x0001;
constexpr std::uint32_t kKeySetValue = 0x0002;
constexpr std::uint32_t kKeyCreateSubKey = 0x0004;
constexpr std::uint32_t kKeyEnumerateSubKeys = 0x0008;
constexpr std::uint32_t kKeyNotify = 0x0010;
constexpr std::uint32_t kKeyCreateLink = 0x0020;
constexpr std::uint32_t kKeyAllAccessBits = 0x003F;

constexpr std::uint32_t kOptionNonVolatile = 0;

// What RegQueryInfoKeyA reports; lengths in characters without the terminating NUL.
struct KeyInfo {
  std::uint32_t subKeyCount = 0;
  std::uint32_t maxSubKeyLength = 0;
  std::uint32_t valueCount = 0;
  std::uint32_t maxValueNameLength = 0;
  std::uint32_t maxValueDataLength = 0;
};

class RegistryApi {
 public:
  virtual ~RegistryApi() = default;

  // RegOpenKeyExA. On failure *result is 0.
  virtual long OpenKeyEx(HKey key, const char* subKey, std::uint32_t options, std::uint32_t access, HKey* result) = 0;
  // RegCreateKeyExA: opens the key or creates it with its missing parents. On failure *result
  // is 0. disposition may be null.
  virtual long CreateKeyEx(HKey key, const char* subKey, std::uint32_t reserved, const char* className,
                           std::uint32_t options, std::uint32_t access, const void* security, HKey* result,
                           std::uint32_t* disposition) = 0;
  // RegQueryValueExA: with data null gives type and size; 234 when *size is too small.
  virtual long QueryValueEx(HKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                            std::uint32_t* size) = 0;
  virtual long SetValueEx(HKey key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                          std::uint32_t size) = 0;
  virtual long DeleteKey(HKey key, const char* subKey) = 0;
  virtual long DeleteValue(HKey key, const char* valueName) = 0;
  // RegEnumKeyA: size is the buffer's size in characters, NUL included.
  virtual long EnumKey(HKey key, std::uint32_t index, char* name, std::uint32_t size) = 0;
  virtual long QueryInfoKey(HKey key, KeyInfo* info) = 0;
  // RegEnumValueA, name only: *size holds the buffer's size on entry and the name's length
  // without its NUL on success.
  virtual long EnumValue(HKey key, std::uint32_t index, char* name, std::uint32_t* size) = 0;
  virtual long CloseKey(HKey key) = 0;
  // ExpandEnvironmentStringsA: the size needed, NUL included (0 on failure); writes the
  // result only when it fits in size characters.
  virtual std::uint32_t ExpandEnvironment(const char* source, char* destination, std::uint32_t size) = 0;
};

// The implementation the registry class and the start-up code use: the Win32 functions on
// Windows, a process-wide portable hive elsewhere. Tests put their own in place.
RegistryApi& CurrentRegistryApi();
// Makes api the current implementation (null restores the default). The caller keeps it
// alive while it is current.
void SetRegistryApi(RegistryApi* api);

}  // namespace registry
