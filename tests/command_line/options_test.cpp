// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using command_line::Option;
using Args = std::vector<std::string>;

constexpr Option Mark{"--mark", 'm', true};
constexpr Option Quiet{"--quiet"};
// Mark has a short form and a value, Quiet has neither, so -q counts as unknown. --help is not in
// this list, yet ReadArguments finds it.
constexpr Option Known[] = {Mark, Quiet, command_line::VersionOption};

// The options read, each as "typed" or "typed=value", then the operands after a "|".
std::string Described(const command_line::Arguments& read) {
  // Each option is followed by a space and each operand preceded by one, so nothing read at all
  // gives a bare |. An empty value still shows its equals sign, as in --mark=.
  std::string text;
  for (const command_line::GivenOption& given : read.options)
    text += given.typed + (given.option->takesValue ? "=" + given.value : "") + " ";
  text += "|";
  for (const std::string& operand : read.operands)
    text += " " + operand;
  return text;
}

// A dash before a digit does not make an option: -3 is left among the moves, where it can be
// refused as a cell outside the range.
TEST(Options, AreToldFromMoves) {
  EXPECT_TRUE(command_line::IsOption("--json"));
  EXPECT_TRUE(command_line::IsOption("-c"));
  EXPECT_FALSE(command_line::IsOption("-3"));
  EXPECT_FALSE(command_line::IsOption("-"));
  EXPECT_FALSE(command_line::IsOption("14"));
  EXPECT_FALSE(command_line::IsOption(""));
}

// An option that takes a value takes the next argument whatever it looks like, so --mark --quiet
// reads as one option and -m -- does not end the options. Only the first free-standing -- is
// dropped; a second one is an operand.
TEST(Options, AreReadInEveryFormAndTwoDashesEndThem) {
  const struct {
    Args args;
    std::string read;
  } cases[] = {
      {{}, "|"},
      {{"14", "--quiet", "1,3"}, "--quiet | 14 1,3"},
      {{"--mark", "x", "--mark=o", "-m", "X"}, "--mark=x --mark=o -m=X |"},
      {{"--mark="}, "--mark= |"},
      {{"--mark", "--quiet"}, "--mark=--quiet |"},
      {{"-m", "--"}, "-m=-- |"},
      {{"--version", "-3"}, "--version | -3"},
      {{"--", "--quiet", "-m", "--"}, "| --quiet -m --"},
      {{"5", "--quiet", "--", "--help"}, "--quiet | 5 --help"},
  };
  for (const auto& c : cases) {
    const command_line::Arguments read = command_line::ReadArguments(c.args, Known);
    EXPECT_EQ(Described(read), c.read) << ::testing::PrintToString(c.args);
    EXPECT_EQ(read.refusal, "") << ::testing::PrintToString(c.args);
    EXPECT_FALSE(read.help) << ::testing::PrintToString(c.args);
  }
}

// A value may be joined with = only to a long option that takes one, so -mx and -m=x are unknown
// as a whole. Reading ends at the first fault, so in --loud --mark the missing value goes
// unmentioned.
TEST(Options, RefusesTheFirstFaultNamingTheOptionAsTyped) {
  const struct {
    Args args;
    std::string refusal;
  } cases[] = {
      {{"--loud"}, "unknown option '--loud'"},
      {{"-q"}, "unknown option '-q'"},
      {{"-mx"}, "unknown option '-mx'"},
      {{"-m=x"}, "unknown option '-m=x'"},
      {{"--quiet=yes"}, "unknown option '--quiet=yes'"},
      {{"--help=me"}, "unknown option '--help=me'"},
      {{"--mark"}, "--mark needs a value"},
      {{"14", "-m"}, "-m needs a value"},
      {{"--quiet", "-m"}, "-m needs a value"},
      {{"--bad\nname"}, "unknown option '--bad\\nname'"},
      {{"--loud", "--mark"}, "unknown option '--loud'"},
      {{"-m", "x", "--quiet", "--loud", "--soft"}, "unknown option '--loud'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(command_line::ReadArguments(c.args, Known).refusal, c.refusal)
        << ::testing::PrintToString(c.args);
  // What was read before the fault stays, for the program to check it first.
  EXPECT_EQ(Described(command_line::ReadArguments({"-m", "x", "--loud", "--quiet"}, Known)),
            "-m=x |");
}

TEST(Options, HelpWinsWhereverItStandsBeforeTwoDashes) {
  for (const Args& args :
       {Args{"--help"}, Args{"-h"}, Args{"--loud", "--help"}, Args{"--help", "--loud"},
        Args{"14", "-m", "x", "-h"}, Args{"--version", "-h", "--"}, Args{"-m"}}) {
    const command_line::Arguments read = command_line::ReadArguments(args, Known);
    // -m alone is the counterexample: it lacks its value and nothing asks for help, so a refusal
    // is no surprise there.
    const bool wanted = args != Args{"-m"};
    EXPECT_EQ(read.help, wanted) << ::testing::PrintToString(args);
    // Help leaves no refusal behind even when the fault came first, as in --loud --help.
    if (wanted) {
      EXPECT_EQ(read.refusal, "") << ::testing::PrintToString(args);
    }
  }
  EXPECT_FALSE(command_line::ReadArguments({"--", "--help"}, Known).help);
  EXPECT_FALSE(command_line::ReadArguments({"--mark", "--help"}, Known).help)
      << "a value, not an option";
}

}  // namespace
