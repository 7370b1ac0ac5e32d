// SPDX-License-Identifier: GPL-3.0-or-later
// The analyser as a process: what reaches the shell when its output cannot be written or its
// arguments are refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run_process.h"

namespace {

using testing_support::OutputTo;
using testing_support::RunProcess;

// Counts line ends, not lines: text without a final newline gives one fewer, and empty text gives
// 0.
long Lines(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

TEST(AnalyserProcess, ReportsLostOutputInOneLineWithStatusOne) {
  const struct {
    OutputTo outputTo;
    const char* reason;
  } cases[] = {
      {OutputTo::DevFull, "No space left on device"},
      {OutputTo::Closed, "Bad file descriptor"},
      {OutputTo::GoneReader, "Broken pipe"},
  };
  for (const auto& c : cases) {
    // An analysis and the help are both tried, since either may be the output that gets lost.
    for (const char* arg : {"14", "--help"}) {
      const auto run = RunProcess(TERLINO_ANALYSE, {arg}, c.outputTo);
      EXPECT_EQ(run.status, 1) << c.reason << " " << arg;
      EXPECT_EQ(run.err,
                std::string("terlino-analyse: cannot write the output: ") + c.reason + "\n");
    }
  }
}

TEST(AnalyserProcess, WrittenOutputEndsWithStatusZero) {
  const auto run = RunProcess(TERLINO_ANALYSE, {"14,1,3"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Searching backwards from position 0 can match only there, which makes this a test of how the
  // output begins. After O, X and O have placed marks, X is next.
  EXPECT_EQ(run.out.rfind("X to move\n", 0), 0u) << run.out;
}

TEST(AnalyserProcess, RefusesAnyArgumentInOneHarmlessLine) {
  // The run of sevens and its x come to 131001 characters, close to the 131072 bytes Linux allows
  // one argument with 4 KiB pages.
  const std::string arguments[] = {"a\nb", "\x1b]0;title\a", std::string(131000, '7') + "x",
                                   "\xff\n\xfe", ""};
  for (const std::string& arg : arguments) {
    const auto run = RunProcess(TERLINO_ANALYSE, {arg});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\a'), std::string::npos) << run.err;
    // Holds for the longest argument only if the message shows it cut short.
    EXPECT_LT(run.err.size(), 200u) << run.err;
  }
}

}  // namespace
