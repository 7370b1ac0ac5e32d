// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyser/analyser.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "build_settings.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the analyser inside the test's own process on string streams, so two runs can be compared
// as plain strings.
Outcome Analyse(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = analyser::RunAnalyser(args, out, err);
  return {status, out.str(), err.str()};
}

// Cells count from 1 along a row, then down the rows, then through the layers. So 14 is the centre
// of the middle layer, and 25 opens the last row at z = 2, where V6 stands in the grid as in the
// list. The level count is exact, so a change in how many positions the search looks into alters
// this text even when the values stay.
TEST(Analyser, PrintsTheCubeTheReportsAndTheLevelCount) {
  const Outcome run = Analyse({"14", "1", "3"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "X to move\n"
            "\n"
            "  z = 0          z = 1          z = 2\n"
            "   X   V2    O     V2   V2   V2     V2   V2   V2\n"
            "  V2   V2   V2     V2    O   V2     V2   V2   V2\n"
            "  V2   V2   V2     V2   V2   V2     V6   V2   V2\n"
            "\n"
            "2: V2\n4: V2\n5: V2\n6: V2\n7: V2\n8: V2\n9: V2\n10: V2\n11: V2\n12: V2\n13: V2\n"
            "15: V2\n16: V2\n17: V2\n18: V2\n19: V2\n20: V2\n21: V2\n22: V2\n23: V2\n24: V2\n"
            "25: V6\n26: V2\n27: V2\n"
            "levels opened: 225\n");
}

// O holds 1 and 2 and is to move, so 3 completes 1-2-3. Only that cell is reported, after one
// level; the other free cells show a dot.
TEST(Analyser, ShowsUnreportedFreeCellsAsDotsWhenAWinIsAtHand) {
  const Outcome run = Analyse({"1,14,2,5"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("   O    O   W1      .    .    .      .    .    .\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n3: W1\nlevels opened: 1\n"), std::string::npos) << run.out;
}

// Comma lists and separate arguments join into one sequence, here 14, 1, 5, 23. In the expected
// texts a W that counts n marks has the value 101 - n and a V has n - 1, so W3 is 98 and V4 is 3.
TEST(Analyser, WritesOneJsonObjectWithReportsInReportOrder) {
  const Outcome run = Analyse({"--json", "14,1,5", "23"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.out.rfind("{\"to_move\": \"O\", \"moves\": [14, 1, 5, 23], \"reports\": [{\"cell\": 2, "
                    "\"value\": 98, \"text\": \"W3\"}, {\"cell\": 3, ",
                    0),
      0u)
      << run.out;
  EXPECT_NE(run.out.find("{\"cell\": 27, \"value\": 3, \"text\": \"V4\"}], \"levels\": 1522}\n"),
            std::string::npos)
      << run.out;
}

TEST(Analyser, RefusesBadInputWithOneLineAndStatusTwo) {
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"14", "x"}, "'x' is not a cell number"},
      {{"14,,1"}, "'14,,1' has an empty item between commas"},
      {{"5,"}, "'5,' has an empty item between commas"},
      {{""}, "an empty argument is not a move"},
      {{"two\nlines"}, "'two\\nlines' is not a cell number"},
      {{"1.5"}, "'1.5' is not a cell number"},
      {{"28"}, "cell 28 is outside 1..27"},
      {{"0"}, "cell 0 is outside 1..27"},
      {{"-3"}, "cell -3 is outside 1..27"},
      {{"--verbose"}, "unknown option '--verbose'"},
      {{"14", "1", "14"}, "move 3 (cell 14): cell played twice"},
      {{"1", "14", "2", "5", "3"}, "move 5 (cell 3) completed the line 1-2-3 for O"},
      {{"1", "14", "2", "5", "3", "4"}, "move 5 (cell 3) completed the line 1-2-3 for O"},
      {{"2,1,4,3,5,6,7,8,9,13,10,14,12,17,15,18,16,19,20,21,22,23,26,24,27,11,25"},
       "too many moves: 27"},
  };
  for (const auto& c : cases) {
    const Outcome run = Analyse(c.args);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_EQ(run.out, "") << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // The first newline must be the last character, so there is exactly one. For empty text both
    // sides would be npos and agree; the search for the reason above rules that out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

TEST(Analyser, HelpPrintsUsageAndSucceeds) {
  const Outcome run = Analyse({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("usage: terlino-analyse [--json] [--line | --review] [MOVE ...]\n", 0),
            0u);
  EXPECT_NE(run.out.find("an empty argument or an empty item between commas is refused"),
            std::string::npos);
  EXPECT_NE(run.out.find("\n  -h, --help "), std::string::npos) << run.out;
  // The newline inside the searched text is where the help wraps, so rewrapping that paragraph
  // breaks the match.
  EXPECT_NE(run.out.find("levels\nopened, counts the positions the search looked into"),
            std::string::npos)
      << run.out;
}

// Without the help option each of these would be refused: --line clashes with --review, --bogus is
// unknown and 14 is played twice. Help therefore has to be settled before any of those checks can
// end the run.
TEST(Analyser, HelpWinsWhereverItStandsAmongTheOptions) {
  const std::string usage = Analyse({"--help"}).out;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--line", "--review", "--help"},
        {"--review", "--help", "--line"},
        {"--bogus", "-h"},
        {"14", "14", "--help"}}) {
    const Outcome run = Analyse(args);
    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(args);
    EXPECT_EQ(run.out, usage) << ::testing::PrintToString(args);
    EXPECT_EQ(run.err, "");
  }
}

TEST(Analyser, ReadsEverythingAfterTwoDashesAsMoves) {
  EXPECT_EQ(Analyse({"--json", "--", "14", "1", "3"}).out, Analyse({"--json", "14,1,3"}).out);
  const Outcome run = Analyse({"--", "--help"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "terlino-analyse: '--help' is not a cell number (1..27)\n");
}

TEST(Analyser, HelpSaysWhatTheNumbersOfTheValuesCount) {
  const Outcome run = Analyse({"--help"});
  EXPECT_NE(run.out.find("n counts the marks from\nthat one on, the opponent's included: W1 = that "
                         "mark completes a line"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("V2 = the opponent completes one with the reply"), std::string::npos);
}

TEST(Analyser, VersionIsTheProjectVersion) {
  const Outcome run = Analyse({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("terlino-analyse ") + settings::Version + "\n");
}

// Each mark brings the end one nearer, so the count falls from 7 to 1. W and V alternate because
// each value is seen from the side of the player placing that mark.
TEST(Analyser, LineShowsBestPlayToTheCompletedLine) {
  const Outcome run = Analyse({"--line"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "O to move\n"
            "move 1 (cell 14): O W7\n"
            "move 2 (cell 1): X V6\n"
            "move 3 (cell 2): O W5\n"
            "move 4 (cell 26): X V4\n"
            "move 5 (cell 5): O W3\n"
            "move 6 (cell 3): X V2\n"
            "move 7 (cell 8): O W1, completes the line 2-5-8 for O\n");
}

// 14 and 1 are the first two marks of the best play from the empty cube, so the same play follows
// from its third mark on: 2, 26, 5, 3, 8. The moves given are not repeated in the line.
TEST(Analyser, LineAsJsonStartsFromThePositionGiven) {
  const Outcome run = Analyse({"--json", "--line", "14,1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "{\"to_move\": \"O\", \"moves\": [14, 1], \"line\": [{\"cell\": 2, \"value\": 96, "
            "\"text\": \"W5\"}, {\"cell\": 26, \"value\": 3, \"text\": \"V4\"}, {\"cell\": 5, "
            "\"value\": 98, \"text\": \"W3\"}, {\"cell\": 3, \"value\": 1, \"text\": \"V2\"}, "
            "{\"cell\": 8, \"value\": 100, \"text\": \"W1\"}], \"completes\": [2, 5, 8]}\n");
}

// Opening on 1 turns a win (W7) into a loss (V10), hence a mistake. In the second game 27 keeps
// the win but needs W7 where W5 was there, hence slower. Its last move, 25, completes 3-14-25 for
// O, which a review accepts although an analysis refuses a finished game.
TEST(Analyser, ReviewJudgesEveryMoveOfAGameThatMayBeOver) {
  const Outcome text = Analyse({"--review", "1", "14"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out,
            "move 1 (cell 1): O played V10, best W7: mistake\n"
            "move 2 (cell 14): X played W9, best W9: best\n");
  const Outcome json = Analyse({"--review", "--json", "14,1,27,2,3,5,25"});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out.rfind("{\"moves\": [14, 1, 27, 2, 3, 5, 25], \"review\": [{\"ply\": 1, "
                           "\"cell\": 14, \"played\": \"W7\", \"played_value\": 94, "
                           "\"best\": \"W7\", \"best_value\": 94, \"verdict\": \"best\"}, ",
                           0),
            0u)
      << json.out;
  EXPECT_NE(json.out.find("{\"ply\": 3, \"cell\": 27, \"played\": \"W7\", \"played_value\": 94, "
                          "\"best\": \"W5\", \"best_value\": 96, \"verdict\": \"slower\"}"),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"verdict\": \"best\"}]}\n"), std::string::npos) << json.out;
}

TEST(Analyser, RefusesModesThatCannotBeMet) {
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--line", "1", "14", "2", "5", "3"}, "completed the line 1-2-3 for O: the game is over"},
      {{"--review"}, "--review needs the moves of a game"},
      {{"--line", "--review", "14"}, "do not go together"},
      {{"--version", "--line"}, "do not go together"},
  };
  for (const auto& c : cases) {
    const Outcome run = Analyse(c.args);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

// Takes the line ends away; a final newline adds no empty line, so the size of the result is the
// number of puzzles printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

TEST(AnalyserPuzzles, GiveEachPuzzleOnOneLineAsTextOrJson) {
  const Outcome text = Analyse({"--puzzles", "5", "--seed", "3"});
  const Outcome json = Analyse({"--json", "--seed=3", "--puzzles=5"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(text.err + json.err, "");
  const std::vector<std::string> textLines = Lines(text.out);
  const std::vector<std::string> jsonLines = Lines(json.out);
  // The loop indexes both lists by the size of the first, so a missing line has to stop the test
  // here.
  ASSERT_EQ(textLines.size(), 5u) << text.out;
  ASSERT_EQ(jsonLines.size(), 5u) << json.out;
  // Groups 1 to 4 stand for the same things in both patterns, which lets the loop compare them by
  // number; only_win is a fifth group that the text form lacks.
  const std::regex textForm(R"(moves ([0-9,]+); ([OX]) to move; (W[0-9]+); solution ([0-9]+))");
  // The pattern holds a closing parenthesis followed by a quote, which would end a raw string
  // without the re delimiter.
  const std::regex jsonForm(
      R"re(\{"moves": \[([0-9, ]+)\], "to_move": "([OX])", "value": "(W[0-9]+)", )re"
      R"re("solution": ([0-9]+), "only_win": (true|false)\})re");
  for (std::size_t i = 0; i < textLines.size(); ++i) {
    std::smatch t, j;
    ASSERT_TRUE(std::regex_match(textLines[i], t, textForm)) << textLines[i];
    ASSERT_TRUE(std::regex_match(jsonLines[i], j, jsonForm)) << jsonLines[i];
    // JSON separates the moves with a comma and a space, text with a comma alone, so 14, 1 has to
    // become 14,1 before the two can match.
    EXPECT_EQ(std::regex_replace(j[1].str(), std::regex(", "), ","), t[1].str());
    for (int field = 2; field <= 4; ++field)
      EXPECT_EQ(j[field].str(), t[field].str()) << textLines[i] << "\n" << jsonLines[i];
    // The analyser's own analysis of the position gives the solution that value, and it is
    // the player's turn the line names.
    const Outcome analysis = Analyse({t[1].str()});
    EXPECT_EQ(analysis.out.rfind(t[2].str() + " to move\n", 0), 0u) << analysis.out;
    const std::string report = t[4].str() + ": " + t[3].str() + "\n";
    // The newline in front anchors the cell number: without it, 5: W3 would also be found inside
    // 15: W3.
    EXPECT_NE(analysis.out.find("\n" + report), std::string::npos) << textLines[i] << "\n"
                                                                   << analysis.out;
  }
}

TEST(AnalyserPuzzles, HelpGivesTheUsageAndTheRangeOfTheCount) {
  const std::string help = Analyse({"--help"}).out;
  EXPECT_NE(help.find("\n       terlino-analyse [--json] --puzzles N [--seed S]\n"),
            std::string::npos)
      << help;
  EXPECT_NE(help.find("\n  --puzzles N\n             N puzzles (1..1000), one a line"),
            std::string::npos)
      << help;
}

TEST(AnalyserPuzzles, RepeatWithTheSeedAndDifferWithout) {
  // This seed is the largest 64-bit unsigned value, so the top of the range has to be accepted as
  // well as 0.
  const std::vector<std::string> seeded = {"--puzzles", "8", "--seed", "18446744073709551615"};
  EXPECT_EQ(Analyse(seeded).out, Analyse(seeded).out);
  EXPECT_NE(Analyse(seeded).out, Analyse({"--puzzles", "8", "--seed", "0"}).out);
  // Two unseeded runs could agree by chance; asking for eight puzzles instead of one makes that
  // rarer.
  EXPECT_NE(Analyse({"--puzzles", "8"}).out, Analyse({"--puzzles", "8"}).out);
}

// The counts 0 and 1001 lie just outside the range, and the long seed is one above the largest
// 64-bit value. -2 is taken as the value of --puzzles despite its dash, and an empty value is told
// apart from one left out.
TEST(AnalyserPuzzles, RefuseABadCountOrSeedWithOneLineAndStatusTwo) {
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--puzzles", "0"}, "--puzzles takes a number 1..1000, not '0'"},
      {{"--puzzles", "1001"}, "--puzzles takes a number 1..1000, not '1001'"},
      {{"--puzzles", "-2"}, "--puzzles takes a number 1..1000, not '-2'"},
      {{"--puzzles=3x"}, "--puzzles takes a number 1..1000, not '3x'"},
      {{"--puzzles", ""}, "--puzzles takes a number 1..1000, not ''"},
      {{"--puzzles"}, "--puzzles needs a value"},
      {{"--puzzles", "3", "--seed", "-1"}, "--seed takes a whole number, 0 or more, not '-1'"},
      {{"--puzzles", "3", "--seed", "18446744073709551616"},
       "--seed takes a whole number, 0 or more, not '18446744073709551616'"},
      {{"--puzzles", "3", "--seed", "seven"}, "--seed takes a whole number, 0 or more, not"},
      {{"--seed", "7"}, "--seed needs --puzzles"},
      {{"--seed", "7", "14"}, "--seed needs --puzzles"},
      {{"--puzzles", "3", "14", "1"}, "--puzzles takes no moves"},
      {{"--puzzles", "3", "--line"}, "--puzzles does not go with --line, --review or --version"},
      {{"--review", "--puzzles", "3"}, "--puzzles does not go with"},
  };
  for (const auto& c : cases) {
    const Outcome run = Analyse(c.args);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_EQ(run.out, "") << c.says;
    EXPECT_NE(run.err.find("terlino-analyse: " + c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

}  // namespace
