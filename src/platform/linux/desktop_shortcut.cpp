#include "platform/linux/desktop_shortcut.h"

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/linux/replace_file.h"
#include "platform/linux/small_file.h"

namespace platform {
namespace {

constexpr const char* kLauncherName = "Velora's Vudove.desktop";
// The program's name: its executable, the folder it is installed in and its icon.
constexpr const char* kProgramName = "velora-vudove";

// A user-dirs.dirs file is a few hundred bytes; anything much larger is not one.
constexpr std::size_t kMostUserDirsBytes = 64 * 1024;

// An absolute path from the environment; the XDG rules say a relative one is to be ignored.
std::optional<std::filesystem::path> AbsoluteVariable(const EnvironmentLookup& environment, const char* name) {
  const auto value = environment(name);
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return std::filesystem::path(*value);
}

// Reads XDG_DESKTOP_DIR="..." from a user-dirs.dirs file. The format allows only "$HOME/..." (or
// "$HOME" itself) and absolute paths; anything else is ignored.
std::optional<std::filesystem::path> DesktopFromUserDirs(const std::filesystem::path& file,
                                                         const std::filesystem::path& home) {
  const auto contents = ReadSmallFile(file, kMostUserDirsBytes);
  if (!contents) return std::nullopt;
  std::istringstream in(*contents);
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_DESKTOP_DIR=\"";
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    const std::string homeVariable = "$HOME";
    if (unescaped == homeVariable || unescaped.rfind(homeVariable + "/", 0) == 0) {
      return home / std::filesystem::path(unescaped.substr(homeVariable.size())).relative_path();
    }
    if (!unescaped.empty() && unescaped.front() == '/') return std::filesystem::path(unescaped);
  }
  return std::nullopt;
}

// Escapes of a desktop entry's string values, applied on top of the Exec quoting.
std::string EscapeStringValue(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or values past U+10FFFF.
bool IsUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, value = lead & 0x07;
    } else {
      return false;
    }
    if (text.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[extra] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return false;
    i += extra + 1;
  }
  return true;
}

// Whether an Exec line can name this file so that every launcher starts exactly it.
bool CanBeNamedInExec(const std::string& path) {
  if (path.empty() || path.front() != '/' || !IsUtf8(path)) return false;
  for (char ch : path) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '%' || ch == '=') return false;
    if ((byte < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') || byte == 0x7F) return false;
  }
  return true;
}

// The Exec quoting: the whole argument in double quotes, with the four characters that keep a
// meaning inside them escaped.
std::string QuoteExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (char ch : argument) {
    if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') quoted += '\\';
    quoted += ch;
  }
  return quoted + "\"";
}

// The folders the desktop searches for icon themes, by the XDG base directory rules.
std::vector<std::filesystem::path> DataFolders(const EnvironmentLookup& environment) {
  std::vector<std::filesystem::path> folders;
  if (auto dataHome = environment("XDG_DATA_HOME"); dataHome && !dataHome->empty()) {
    folders.emplace_back(*dataHome);
  } else if (auto home = environment("HOME"); home && !home->empty()) {
    folders.push_back(std::filesystem::path(*home) / ".local/share");
  }
  auto dataDirs = environment("XDG_DATA_DIRS");
  if (!dataDirs || dataDirs->empty()) dataDirs = "/usr/local/share:/usr/share";
  std::istringstream list(*dataDirs);
  for (std::string folder; std::getline(list, folder, ':');) {
    if (!folder.empty()) folders.emplace_back(folder);
  }
  return folders;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> DesktopFolder(const EnvironmentLookup& environment) {
  if (auto desktop = AbsoluteVariable(environment, "XDG_DESKTOP_DIR")) return desktop;
  const auto home = AbsoluteVariable(environment, "HOME");
  if (!home) return std::nullopt;
  const std::filesystem::path configHome = AbsoluteVariable(environment, "XDG_CONFIG_HOME").value_or(*home / ".config");
  if (auto desktop = DesktopFromUserDirs(configHome / "user-dirs.dirs", *home)) return desktop;
  return *home / "Desktop";
}

std::optional<std::filesystem::path> LauncherFile(const EnvironmentLookup& environment) {
  auto folder = DesktopFolder(environment);
  if (folder) *folder /= kLauncherName;
  return folder;
}

std::string LauncherIcon(const std::filesystem::path& executable, const EnvironmentLookup& environment) {
  const std::filesystem::path programFolder = executable.parent_path();
  const std::filesystem::path beside = programFolder / (std::string(kProgramName) + ".png");
  if (programFolder.filename() != kProgramName || programFolder.parent_path().filename() != "lib")
    return beside.native();
  const std::filesystem::path share = programFolder.parent_path().parent_path() / "share";
  std::error_code error;
  if (!std::filesystem::exists(share / "icons/hicolor/scalable/apps" / (std::string(kProgramName) + ".svg"), error)) {
    return beside.native();
  }
  for (const auto& folder : DataFolders(environment)) {
    if (std::filesystem::equivalent(folder, share, error)) return kProgramName;
  }
  return beside.native();
}

std::optional<std::string> LauncherText(const std::filesystem::path& executable, const EnvironmentLookup& environment) {
  if (!CanBeNamedInExec(executable.native())) return std::nullopt;
  std::ostringstream text;
  text << "[Desktop Entry]\n"
       << "Type=Application\n"
       << "Version=1.0\n"
       << "Name=Velora's Vudove\n"
       << "Comment=Tarot readings\n"
       << "Exec=" << EscapeStringValue(QuoteExecArgument(executable.native())) << "\n"
       << "Icon=" << EscapeStringValue(LauncherIcon(executable, environment)) << "\n"
       << "Terminal=false\n"
       << "Categories=Game;\n";
  return text.str();
}

LinuxDesktopShortcut::LinuxDesktopShortcut(std::filesystem::path executable, EnvironmentLookup environment)
    : executable_(std::move(executable)), environment_(std::move(environment)) {}

void LinuxDesktopShortcut::Write() {
  const auto text = LauncherText(executable_, environment_);
  if (!text) return;  // an existing launcher stays as it is
  std::error_code error;
  const auto target = LauncherFile(environment_);
  if (!target || !std::filesystem::is_directory(target->parent_path(), error)) return;
  // Launchers on a desktop must be executable to be trusted by most file managers.
  ReplaceFileInFolder(target->parent_path(), target->filename(), *text, 0755);
}

}  // namespace platform
