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
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default), then ~/Desktop. Relative paths in these
// variables and entries are ignored, as the rules say, and so is a user-dirs.dirs that is no
// small plain file; without an absolute $HOME there is no desktop folder.
std::optional<std::filesystem::path> DesktopFolder(const EnvironmentLookup& environment);

// The launcher's file, "Velora's Vudove.desktop" in the desktop folder.
std::optional<std::filesystem::path> LauncherFile(const EnvironmentLookup& environment);

// The launcher's icon. Installed as <prefix>/lib/velora-vudove/velora-vudove with its icon theme
// under <prefix>/share/icons, where <prefix>/share is one of the folders the desktop looks in
// ($XDG_DATA_HOME, $XDG_DATA_DIRS and their defaults), the program is named by its icon's theme
// name, which follows the desktop's icon size and theme; anywhere else it is the icon file
// beside the executable.
std::string LauncherIcon(const std::filesystem::path& executable, const EnvironmentLookup& environment);

// The launcher file's text for an executable, or nothing when no Exec line can name that file
// exactly: launchers read their files as UTF-8, a '%' is a field code even inside quotes (and
// undefined there), the program's path may not hold '=', and control characters other than tab,
// newline and carriage return have no escape. A relative path would be looked up in $PATH.
std::optional<std::string> LauncherText(const std::filesystem::path& executable,
                                        const EnvironmentLookup& environment = ProcessEnvironment);

// Writes "Velora's Vudove.desktop" for the running executable into the desktop folder, when that
// folder exists and the executable can be named, through a temporary file and a rename. The
// launcher is executable, unless the person narrowed its mode. An existing launcher is left alone
// when the new one cannot be written. Failures are swallowed.
class LinuxDesktopShortcut : public DesktopShortcut {
 public:
  LinuxDesktopShortcut(std::filesystem::path executable, EnvironmentLookup environment = ProcessEnvironment);
  void Write() override;

 private:
  std::filesystem::path executable_;
  EnvironmentLookup environment_;
};

}  // namespace platform
