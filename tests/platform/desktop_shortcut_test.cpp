// The Linux desktop launcher: where it goes, what its Exec line says, and silent failure.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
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

// Relative paths mean nothing here (the program changes its current folder before it writes the
// launcher), and neither do "$HOME" forms that the user-dirs format does not have.
TEST(DesktopShortcut, RelativeAndMalformedDesktopFoldersAreIgnored) {
  const struct {
    const char* desktopVariable;  // $XDG_DESKTOP_DIR; nullptr leaves it unset
    const char* configVariable;   // $XDG_CONFIG_HOME, likewise
    const char* entry;            // the user-dirs.dirs line in ~/.config; nullptr writes none
    const char* expected;         // under the fake home
  } cases[] = {
      {"cards", nullptr, nullptr, "Desktop"},
      {"./Desktop", nullptr, "XDG_DESKTOP_DIR=\"$HOME/Desk\"", "Desk"},
      {nullptr, nullptr, "XDG_DESKTOP_DIR=\"$HOMEfoo\"", "Desktop"},
      {nullptr, nullptr, "XDG_DESKTOP_DIR=\"cards\"", "Desktop"},
      {nullptr, nullptr, "XDG_DESKTOP_DIR=\"~/Desk\"", "Desktop"},
      {nullptr, nullptr, "XDG_DESKTOP_DIR=\"$HOME/\"", ""},
      {nullptr, nullptr, "XDG_DESKTOP_DIR=\"$HOME\"", ""},
      {nullptr, "relative/config", "XDG_DESKTOP_DIR=\"$HOME/Desk\"", "Desk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.desktopVariable ? c.desktopVariable : "-") << " "
                                    << (c.configVariable ? c.configVariable : "-") << " " << (c.entry ? c.entry : "-"));
    FakeHome home;
    if (c.desktopVariable) home.variables["XDG_DESKTOP_DIR"] = c.desktopVariable;
    if (c.configVariable) home.variables["XDG_CONFIG_HOME"] = c.configVariable;
    if (c.entry) {
      fs::create_directories(home.root / ".config");
      std::ofstream(home.root / ".config" / "user-dirs.dirs") << c.entry << "\n";
    }
    EXPECT_EQ(platform::DesktopFolder(home.Environment()), home.root / c.expected);
  }
  FakeHome relativeHome;
  relativeHome.variables["HOME"] = "home/someone";
  EXPECT_EQ(platform::DesktopFolder(relativeHome.Environment()), std::nullopt);
}

// In a child process: exits 0 when the desktop folder is found within a few seconds, without
// taking more than a little memory, and is the one expected.
void ExitWhetherDesktopFolderIs(const platform::EnvironmentLookup& environment, const fs::path& expected) {
  ::alarm(5);
  const rlimit ceiling{512u << 20, 512u << 20};
  ::setrlimit(RLIMIT_AS, &ceiling);
  const bool found = platform::DesktopFolder(environment) == expected;
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  constexpr long kMostKilobytes = 64 * 1024;
  std::exit(found && usage.ru_maxrss < kMostKilobytes ? 0 : 1);
}

