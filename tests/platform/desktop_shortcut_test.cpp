// The Linux desktop launcher: where it goes, what its Exec line says, and silent failure.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/linux/desktop_shortcut.h"

namespace {

namespace fs = std::filesystem;

// A fake home under a fresh temporary folder; nothing is written to the real desktop.
struct FakeHome {
  fs::path root;
  std::map<std::string, std::string> variables;

  FakeHome() {
    char pattern[] = "/tmp/vv-home-XXXXXX";
    root = ::mkdtemp(pattern);
    variables["HOME"] = root.string();
  }
  ~FakeHome() {
    std::error_code ignored;
    fs::permissions(root / "Desktop", fs::perms::owner_all, ignored);
    fs::remove_all(root, ignored);
  }
  platform::EnvironmentLookup Environment() const {
    return [vars = variables](const std::string& name) -> std::optional<std::string> {
      auto it = vars.find(name);
      if (it == vars.end()) return std::nullopt;
      return it->second;
    };
  }
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesktopShortcut, DesktopFolderFollowsTheUserDirsRules) {
  FakeHome home;
  EXPECT_EQ(platform::DesktopFolder(home.Environment()), home.root / "Desktop");

  fs::create_directories(home.root / ".config");
  std::ofstream(home.root / ".config" / "user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
  EXPECT_EQ(platform::DesktopFolder(home.Environment()), home.root / "Schreibtisch");

  home.variables["XDG_CONFIG_HOME"] = (home.root / "elsewhere").string();
  EXPECT_EQ(platform::DesktopFolder(home.Environment()), home.root / "Desktop");

  home.variables["XDG_DESKTOP_DIR"] = "/srv/desk";
  EXPECT_EQ(platform::DesktopFolder(home.Environment()), fs::path("/srv/desk"));

  EXPECT_EQ(platform::DesktopFolder([](const std::string&) { return std::nullopt; }), std::nullopt);
}

TEST(DesktopShortcut, ExecLineQuotesEveryPath) {
  const struct {
    const char* path;
    const char* execLine;
  } cases[] = {
      {"/opt/vv/velora-vudove", R"(Exec="/opt/vv/velora-vudove")"},
      {"/home/a b/vv", R"(Exec="/home/a b/vv")"},
      {"/x/$(rm -rf ~)/vv", R"(Exec="/x/\\$(rm -rf ~)/vv")"},
      {"/x/`id`/\"q\"/vv", R"(Exec="/x/\\`id\\`/\\"q\\"/vv")"},
      {"/x/back\\slash/vv", R"(Exec="/x/back\\\\slash/vv")"},
      {"/x/100%/%f", R"(Exec="/x/100%%/%%f")"},
      {"/x/new\nline", R"(Exec="/x/new\nline")"},
  };
  for (const auto& c : cases) {
    const std::string text = platform::LauncherText(c.path);
    EXPECT_NE(text.find(std::string(c.execLine) + "\n"), std::string::npos) << text;
  }
  EXPECT_EQ(platform::LauncherText("/vv").rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_NE(platform::LauncherText("/vv").find("\nName=Velora's Vudove\n"), std::string::npos);
}

TEST(DesktopShortcut, WritesTheLauncherIntoAnExistingDesktopAndReplacesIt) {
  FakeHome home;
  fs::create_directories(home.root / "Desktop");
  const fs::path launcher = home.root / "Desktop" / "Velora's Vudove.desktop";
  std::ofstream(launcher) << "old";

  platform::LinuxDesktopShortcut("/opt/vv/velora-vudove", home.Environment()).Write();

  EXPECT_EQ(ReadFile(launcher), platform::LauncherText("/opt/vv/velora-vudove"));
  EXPECT_NE(fs::status(launcher).permissions() & fs::perms::owner_exec, fs::perms::none);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(home.root / "Desktop")) ++entries;
  EXPECT_EQ(entries, 1);  // no temporary file left behind
}

TEST(DesktopShortcut, MissingOrUnwritableDesktopIsSkippedSilently) {
  FakeHome missing;
  platform::LinuxDesktopShortcut("/opt/vv/velora-vudove", missing.Environment()).Write();
  EXPECT_FALSE(fs::exists(missing.root / "Desktop"));

  FakeHome plainFile;
  std::ofstream(plainFile.root / "Desktop") << "not a folder";
  platform::LinuxDesktopShortcut("/opt/vv/velora-vudove", plainFile.Environment()).Write();
  EXPECT_EQ(ReadFile(plainFile.root / "Desktop"), "not a folder");

  FakeHome readOnly;
  fs::create_directories(readOnly.root / "Desktop");
  fs::permissions(readOnly.root / "Desktop", fs::perms::owner_read | fs::perms::owner_exec);
  platform::LinuxDesktopShortcut("/opt/vv/velora-vudove", readOnly.Environment()).Write();
  if (::geteuid() != 0) {  // root writes through any permission
    EXPECT_FALSE(fs::exists(readOnly.root / "Desktop" / "Velora's Vudove.desktop"));
  }
}

}  // namespace
