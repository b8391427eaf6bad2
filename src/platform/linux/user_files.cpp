/*
 * Builds the settings folder, journal folder and launcher path from environment variables, each
 * folder a program-named child of an XDG base folder.
 */
#include "platform/linux/user_files.h"

#include <string>

namespace platform {
namespace {

std::optional<std::filesystem::path> BaseFolder(const EnvironmentLookup& environment, const std::string& variable,
                                                const std::filesystem::path& underHome) {
  // An absolute variable wins. An unset, empty or relative one falls back under $HOME: with
  // XDG_CONFIG_HOME unset and HOME=/home/a, this gives /home/a/.config.
  if (auto folder = environment(variable); folder && !folder->empty() && folder->front() == '/') return *folder;
  const auto home = environment("HOME");
  if (!home || home->empty()) return std::nullopt;
  return std::filesystem::path(*home) / underHome;
}

// Without a base folder the result stays empty, rather than becoming a bare relative folder name.
std::optional<std::filesystem::path> OwnFolder(std::optional<std::filesystem::path> base) {
  if (base) *base /= kUserFolderName;
  return base;
}

}  // namespace

UserFiles LinuxUserFiles(const EnvironmentLookup& environment) {
  return {OwnFolder(BaseFolder(environment, "XDG_CONFIG_HOME", ".config")),
          OwnFolder(BaseFolder(environment, "XDG_DATA_HOME", ".local/share")), LauncherFile(environment)};
}

}  // namespace platform
