/*
 * Passes each registry call straight to the Win32 ANSI registry functions, turning the program's
 * numeric handles into native HKEY values and back by a bit-preserving cast. DWORD out-values are
 * copied into the caller's fixed-width integers. Where a result pointer is required, a null one is
 * refused before the system is called. Every other return value is the Win32 error code as given.
 */
#include "platform/registry/win32_registry_api.h"

#include <windows.h>

namespace registry {

namespace {

// The cast keeps the bit pattern, so a handle that Number produced reaches the same system key
// when passed back through Native.
HKEY Native(HKey key) { return reinterpret_cast<HKEY>(key); }
HKey Number(HKEY key) { return reinterpret_cast<HKey>(key); }

}  // namespace

long Win32RegistryApi::OpenKeyEx(HKey key, const char* subKey, std::uint32_t options, std::uint32_t access,
                                 HKey* result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  HKEY opened = nullptr;
  // On failure the caller's result is set to 0 rather than whatever the system left in opened.
  const LONG rc = RegOpenKeyExA(Native(key), subKey, options, access, &opened);
  *result = rc == ERROR_SUCCESS ? Number(opened) : 0;
  return rc;
}

long Win32RegistryApi::CreateKeyEx(HKey key, const char* subKey, std::uint32_t reserved, const char* className,
                                   std::uint32_t options, std::uint32_t access, const void* security, HKey* result,
                                   std::uint32_t* disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  HKEY opened = nullptr;
  DWORD how = 0;
  const LONG rc = RegCreateKeyExA(Native(key), subKey, reserved, const_cast<char*>(className), options, access,
                                  static_cast<LPSECURITY_ATTRIBUTES>(const_cast<void*>(security)), &opened, &how);
  *result = rc == ERROR_SUCCESS ? Number(opened) : 0;
  // Written even when the create failed, holding how's value at that point.
  if (disposition != nullptr) *disposition = how;
  return rc;
}

long Win32RegistryApi::QueryValueEx(HKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                                    std::uint32_t* size) {
  DWORD t = 0;
  // A null size is passed through as null, so the system reports only the type or whether the
  // value exists. Otherwise *size receives the length the system reported, which on
  // ERROR_MORE_DATA is the size needed.
  DWORD n = size != nullptr ? *size : 0;
  const LONG rc = RegQueryValueExA(Native(key), valueName, nullptr, &t, data, size != nullptr ? &n : nullptr);
  if (type != nullptr) *type = t;
  if (size != nullptr) *size = n;
  return rc;
}

long Win32RegistryApi::SetValueEx(HKey key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                                  std::uint32_t size) {
  return RegSetValueExA(Native(key), valueName, 0, type, data, size);
}

long Win32RegistryApi::DeleteKey(HKey key, const char* subKey) { return RegDeleteKeyA(Native(key), subKey); }

long Win32RegistryApi::DeleteValue(HKey key, const char* valueName) { return RegDeleteValueA(Native(key), valueName); }

long Win32RegistryApi::EnumKey(HKey key, std::uint32_t index, char* name, std::uint32_t size) {
  // RegEnumKeyA reports no name length, so callers learn only the result code.
  return RegEnumKeyA(Native(key), index, name, size);
}

long Win32RegistryApi::QueryInfoKey(HKey key, KeyInfo* info) {
  if (info == nullptr) return ERROR_INVALID_PARAMETER;
  DWORD subKeys = 0, maxSubKey = 0, values = 0, maxValueName = 0, maxValueData = 0;
  // Class name, security size and last-write time are not requested. *info is filled even when rc
  // is an error.
  const LONG rc = RegQueryInfoKeyA(Native(key), nullptr, nullptr, nullptr, &subKeys, &maxSubKey, nullptr, &values,
                                   &maxValueName, &maxValueData, nullptr, nullptr);
  *info = KeyInfo{subKeys, maxSubKey, values, maxValueName, maxValueData};
  return rc;
}

long Win32RegistryApi::EnumValue(HKey key, std::uint32_t index, char* name, std::uint32_t* size) {
  if (size == nullptr) return ERROR_INVALID_PARAMETER;
  DWORD n = *size;
  // Type and data are skipped. *size changes only on success, so after ERROR_MORE_DATA the caller
  // keeps its own value.
  const LONG rc = RegEnumValueA(Native(key), index, name, &n, nullptr, nullptr, nullptr, nullptr);
  if (rc == ERROR_SUCCESS) *size = n;
  return rc;
}

long Win32RegistryApi::CloseKey(HKey key) { return RegCloseKey(Native(key)); }

std::uint32_t Win32RegistryApi::ExpandEnvironment(const char* source, char* destination, std::uint32_t size) {
  return ExpandEnvironmentStringsA(source, destination, size);
}

}  // namespace registry
