#include "platform/linux/desktop_shortcut.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

constexpr const char* kLauncherName = "Velora's Vudove.desktop";

// Reads XDG_DESKTOP_DIR="..." from a user-dirs.dirs file; only "$HOME/..." or absolute paths count.
std::optional<std::filesystem::path> DesktopFromUserDirs(const std::filesystem::path& file,
                                                         const std::filesystem::path& home) {
  std::ifstream in(file);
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
    if (unescaped.rfind("$HOME", 0) == 0) return home / std::filesystem::path(unescaped.substr(5)).relative_path();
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

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> DesktopFolder(const EnvironmentLookup& environment) {
  if (auto desktop = environment("XDG_DESKTOP_DIR"); desktop && !desktop->empty()) return *desktop;
  const auto home = environment("HOME");
  if (!home || home->empty()) return std::nullopt;
  const auto config = environment("XDG_CONFIG_HOME");
  const std::filesystem::path configHome =
      config && !config->empty() ? std::filesystem::path(*config) : std::filesystem::path(*home) / ".config";
  if (auto desktop = DesktopFromUserDirs(configHome / "user-dirs.dirs", *home)) return desktop;
  return std::filesystem::path(*home) / "Desktop";
}

std::string QuoteExecArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (char ch : argument) {
    if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') quoted += '\\';
    if (ch == '%') quoted += '%';  // field codes are expanded even inside quotes
    quoted += ch;
  }
  return quoted + "\"";
}

std::string LauncherText(const std::filesystem::path& executable) {
  std::ostringstream text;
  text << "[Desktop Entry]\n"
       << "Type=Application\n"
       << "Version=1.0\n"
       << "Name=Velora's Vudove\n"
       << "Comment=Tarot readings\n"
       << "Exec=" << EscapeStringValue(QuoteExecArgument(executable.string())) << "\n"
       << "Terminal=false\n"
       << "Categories=Game;\n";
  return text.str();
}

LinuxDesktopShortcut::LinuxDesktopShortcut(std::filesystem::path executable, EnvironmentLookup environment)
    : executable_(std::move(executable)), environment_(std::move(environment)) {}

void LinuxDesktopShortcut::Write() {
  std::error_code error;
  const auto folder = DesktopFolder(environment_);
  if (!folder || !std::filesystem::is_directory(*folder, error)) return;

  const std::filesystem::path target = *folder / kLauncherName;
  const std::filesystem::path temporary =
      *folder / (std::string(".") + kLauncherName + "." + std::to_string(::getpid()) + ".tmp");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << LauncherText(executable_);
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return;
    }
  }
  // Launchers on a desktop must be executable to be trusted by most file managers.
  std::filesystem::permissions(
      temporary,
      std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec | std::filesystem::perms::others_exec,
      std::filesystem::perm_options::add, error);
  std::filesystem::rename(temporary, target, error);
  if (error) std::filesystem::remove(temporary, error);
}

}  // namespace platform
