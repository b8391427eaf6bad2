// Where the settings, the journal and the launcher go on Linux, by the XDG base directory rules.
#include "platform/linux/user_files.h"

#include <gtest/gtest.h>

#include <map>

namespace {

platform::EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
  return [variables](const std::string& name) -> std::optional<std::string> {
    auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  };
}

using Place = std::optional<std::filesystem::path>;

TEST(UserFiles, FollowTheXdgBaseFolders) {
  struct Case {
    std::map<std::string, std::string> environment;
    Place settings, journal, launcher;
  };
  const Case cases[] = {
      {{{"HOME", "/home/ana"}},
       "/home/ana/.config/velora-vudove",
       "/home/ana/.local/share/velora-vudove",
       "/home/ana/Desktop/Velora's Vudove.desktop"},
      {{{"HOME", "/home/ana"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data/"}},
       "/cfg/velora-vudove",
       "/data/velora-vudove",
       "/home/ana/Desktop/Velora's Vudove.desktop"},
      // Empty and relative values are ignored, as the rules say.
      {{{"HOME", "/home/ana"}, {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", "data"}},
       "/home/ana/.config/velora-vudove",
       "/home/ana/.local/share/velora-vudove",
       "/home/ana/Desktop/Velora's Vudove.desktop"},
      {{{"HOME", "/home/ana"}, {"XDG_DESKTOP_DIR", "/home/ana/Bureau"}},
       "/home/ana/.config/velora-vudove",
       "/home/ana/.local/share/velora-vudove",
       "/home/ana/Bureau/Velora's Vudove.desktop"},
      // Without a home only what is named outright has a place.
      {{}, std::nullopt, std::nullopt, std::nullopt},
      {{{"XDG_CONFIG_HOME", "/cfg"}}, "/cfg/velora-vudove", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const platform::UserFiles files = platform::LinuxUserFiles(Environment(c.environment));
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += " " + name + "=" + value;
    EXPECT_EQ(files.settings, c.settings) << shown;
    EXPECT_EQ(files.journal, c.journal) << shown;
    EXPECT_EQ(files.launcher, c.launcher) << shown;
  }
}

}  // namespace
