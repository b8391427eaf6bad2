#include "app/about.h"

namespace app {

std::string_view Version() { return VV_VERSION; }

std::string Describe(const std::optional<std::filesystem::path>& place) {
  return place ? place->string() : "none on this machine";
}

AboutText About(const platform::UserFiles& files) {
  std::string body = "Tarot readings on the desktop.\n\n";
  body += std::string(kCopyright) + "\n" + std::string(kLicence) + "\n\n";
  body += "Settings: " + Describe(files.settings) + "\n";
  body += "Reading journal: " + Describe(files.journal) + "\n";
  body += "Desktop launcher: " + Describe(files.launcher) + "\n";
  body += "This version keeps no settings and no journal; it writes only the desktop launcher, at every start.";
  return {"About " + std::string(kProgramName), std::string(kProgramName) + " " + std::string(Version()), body};
}

}  // namespace app
