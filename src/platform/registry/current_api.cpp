/*
 * Chooses the RegistryApi that every registry call goes through: the one set by SetRegistryApi, or
 * else a default built on first use. It also gives the running executable's name without folder or
 * extension.
 */
#include <filesystem>

#include "platform/registry/c_registry.h"
#include "platform/registry/registry_api.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/registry/win32_registry_api.h"
#else
#include "platform/registry/registry_hive.h"
#endif

namespace registry {

namespace {

RegistryApi* g_current = nullptr;

RegistryApi& DefaultApi() {
#ifdef _WIN32
  static Win32RegistryApi api;
#else
  static RegistryHive api;
#endif
  return api;
}

}  // namespace

RegistryApi& CurrentRegistryApi() { return g_current != nullptr ? *g_current : DefaultApi(); }

void SetRegistryApi(RegistryApi* api) { g_current = api; }

std::string ExecutableStem() {
#ifdef _WIN32
  char path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A length of MAX_PATH or more means the path was cut short, so an empty stem is returned.
  if (length == 0 || length >= MAX_PATH) return "";
  return std::filesystem::path(std::string(path, length)).stem().string();
#else
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.stem().string();
#endif
}

}  // namespace registry
