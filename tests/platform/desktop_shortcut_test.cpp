// The Linux desktop launcher: where it goes, what its Exec line says, and silent failure.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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

// Reads an Exec value back as a launcher does: first the escapes of string values, then the
// quoting of arguments. Gives the one argument it holds, or nothing for anything else.
std::optional<std::string> ExecArgument(const std::string& value) {
  std::string unescaped;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      unescaped += value[i];
      continue;
    }
    const char next = value[++i];
    const std::map<char, char> escapes = {{'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
    if (!escapes.contains(next)) return std::nullopt;
    unescaped += escapes.at(next);
  }
  if (unescaped.size() < 2 || unescaped.front() != '"' || unescaped.back() != '"') return std::nullopt;
  std::string argument;
  for (size_t i = 1; i + 1 < unescaped.size(); ++i) {
    char ch = unescaped[i];
    if (ch == '%' || ch == '"' || ch == '`' || ch == '$') return std::nullopt;  // unescaped or a field code
    if (ch == '\\') {
      ch = unescaped[++i];
      if (i + 1 == unescaped.size() || std::string("\"`$\\").find(ch) == std::string::npos) return std::nullopt;
    }
    argument += ch;
  }
  return argument;
}

// What desktop-file-validate says about a file: nothing at all when it is clean.
std::string Validate(const fs::path& file) {
  const std::string command = "desktop-file-validate \"" + file.string() + "\" 2>&1; echo \"exit $?\"";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

TEST(DesktopShortcut, LauncherNamesTheExecutableExactlyOrIsNotWritten) {
  const struct {
    const char* folder;
    bool written;
  } cases[] = {
      {"plain", true},
      {"with space", true},
      {"\"double\" and 'single' quotes", true},
      {"$(rm -rf ~) $HOME", true},
      {"`id`", true},
      {"back\\slash\\", true},
      {"new\nline", true},
      {"tab\tand\rreturn", true},
      {"T\u00e9l\u00e9chargements", true},
      {"Zo\u00eb K\u00f6ln", true},
      {"\u0422\u0430\u0440\u043e \U0001F0A1", true},
      {"~#;&|<>*?()!", true},
      {"100%", false},  // a field code, undefined inside quotes and not a file name for GLib
      {"%f", false},
      {"a=b", false},      // the program's path may not hold '='
      {"bell\a", false},   // a control character without an escape
      {"caf\xe9", false},  // Latin-1, not UTF-8
      {"\xc3(", false},    // a broken UTF-8 sequence
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    FakeHome home;
    const fs::path folder = home.root / c.folder;
    ASSERT_TRUE(fs::create_directories(folder));
    const fs::path executable = folder / "velora-vudove";
    std::ofstream(executable) << "#!/bin/sh\n";
    fs::create_directories(home.root / "Desktop");
    const fs::path launcher = home.root / "Desktop" / "Velora's Vudove.desktop";
    std::ofstream(launcher) << "earlier";

    platform::LinuxDesktopShortcut(executable, home.Environment()).Write();

    const std::string text = ReadFile(launcher);
    if (!c.written) {
      EXPECT_EQ(text, "earlier");
      EXPECT_EQ(platform::LauncherText(executable), std::nullopt);
      continue;
    }
    EXPECT_EQ(Validate(launcher), "exit 0\n") << text;
    const auto execAt = text.find("\nExec=");
    ASSERT_NE(execAt, std::string::npos) << text;
    const auto lineEnd = text.find('\n', execAt + 1);
    EXPECT_EQ(ExecArgument(text.substr(execAt + 6, lineEnd - execAt - 6)), executable.native()) << text;
  }
  EXPECT_EQ(platform::LauncherText("velora-vudove"), std::nullopt);  // would be looked up in $PATH
}

// The icon line: the theme's name only where the desktop would find the installed theme.
TEST(DesktopShortcut, LauncherNamesTheInstalledIconOrTheFileBesideTheProgram) {
  const struct {
    const char* what;
    const char* program;     // under the fake home
    const char* themeShare;  // the share folder that holds the icon theme, if any
    const char* dataDirs;    // $XDG_DATA_DIRS, under the fake home; nullptr leaves it unset
    bool themeName;
  } cases[] = {
      {"run where it was built", "build/velora-vudove", nullptr, nullptr, false},
      {"installed in the user's data folder", ".local/lib/velora-vudove/velora-vudove", ".local/share", nullptr, true},
      {"installed in a system data folder", "usr/lib/velora-vudove/velora-vudove", "usr/share", "usr/share", true},
      {"installed where no desktop looks", "opt/vv/lib/velora-vudove/velora-vudove", "opt/vv/share", "usr/share", false},
      {"installed without its icon theme", "usr/lib/velora-vudove/velora-vudove", nullptr, "usr/share", false},
      {"another program's folder", "usr/lib/other/velora-vudove", "usr/share", "usr/share", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHome home;
    const fs::path executable = home.root / c.program;
    fs::create_directories(executable.parent_path());
    std::ofstream(executable) << "#!/bin/sh\n";
    if (c.themeShare != nullptr) {
      const fs::path apps = home.root / c.themeShare / "icons/hicolor/scalable/apps";
      fs::create_directories(apps);
      std::ofstream(apps / "velora-vudove.svg") << "<svg/>";
    }
    if (c.dataDirs != nullptr) home.variables["XDG_DATA_DIRS"] = (home.root / c.dataDirs).string();

    const std::string expected =
        c.themeName ? "velora-vudove" : (executable.parent_path() / "velora-vudove.png").string();
    EXPECT_EQ(platform::LauncherIcon(executable, home.Environment()), expected);
    fs::create_directories(home.root / "Desktop");
    platform::LinuxDesktopShortcut(executable, home.Environment()).Write();
    const fs::path launcher = home.root / "Desktop" / "Velora's Vudove.desktop";
    EXPECT_NE(ReadFile(launcher).find("\nIcon=" + expected + "\n"), std::string::npos) << ReadFile(launcher);
    EXPECT_EQ(Validate(launcher), "exit 0\n");
  }
}

TEST(DesktopShortcut, WritesTheLauncherIntoAnExistingDesktopAndReplacesIt) {
  FakeHome home;
  fs::create_directories(home.root / "Desktop");
  const fs::path launcher = home.root / "Desktop" / "Velora's Vudove.desktop";
  std::ofstream(launcher) << "old";

  platform::LinuxDesktopShortcut("/opt/vv/velora-vudove", home.Environment()).Write();

  EXPECT_EQ(ReadFile(launcher), platform::LauncherText("/opt/vv/velora-vudove").value());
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