// A user-dirs.dirs that is a pipe or a device is never read: start-up would wait on the pipe
// forever, or read /dev/zero until memory runs out. Each lookup runs in a child process with a
// few seconds and a memory ceiling; the desktop is then the default one.
TEST(DesktopShortcutDeathTest, UserDirsThatIsNoSmallPlainFileIsIgnored) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"/dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
      {"/dev/urandom", [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); }},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
      {"a megabyte",
       [](const fs::path& file) {
         std::ofstream(file) << "XDG_DESKTOP_DIR=\"$HOME/Desk\"\n" << std::string(1 << 20, '#');
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHome home;
    fs::create_directories(home.root / ".config");
    c.make(home.root / ".config" / "user-dirs.dirs");
    const auto environment = home.Environment();
    const fs::path expected = home.root / "Desktop";
    EXPECT_EXIT(ExitWhetherDesktopFolderIs(environment, expected), testing::ExitedWithCode(0), "");
  }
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
      {"installed where no desktop looks", "opt/vv/lib/velora-vudove/velora-vudove", "opt/vv/share", "usr/share",
       false},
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

// Whatever lies in the desktop folder under a name of the temporary file's pattern, the launcher
// is written beside it and nothing is written through a link: not at the name an older run would
// have used (its process number), not anywhere else. Links are left where they are; plain files
// of ours under the pattern, left by a run that was killed, are removed.
TEST(DesktopShortcut, NothingPlantedInTheDesktopIsFollowedAndOurLeftoversGo) {
  FakeHome home;
  const fs::path desktop = home.root / "Desktop";
  fs::create_directories(desktop);
  const fs::path victim = home.root / "victim";
  std::ofstream(victim) << "secret";
  fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
  const std::string prefix = ".Velora's Vudove.desktop.";
  struct Entry {
    std::string name;
    enum Kind { LinkToVictim, DanglingLink, OurFile, OthersFile } kind;
    bool stays;
  };
  const Entry entries[] = {
      {prefix + std::to_string(::getpid()) + ".tmp", Entry::LinkToVictim, true},
      {prefix + "Ab3dE6gH9jK2.tmp", Entry::LinkToVictim, true},
      {prefix + "x.tmp", Entry::DanglingLink, true},
      {prefix + "123456.tmp", Entry::OurFile, false},
      {prefix + "Zq7Wm2Lp0Rt5.tmp", Entry::OurFile, false},
      {prefix + "notes.txt", Entry::OurFile, true},
      {prefix + "with space.tmp", Entry::OurFile, true},
      {".Other.desktop.123456.tmp", Entry::OurFile, true},
      {prefix + "654321.tmp", Entry::OthersFile, ::geteuid() == 0},  // only root can make one
  };
  for (const auto& e : entries) {
    const fs::path at = desktop / e.name;
    if (e.kind == Entry::LinkToVictim) fs::create_symlink(victim, at);
    if (e.kind == Entry::DanglingLink) fs::create_symlink(home.root / "created-through-a-link", at);
    if (e.kind == Entry::OurFile || e.kind == Entry::OthersFile) std::ofstream(at) << "left over";
    if (e.kind == Entry::OthersFile && ::geteuid() == 0) {
      ASSERT_EQ(::lchown(at.c_str(), 65534, 65534), 0);
    }
  }

  platform::LinuxDesktopShortcut("/opt/vv/velora-vudove", home.Environment()).Write();

  EXPECT_EQ(ReadFile(victim), "secret");
  EXPECT_EQ(fs::status(victim).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(fs::symlink_status(home.root / "created-through-a-link")));
  for (const auto& e : entries) {
    const auto kind = fs::symlink_status(desktop / e.name).type();
    EXPECT_EQ(kind != fs::file_type::not_found, e.stays) << e.name;
    if (e.stays && (e.kind == Entry::LinkToVictim || e.kind == Entry::DanglingLink)) {
      EXPECT_EQ(kind, fs::file_type::symlink) << e.name;
    }
  }
  const fs::path launcher = desktop / "Velora's Vudove.desktop";
  EXPECT_EQ(fs::symlink_status(launcher).type(), fs::file_type::regular);
  EXPECT_EQ(ReadFile(launcher), platform::LauncherText("/opt/vv/velora-vudove").value());
  int entriesAfter = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(desktop)) ++entriesAfter;
  EXPECT_EQ(entriesAfter,
            1 + std::count_if(std::begin(entries), std::end(entries), [](const auto& e) { return e.stays; }));
}

// A launcher planted as a link is replaced by a file of its own; the link's target is untouched.
TEST(DesktopShortcut, ALauncherThatIsALinkIsReplacedNotFollowed) {
  FakeHome home;
  fs::create_directories(home.root / "Desktop");
  std::ofstream(home.root / "victim") << "secret";
  const fs::path launcher = home.root / "Desktop" / "Velora's Vudove.desktop";
  fs::create_symlink(home.root / "victim", launcher);

  platform::LinuxDesktopShortcut("/opt/vv/velora-vudove", home.Environment()).Write();

  EXPECT_EQ(ReadFile(home.root / "victim"), "secret");
  EXPECT_EQ(fs::symlink_status(launcher).type(), fs::file_type::regular);
  EXPECT_EQ(fs::status(launcher).permissions(), static_cast<fs::perms>(0755));
}

// The launcher is rewritten at every start, but what the person took away from others stays
// away; the owner can always start it.
TEST(DesktopShortcut, ALauncherKeepsTheNarrowerModeItWasGiven) {
  const struct {
    fs::perms before;  // fs::perms::unknown: no launcher yet
    mode_t creationMask;
    fs::perms after;
  } cases[] = {
      {fs::perms::unknown, 022, static_cast<fs::perms>(0755)},
      {fs::perms::unknown, 077, static_cast<fs::perms>(0700)},
      {fs::perms::unknown, 0, static_cast<fs::perms>(0755)},  // nobody else may write to it
      {static_cast<fs::perms>(0755), 022, static_cast<fs::perms>(0755)},
      {static_cast<fs::perms>(0700), 022, static_cast<fs::perms>(0700)},
      {static_cast<fs::perms>(0644), 022, static_cast<fs::perms>(0744)},
      {static_cast<fs::perms>(0600), 022, static_cast<fs::perms>(0700)},
      {static_cast<fs::perms>(0777), 022, static_cast<fs::perms>(0755)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << static_cast<int>(c.before) << " under " << c.creationMask);
    FakeHome home;
    fs::create_directories(home.root / "Desktop");
    const fs::path launcher = home.root / "Desktop" / "Velora's Vudove.desktop";
    if (c.before != fs::perms::unknown) {
      std::ofstream(launcher) << "old";
      fs::permissions(launcher, c.before);
    }
    const mode_t mask = ::umask(c.creationMask);
    platform::LinuxDesktopShortcut("/opt/vv/velora-vudove", home.Environment()).Write();
    ::umask(mask);
    EXPECT_EQ(ReadFile(launcher), platform::LauncherText("/opt/vv/velora-vudove").value());
    EXPECT_EQ(fs::status(launcher).permissions(), c.after);
  }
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
