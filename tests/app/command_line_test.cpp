// The command line: which arguments run the program, which answer and stop, which are mistakes,
// and what reaches standard output and standard error with which exit status.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/about.h"

namespace {

using Action = app::CommandLine::Action;

// Fixed paths for the three user files, so the usage and about texts can be checked for them word
// for word.
const platform::UserFiles kFiles{"/home/ana/.config/velora-vudove", "/home/ana/.local/share/velora-vudove",
                                 "/home/ana/Desktop/Velora's Vudove.desktop"};

TEST(CommandLine, EachArgumentListHasOneMeaning) {
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    std::string error;
  };
  // Each case is the arguments after the program name, with the action and exact error they must
  // give; an empty error means none. An error quotes the first argument that is not accepted.
  const Case cases[] = {
      {{}, Action::Run, ""},
      {{"--help"}, Action::ShowHelp, ""},
      {{"-h"}, Action::ShowHelp, ""},
      {{"--version"}, Action::ShowVersion, ""},
      // The first option decides, as with most programs.
      {{"--version", "--help"}, Action::ShowVersion, ""},
      {{"--help", "--bogus"}, Action::ShowHelp, ""},
      {{"--bogus", "--help"}, Action::Refuse, "unknown option '--bogus'"},
      // Near misses are mistakes, not guesses.
      {{"--Help"}, Action::Refuse, "unknown option '--Help'"},
      {{"--version=2"}, Action::Refuse, "unknown option '--version=2'"},
      {{"-v"}, Action::Refuse, "unknown option '-v'"},
      {{"-hv"}, Action::Refuse, "unknown option '-hv'"},
      // Qt's own options are not taken either: the environment variables do that work.
      {{"-platform", "offscreen"}, Action::Refuse, "unknown option '-platform'"},
      {{"reading.txt"}, Action::Refuse, "unexpected argument 'reading.txt'"},
      {{"-"}, Action::Refuse, "unexpected argument '-'"},
      {{""}, Action::Refuse, "unexpected argument ''"},
  };
  for (const Case& c : cases) {
    const app::CommandLine line = app::ParseCommandLine(c.arguments);
    std::string shown;
    // Each argument is bracketed in the failure message so that an empty one still shows.
    for (auto argument : c.arguments) shown += " [" + std::string(argument) + "]";
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.error, c.error) << shown;
  }
}

struct Answer {
  std::optional<int> status;
  std::string out, err;
};

Answer AnswerTo(std::vector<const char*> argv) {
  // Supplies argv[0] as the program gets it, then captures both streams and the status.
  argv.insert(argv.begin(), "velora-vudove");
  std::ostringstream out, err;
  const auto status = app::AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), kFiles, out, err);
  return {status, out.str(), err.str()};
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndStop) {
  const Answer help = AnswerTo({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, app::UsageText(kFiles));
  EXPECT_EQ(help.err, "");

  const Answer version = AnswerTo({"--version"});
  EXPECT_EQ(version.status, 0);
  // Only the first line is compared exactly; the rest need only name the licence.
  EXPECT_EQ(version.out.substr(0, version.out.find('\n')), "velora-vudove " + std::string(app::Version()));
  EXPECT_NE(version.out.find("MIT"), std::string::npos) << version.out;
  EXPECT_EQ(version.err, "");
}

TEST(CommandLine, AMistakeIsOneLineAndTheUsageOnStandardErrorWithStatusTwo) {
  const Answer answer = AnswerTo({"--bogus"});
  EXPECT_EQ(answer.status, 2);
  EXPECT_EQ(answer.out, "");
  // A mistake prints the program name, a colon, the error and a newline, then the whole usage.
  EXPECT_EQ(answer.err, "velora-vudove: unknown option '--bogus'\n" + app::UsageText(kFiles));
}

TEST(CommandLine, NoArgumentsRunTheProgramAndPrintNothing) {
  const Answer answer = AnswerTo({});
  // No status means the program goes on to run. An argc of 0 with a null argv must be accepted the
  // same way.
  EXPECT_EQ(answer.status, std::nullopt);
  EXPECT_EQ(answer.out + answer.err, "");
  std::ostringstream out, err;
  EXPECT_EQ(app::AnswerCommandLine(0, nullptr, kFiles, out, err), std::nullopt) << "no argv[0] at all";
}

TEST(CommandLine, AHelpThatCannotBeWrittenFails) {
  std::ostringstream out, err;
  // A failed write gives status 1, telling it apart from a wrong argument's 2.
  out.setstate(std::ios::badbit);
  const char* argv[] = {"velora-vudove", "--help"};
  EXPECT_EQ(app::AnswerCommandLine(2, argv, kFiles, out, err), 1);
}

TEST(CommandLine, TheUsageNamesTheFilesTheOptionsAndTheScaleFactorInLinesThatFitATerminal) {
  const std::string usage = app::UsageText(kFiles);
  for (const char* expected :
       {"Usage: velora-vudove [--help | --version]\n", "/home/ana/.config/velora-vudove\n",
        "/home/ana/.local/share/velora-vudove\n", "/home/ana/Desktop/Velora's Vudove.desktop\n", "--help", "--version",
        "QT_SCALE_FACTOR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "Shift+F1"}) {
    EXPECT_NE(usage.find(expected), std::string::npos) << expected;
  }
  std::istringstream lines(usage);
  // Each line of the usage is held to at most 80 characters.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(About, NamesTheVersionTheLicenceAndEveryPlace) {
  const app::AboutText about = app::About(kFiles);
  EXPECT_EQ(about.title, "About Velora's Vudove");
  EXPECT_EQ(about.heading, "Velora's Vudove " + std::string(app::Version()));
  EXPECT_NE(about.summary.find("MIT licence"), std::string::npos);
  // The places come in a fixed order: settings, data, then the desktop entry.
  ASSERT_EQ(about.places.size(), 3u);
  EXPECT_EQ(about.places[0].where, "/home/ana/.config/velora-vudove");
  EXPECT_EQ(about.places[1].where, "/home/ana/.local/share/velora-vudove");
  EXPECT_EQ(about.places[2].where, "/home/ana/Desktop/Velora's Vudove.desktop");
}

TEST(About, APlaceTheMachineDoesNotHaveIsSaidSo) {
  const app::AboutText about = app::About({});
  // Empty user files must give the same wording for every place, and the usage aligns it after the
  // settings label.
  for (const auto& place : about.places) EXPECT_EQ(place.where, "none on this machine") << place.what;
  EXPECT_NE(app::UsageText({}).find("settings          none on this machine\n"), std::string::npos);
}

}  // namespace
