// SPDX-License-Identifier: GPL-3.0-or-later
#include "terlino/game_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using terlino::ReadGameOptions;
using Args = std::vector<std::string>;

// An empty argument list gives the defaults: computer 0 for none, level 3 although no computer
// uses it, and an absent seed rather than a seed of 0.
TEST(GameOptions, WithoutArgumentsTwoPeoplePlayFromTheEmptyBoard) {
  const auto read = ReadGameOptions({});
  EXPECT_EQ(read.refusal, "");
  EXPECT_FALSE(read.options.help);
  EXPECT_FALSE(read.options.version);
  EXPECT_EQ(read.options.computer, 0);
  EXPECT_EQ(read.options.level, 3);
  EXPECT_FALSE(read.options.seed.has_value());
  EXPECT_TRUE(read.options.start.moves.empty());
}

// The rows mix long and short names, values apart and joined by an equals sign, both cases of the
// letter, and moves before, between and after options. In the last row --computer is given twice
// and the later x wins over the o.
TEST(GameOptions, ReadsTheComputerItsLevelItsSeedAndTheMoves) {
  const struct {
    Args args;
    // 1 for o and 2 for x.
    engine::Player computer;
    // 3 in the rows that give no --level, which is the default.
    int level;
    // 64 bits wide, so that the largest seed in the rows, 18446744073709551615, is held exactly.
    std::uint64_t seed;
    std::vector<engine::CellIndex> moves;
  } cases[] = {
      {{"--computer", "o"}, 1, 3, 0, {}},
      {{"-c", "X", "--level", "4"}, 2, 4, 0, {}},
      {{"--computer=x", "--level=1", "--seed=7"}, 2, 1, 7, {}},
      {{"14", "--seed", "18446744073709551615", "1,3", "-c", "o"},
       1,
       3,
       18446744073709551615u,
       {14, 1, 3}},
      {{"--level", "2", "--computer", "o", "--computer", "x"}, 2, 2, 0, {}},
  };
  for (const auto& c : cases) {
    const auto read = ReadGameOptions(c.args);
    const std::string args = ::testing::PrintToString(c.args);
    EXPECT_EQ(read.refusal, "") << args;
    EXPECT_EQ(read.options.computer, c.computer) << args;
    EXPECT_EQ(read.options.level, c.level) << args;
    // A row without --seed expects 0 here, so this check does not tell an absent seed from a seed
    // of 0; the test without arguments checks the absence.
    EXPECT_EQ(read.options.seed.value_or(0), c.seed) << args;
    EXPECT_EQ(read.options.start.moves, c.moves) << args;
  }
}

TEST(GameOptions, TakesTheCoachBesideEveryOtherOption) {
  EXPECT_FALSE(ReadGameOptions({"-c", "x", "14"}).options.coach);
  const auto read = ReadGameOptions({"-c", "x", "--coach", "--level", "2", "14"});
  EXPECT_EQ(read.refusal, "");
  EXPECT_TRUE(read.options.coach);
  EXPECT_EQ(read.options.computer, 2);
  EXPECT_EQ(read.options.start.moves, std::vector<engine::CellIndex>{14});
  // The coach is a plain switch: with a value joined on, the whole argument is refused as unknown.
  EXPECT_EQ(ReadGameOptions({"--coach=yes"}).refusal, "unknown option '--coach=yes'");
}

TEST(GameOptions, APuzzleTakesItsSeriesSeedAndTheCoach) {
  const auto read = ReadGameOptions({"--coach", "--puzzle", "--seed", "7"});
  EXPECT_EQ(read.refusal, "");
  EXPECT_TRUE(read.options.puzzle);
  EXPECT_TRUE(read.options.coach);
  // An absent seed compares unequal to 7, so this also checks that a seed was read.
  EXPECT_EQ(read.options.seed, 7u);
  EXPECT_FALSE(ReadGameOptions({"--seed=7", "-c", "x"}).options.puzzle);
}

