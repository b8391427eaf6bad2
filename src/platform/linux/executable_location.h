#pragma once

#include <filesystem>

namespace platform {

// The running executable's real path, looked up at run time; empty if it cannot be found.
std::filesystem::path RunningExecutable();

}  // namespace platform
