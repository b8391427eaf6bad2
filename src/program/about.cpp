/*
 * Builds the About box's text: a title, the name with its version, a description, and where the
 * settings, the journal and the launcher live. Each place is shown as a path, or as a fixed phrase
 * when the machine has none.
 */
#include "program/about.h"

namespace program {

std::string_view Version() { return VV_VERSION; }

std::string Describe(const std::optional<std::filesystem::path>& place) {
  return place ? place->string() : "none on this machine";
}

// The fields are brace-initialised, so their order must match AboutText's members.
AboutText About(const platform::UserFiles& files) {
  return {
      "About " + std::string(kProgramName),
      std::string(kProgramName) + " " + std::string(Version()),
      "Tarot readings on the desktop.\n" + std::string(kCopyright) + "\n" + std::string(kLicence),
      {{"Settings", Describe(files.settings)},
       {"Reading journal", Describe(files.journal)},
       {"Desktop launcher", Describe(files.launcher)}},
      "Every opened reading is kept in the reading journal (Ctrl+J), unless keeping is turned off there. The settings "
      "hold that choice and whether cards may come reversed (the table's context menu). The desktop launcher is "
      "written at every start."};
}

}  // namespace program