// A desktop action's options, or any others, rule their run instead of the remembered set-up.
TEST(GameOptions, AnyOptionOrMoveSetsUpTheGame) {
  const struct {
    Args args;
    bool setsUp;
  } cases[] = {
      {{}, false},
      {{"--computer", "x"}, true},
      {{"-c", "o", "--level", "2"}, true},
      {{"--computer", "x", "--coach"}, true},
      {{"--puzzle"}, true},
      {{"--puzzle", "--seed", "3"}, true},
      {{"14"}, true},
      {{"--", "14"}, true},
  };
  for (const auto& c : cases) {
    const auto read = ReadGameOptions(c.args);
    EXPECT_EQ(read.refusal, "") << ::testing::PrintToString(c.args);
    EXPECT_EQ(read.options.setsUpGame, c.setsUp) << ::testing::PrintToString(c.args);
  }
}

// The marks alternate, so cells 1, 2 and 3 are O's first, third and fifth moves and the last one
// completes the line. That is accepted because no move follows; the same start with a further 4 is
// refused in the table of refusals.
TEST(GameOptions, KeepsAStartThatEndsOnACompletedLine) {
  const auto read = ReadGameOptions({"1", "14", "2", "5", "3"});
  EXPECT_EQ(read.refusal, "");
  // Moves count from 1: the completing one is the fifth, cell 3.
  EXPECT_EQ(read.options.start.completingMove, 5u);
  // The count is the engine's shared state, left there by the read above, so check it before
  // options with another start are read.
  EXPECT_EQ(engine::MoveCount, 5) << "the start stands on the engine's board";
}

// Cell 99 and the repeated 14 would each be refused as moves on their own.
TEST(GameOptions, HelpAndVersionLeaveTheRestUnread) {
  EXPECT_TRUE(ReadGameOptions({"--help", "99"}).options.help);
  EXPECT_EQ(ReadGameOptions({"-h", "14,14"}).refusal, "");
  EXPECT_TRUE(ReadGameOptions({"14", "--version"}).options.version);
}

// Each row also holds a fault: a level out of range, an unknown option, a missing value, or bad
// cells on both sides of the two dashes. Help drops the refusal whether the fault comes before or
// after it.
TEST(GameOptions, HelpWinsWhereverItStandsAmongTheOptions) {
  // Each element names Args because the loop cannot deduce a type from nested braces alone.
  for (const Args& args :
       {Args{"--level", "9", "--help"}, Args{"--bogus", "-h"}, Args{"-c", "x", "--help", "--level"},
        Args{"28", "--help", "--", "-1"}}) {
    const auto read = ReadGameOptions(args);
    EXPECT_TRUE(read.options.help) << ::testing::PrintToString(args);
    EXPECT_EQ(read.refusal, "") << ::testing::PrintToString(args);
  }
}

TEST(GameOptions, ReadsEverythingAfterTwoDashesAsMoves) {
  // The expected vector stands in parentheses because braces do not keep its comma from splitting
  // the macro's arguments.
  EXPECT_EQ(ReadGameOptions({"-c", "o", "--", "14", "1"}).options.start.moves,
            (std::vector<engine::CellIndex>{14, 1}));
  EXPECT_EQ(ReadGameOptions({"--", "--help"}).refusal, "'--help' is not a cell number (1..27)");
}

