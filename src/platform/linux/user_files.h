#pragma once

#include "platform/linux/desktop_shortcut.h"
#include "platform/user_files.h"

namespace platform {

// The folder the program's own files go into, under each of the XDG base folders.
inline constexpr const char* kUserFolderName = "velora-vudove";

// By the XDG base directory rules: the settings under $XDG_CONFIG_HOME (~/.config by default),
// the journal under $XDG_DATA_HOME (~/.local/share), each in a folder of the program's own; a
// relative path in either variable is ignored, as the rules say. The launcher goes to the desktop.
UserFiles LinuxUserFiles(const EnvironmentLookup& environment = ProcessEnvironment);

}  // namespace platform
