#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/seams.h"

namespace platform {

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> ProcessEnvironment(const std::string& name);

// The user's desktop folder by the XDG user-dirs rules: $XDG_DESKTOP_DIR, then the entry in
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default), then ~/Desktop.
std::optional<std::filesystem::path> DesktopFolder(const EnvironmentLookup& environment);

// One argument of a launcher's Exec line, quoted so that no character of it can change the command.
std::string QuoteExecArgument(const std::string& argument);

// The launcher file's text for an executable.
std::string LauncherText(const std::filesystem::path& executable);

// Writes "Velora's Vudove.desktop" for the running executable into the desktop folder, when that
// folder exists, through a temporary file and a rename. Failures are swallowed.
class LinuxDesktopShortcut : public DesktopShortcut {
 public:
  LinuxDesktopShortcut(std::filesystem::path executable, EnvironmentLookup environment = ProcessEnvironment);
  void Write() override;

 private:
  std::filesystem::path executable_;
  EnvironmentLookup environment_;
};

}  // namespace platform