// An option takes the next argument as its value even if that looks like an option, as in --level
// -c. The refusal names the option as typed, short or long, and shows a line break escaped so that
// it stays on one line. Where --seed and --level both lack a computer, the one given first is
// named.
TEST(GameOptions, RefusesWithOneLineThatNamesTheFault) {
  const struct {
    Args args;
    // Compared whole, so a change of wording in the reader needs the same change here.
    std::string refusal;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--help=me"}, "unknown option '--help=me'"},
      {{"--computer"}, "--computer needs a value"},
      {{"14", "-c"}, "-c needs a value"},
      {{"-c", "z"}, "-c takes o or x, not 'z'"},
      {{"--level"}, "--level needs a value"},
      {{"--seed"}, "--seed needs a value"},
      {{"--computer", "y"}, "--computer takes o or x, not 'y'"},
      {{"--computer", "oo"}, "--computer takes o or x, not 'oo'"},
      {{"--computer="}, "--computer takes o or x, not ''"},
      {{"--level", "0"}, "--level takes 1..4, not '0'"},
      {{"--level", "5"}, "--level takes 1..4, not '5'"},
      {{"--level=3.5"}, "--level takes 1..4, not '3.5'"},
      {{"--level", "-c"}, "--level takes 1..4, not '-c'"},
      {{"--seed", "-1"}, "--seed takes a whole number, 0 or more, not '-1'"},
      {{"--seed", "18446744073709551616"},
       "--seed takes a whole number, 0 or more, not '18446744073709551616'"},
      {{"--bad\nname"}, "unknown option '--bad\\nname'"},
      {{"28"}, "cell 28 is outside 1..27"},
      {{"14", "1", "14"}, "move 3 (cell 14): cell played twice"},
      {{"5,"}, "'5,' has an empty item between commas"},
      {{"1", "14", "2", "5", "3", "4"},
       "move 5 (cell 3) completed the line 1-2-3 for O: the game is over"},
      {{"--level", "4"}, "--level needs --computer o|x: without it two people play"},
      {{"14", "--seed=3", "--coach"},
       "--seed needs --computer o|x or --puzzle: without either two people play"},
      {{"--seed", "3", "--level", "1"},
       "--seed needs --computer o|x or --puzzle: without either two people play"},
      {{"--level", "1", "--seed", "3"}, "--level needs --computer o|x: without it two people play"},
      {{"--puzzle", "-c", "x"},
       "-c is not for --puzzle, which takes only --seed and --coach: the computer defends"},
      {{"--computer=o", "--puzzle", "--seed", "3"},
       "--computer is not for --puzzle, which takes only --seed and --coach: the computer "
       "defends"},
      {{"--puzzle", "--level", "4"},
       "--level is not for --puzzle, which takes only --seed and --coach: the computer defends "
       "as well as it can"},
      {{"--puzzle", "14"}, "--puzzle sets its own position: give it no moves"},
      {{"--puzzle", "--", "1"}, "--puzzle sets its own position: give it no moves"},
      {{"--puzzle=7"}, "unknown option '--puzzle=7'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadGameOptions(c.args).refusal, c.refusal) << ::testing::PrintToString(c.args);
}

}  // namespace

#include "terlino/qt_options.h"

namespace {

struct QtOptionCase {
  std::vector<std::string> arguments;
  // Counts arguments, not options: -platform xcb -reverse -geometry 800x800+0+0 are three options
  // but five arguments.
  std::size_t leading;
};

// Counting stops at the first argument that is not Qt's, so a -style after --computer x is not
// counted. Nor is a -style without its value, or a name that only begins like one of Qt's.
TEST(QtOptions, OnlyQtsOwnOptionsAtTheStartAreLeftToQt) {
  const QtOptionCase cases[] = {
      {{}, 0},
      {{"-style", "Fusion"}, 2},
      {{"-style=Fusion", "--computer", "x"}, 1},
      {{"-platform", "xcb", "-reverse", "-geometry", "800x800+0+0", "111"}, 5},
      {{"-display", ":1", "--coach"}, 2},
      {{"--computer", "x", "-style", "Fusion"}, 0},
      {{"-style"}, 0},
      {{"-stylish"}, 0},
      {{"--style", "Fusion"}, 0},
      // Qt reads these only apart from their values: the game refuses them itself.
      {{"-platform=xcb"}, 0},
      {{"-display=:1", "--coach"}, 0},
      {{"-stylesheet=a.qss", "-qmljsdebugger=port:1234"}, 2},
  };
  for (const QtOptionCase& c : cases) {
    // The message checks for an empty list first, since front() on an empty vector is undefined
    // and the first case has no arguments.
    EXPECT_EQ(terlino::LeadingQtOptions(c.arguments), c.leading)
        << "first: " << (c.arguments.empty() ? "" : c.arguments.front());
  }
}

}  // namespace
