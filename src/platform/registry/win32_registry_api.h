/*
 * Declares the registry interface's implementation that passes calls to Windows' own ANSI registry
 * functions. Every override takes narrow char strings, and all of them except ExpandEnvironment
 * return a long status code.
 */
#pragma once

#include "platform/registry/registry_api.h"

namespace registry {

// The registry functions of Windows itself (the ANSI ones).
class Win32RegistryApi : public RegistryApi {
 public:
  long OpenKeyEx(HKey key, const char* subKey, std::uint32_t options, std::uint32_t access, HKey* result) override;
  long CreateKeyEx(HKey key, const char* subKey, std::uint32_t reserved, const char* className, std::uint32_t options,
                   std::uint32_t access, const void* security, HKey* result, std::uint32_t* disposition) override;
  long QueryValueEx(HKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                    std::uint32_t* size) override;
  long SetValueEx(HKey key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                  std::uint32_t size) override;
  long DeleteKey(HKey key, const char* subKey) override;
  long DeleteValue(HKey key, const char* valueName) override;
  // EnumKey takes the name buffer's size by value, while EnumValue takes it through a pointer, so
  // the two are called differently.
  long EnumKey(HKey key, std::uint32_t index, char* name, std::uint32_t size) override;
  long QueryInfoKey(HKey key, KeyInfo* info) override;
  long EnumValue(HKey key, std::uint32_t index, char* name, std::uint32_t* size) override;
  long CloseKey(HKey key) override;
  // Unlike the other overrides, this returns a count rather than a status.
  std::uint32_t ExpandEnvironment(const char* source, char* destination, std::uint32_t size) override;
};

}  // namespace registry
