#pragma once

#include <string>
#include <string_view>

#include "platform/user_files.h"

// What the program says about itself: in the About box, on the command line and in the package.
namespace app {

inline constexpr std::string_view kProgramName = "Velora's Vudove";
inline constexpr std::string_view kCommandName = "velora-vudove";
inline constexpr std::string_view kCopyright = "Copyright 2026 The Velora's Vudove authors";
inline constexpr std::string_view kLicence = "MIT licence: free to use, copy, change and pass on; no warranty.";

// The release this program is, as the build set it.
std::string_view Version();

// A folder or file for people to read, or what stands where the machine gives no place for it.
std::string Describe(const std::optional<std::filesystem::path>& place);

struct AboutText {
  std::string title;    // the window's title
  std::string heading;  // the name and version
  std::string body;     // paragraphs, a blank line between them
};
AboutText About(const platform::UserFiles& files);

}  // namespace app
