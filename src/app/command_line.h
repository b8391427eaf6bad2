#pragma once

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user_files.h"

// The program's few options, answered before any window or display is needed.
namespace app {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  std::string error;  // one line, for Refuse
};

// The arguments after the program's name, read left to right: the first option decides.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

std::string UsageText(const platform::UserFiles& files);
std::string VersionText();

// Prints the help or the version on `out`, or the error and the usage on `err`, and returns the
// exit status (0, or 2 for a mistake); returns nothing when the program should run.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const platform::UserFiles& files,
                                     std::ostream& out = std::cout, std::ostream& err = std::cerr);

}  // namespace app
