/*
 * Decides from the arguments whether the program runs or answers at once, and writes that answer.
 * AnswerCommandLine drops the program name and hands the rest to ParseCommandLine. It then prints
 * help, the version, or a refusal followed by the usage text, and returns an exit code, or nothing
 * when the window should start. Help and the refusal both use UsageText, which reports the same
 * three file places that About shows.
 */
#include "program/command_line.h"

#include "program/about.h"

namespace program {

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  // Only the first argument is ever judged, because every branch returns: "--help extra" shows
  // help, while "extra --help" is refused.
  for (const std::string_view argument : arguments) {
    if (argument == "-h" || argument == "--help") return {CommandLine::Action::ShowHelp, {}};
    if (argument == "--version") return {CommandLine::Action::ShowVersion, {}};
    // A lone "-" is too short to count as an option, so it is reported as an unexpected argument.
    const bool option = argument.size() > 1 && argument.front() == '-';
    return {CommandLine::Action::Refuse,
            (option ? "unknown option '" : "unexpected argument '") + std::string(argument) + "'"};
  }
  return {};
}

std::string UsageText(const platform::UserFiles& files) {
  std::string text = "Usage: " + std::string(kCommandName) + " [--help | --version]\n\n";
  text +=
      "Lays out tarot readings: pick a spread, shuffle, drag face-down cards onto its\n"
      "positions, open them and read what each card means. Shift+F1 shows About.\n\n"
      "Options:\n"
      "  -h, --help   show this help and stop\n"
      "  --version    show the version and stop\n\n"
      "Files:\n";
  text += "  settings          " + Describe(files.settings) + "\n";
  text += "  reading journal   " + Describe(files.journal) + "\n";
  text += "  desktop launcher  " + Describe(files.launcher) + "\n";
  text +=
      "  Every opened reading is kept in the reading journal (Ctrl+J in the window),\n"
      "  unless keeping is turned off there. The settings hold that choice and\n"
      "  whether cards may come reversed (the table's context menu). The desktop\n"
      "  launcher is written at every start.\n\n"
      "Environment:\n"
      "  XDG_CONFIG_HOME   where the settings folder goes (default ~/.config)\n"
      "  XDG_DATA_HOME     where the journal folder goes (default ~/.local/share)\n"
      "  XDG_DESKTOP_DIR   the desktop folder (default from user-dirs.dirs, ~/Desktop)\n"
      "  QT_SCALE_FACTOR   scales the window; at anything but 96 DPI it takes the\n"
      "                    Large layout (try 1.25)\n"
      "  DISPLAY           the X display the window opens on\n";
  return text;
}

std::string VersionText() {
  return std::string(kCommandName) + " " + std::string(Version()) + "\n" + std::string(kCopyright) + "\n" +
         std::string(kLicence) + "\n";
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const platform::UserFiles& files,
                                     std::ostream& out, std::ostream& err) {
  // With argc 0 there is no program name to skip, so the range is empty instead of starting past
  // its end.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = ParseCommandLine(arguments);
  switch (line.action) {
    case CommandLine::Action::Run:
      return std::nullopt;
    case CommandLine::Action::ShowHelp:
      out << UsageText(files) << std::flush;
      // Checking the stream after the flush turns a failed write, such as a closed stdout, into
      // exit code 1.
      return out ? 0 : 1;
    case CommandLine::Action::ShowVersion:
      out << VersionText() << std::flush;
      return out ? 0 : 1;
    case CommandLine::Action::Refuse:
      err << kCommandName << ": " << line.error << "\n" << UsageText(files) << std::flush;
      return 2;
  }
  // Reached only if action holds a value outside the enumeration.
  return 2;
}

}  // namespace program
