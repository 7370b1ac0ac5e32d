// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line as the shell sees it: answers on stdout or one line on stderr, the
// exit status, and no window at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "build_settings.h"
#include "run_process.h"

namespace {

using testing_support::OutputTo;

// Without these no display can be found, even when the tests themselves run on a desktop or with a
// Qt platform chosen in the environment. The last test relies on that to end at the missing
// display.
const std::vector<std::string> NoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

testing_support::ProcessRun RunGame(const std::vector<std::string>& args,
                                    OutputTo outputTo = OutputTo::Pipe) {
  return testing_support::RunProcess(TERLINO, args, outputTo, NoDisplay);
}

TEST(GameCommandLine, HelpAndVersionPrintAndSucceed) {
  const auto help = RunGame({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // rfind with position 0 can match only at the very start, so 0 means that the text begins with
  // the usage line.
  EXPECT_EQ(
      help.out.rfind(
          "usage: terlino [--computer o|x] [--level 1..4] [--seed N] [--coach] [MOVE ...]\n", 0),
      0u)
      << help.out;
  EXPECT_NE(help.out.find("W1 = that mark completes a line"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("V2 = the opponent completes one with the reply"), std::string::npos);
  // The leading line break ties each entry to the start of a line, so the indentation is checked
  // too.
  for (const char* line :
       {"\n  -h, --help ", "\n                        1 beginner ",
        "\n                        2 casual ", "\n                        3 strong ",
        "\n                        4 perfect "})
    EXPECT_NE(help.out.find(line), std::string::npos) << line << " in\n" << help.out;
  const auto version = RunGame({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("terlino ") + settings::Version + "\n");
}

TEST(GameCommandLine, ReportsLostHelpInOneLineWithStatusOne) {
  // DevFull fails with ENOSPC, Closed has no descriptor to write to and GoneReader fails with
  // EPIPE. SIGPIPE is ignored in the child for the last, since a process ended by that signal
  // would give status 141 and no message.
  for (const OutputTo outputTo : {OutputTo::DevFull, OutputTo::Closed, OutputTo::GoneReader}) {
    const auto run = RunGame({"--help"}, outputTo);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("terlino: cannot write the output: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(GameCommandLine, RefusesBadArgumentsInOneLineWithStatusTwo) {
  // The argument with a line break in it must be shown escaped, or the count of line breaks below
  // would be 2 instead of 1.
  const std::vector<std::string> cases[] = {
      {"--bogus"},
      {"-c"},
      {"--level", "9"},
      {"--computer", "q"},
      {"14", "14"},
      {"a\nb"},
      {""},
      {"--level", "4"},  // no computer to play at that level
      {"--seed", "3", "14"},
  };
  for (const auto& args : cases) {
    const auto run = RunGame(args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("terlino: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(GameCommandLine, GoodArgumentsGoOnToTheWindow) {
  // Status 1 with the display message shows that the arguments were accepted, as a refusal gives
  // status 2. The two moves share one argument, separated by a comma.
  const auto run = RunGame({"-c", "x", "--level", "4", "--seed", "5", "14,1"});
  EXPECT_EQ(run.status, 1) << "no display: " << run.err;
  EXPECT_EQ(run.err.rfind("terlino: no display", 0), 0u) << run.err;
}

}  // namespace
