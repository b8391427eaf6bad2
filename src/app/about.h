#pragma once

#include <string>
#include <string_view>
#include <vector>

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
  struct Place {
    std::string what;
    std::string where;
  };
  std::string title;    // the window's title
  std::string heading;  // the name and version
  std::string summary;  // what it is, its copyright and licence, one line each
  std::vector<Place> places;
  std::string note;
};
AboutText About(const platform::UserFiles& files);

}  // namespace app
