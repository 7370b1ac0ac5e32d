// SPDX-License-Identifier: GPL-3.0-or-later
#include "terlino/game_options.h"

#include <cctype>
#include <string_view>

#include "command_line/exit_status.h"
#include "command_line/help_text.h"
#include "command_line/options.h"
#include "command_line/output.h"
#include "command_line/program_names.h"
#include "command_line/quoted_argument.h"
#include "command_line/version.h"
#include "engine/best_play.h"
#include "opponent/opponent.h"

namespace terlino {
namespace {

using command_line::GameProgram;
using command_line::QuotedArgument;

// "1..4"
std::string LevelRange() {
  // The help and the refusal of a bad level both take the range from here, and Take checks against
  // the same two constants, so text and check cannot drift apart.
  return std::to_string(opponent::WeakestLevel) + ".." + std::to_string(opponent::StrongestLevel);
}

// The coach's sign as the game writes it on the board.
std::string Sign(engine::Verdict verdict) {
  // The verdict's number is the index, so the signs in VerdictSign must stand in the order of the
  // enumeration's values.
  return engine::VerdictSign[static_cast<int>(verdict)];
}

// Help fills in the names in braces, so a new one needs its pair there. What each level does is
// fixed text apart from the two chances, and must be changed here when the levels change.
constexpr char Usage[] =
    "usage: {program} [--computer o|x] [--level {levels}] [--seed N] [--coach] [MOVE ...]\n"
    "       {program} --puzzle [--seed N] [--coach]\n"
    "       {program} --help | --version\n"
    "Terlino (3D): noughts and crosses on a 3 x 3 x 3 cube. O and X take turns; whoever first\n"
    "fills one of the cube's 49 straight lines wins. Without options two people play.\n"
    "  -c, --computer o|x  the computer places that mark (O moves first)\n"
    "      --level {levels}    the computer's strength (default {default}):\n"
    "                        1 beginner  takes a win, else blocks one, else plays anywhere\n"
    "                        2 casual    plays the perfect move {casual} % of the time, else as 1\n"
    "                        3 strong    plays the perfect move {strong} % of the time, else as 1\n"
    "                        4 perfect   the fastest win, or the slowest loss\n"
    "      --seed N        the same N makes the computer choose as it did before, and\n"
    "                      with --puzzle gives the same series of puzzles\n"
    "                      (--level needs --computer, --seed --computer or --puzzle)\n"
    "      --coach         grade each of your marks in its cell: a green {best} the best move,\n"
    "                      an amber {slower} a slower win or a faster loss, a red {mistake} a won\n"
    "                      game given away; after a weaker move the better cells are\n"
    "                      outlined, their value in the status line, and after a losing\n"
    "                      one the opponent's best reply and its line, until your next\n"
    "                      mark; take the weaker mark back to try again; the status line\n"
    "                      says the coach is on before the first mark and counts each\n"
    "                      person's marks by sign at the end, and each finished game's\n"
    "                      review goes to standard output as terlino-analyse --review\n"
    "                      prints it\n"
    "      --puzzle        solve puzzles: each has one fastest win for the side to move,\n"
    "                      yours; the computer defends as long as it can, every mark of\n"
    "                      yours is graded and a weaker one can be taken back; the cube\n"
    "                      brings the next puzzle (--seed N gives the same series again)\n"
    "  -h, --help          show this help\n"
    "      --version       show the version\n"
    "Qt's standard options (-style, -platform, -display ...) may come first, for Qt.\n"
    "MOVEs, when given, are the game so far: it starts from that position.\n"
    "{notation}"
    "The analyse button writes on every free cell its value for the player to move.\n"
    "In the window F1 shows the keys and the rules, Shift+F10 the game menu.\n";

// PerfectChance is indexed by the level itself, not from zero: entry 2 is the chance printed for
// level 2, entry 3 the one for level 3.
std::string Help() {
  return command_line::FillIn(Usage, {{"{program}", GameProgram},
                                      {"{levels}", LevelRange()},
                                      {"{casual}", std::to_string(opponent::PerfectChance[2])},
                                      {"{strong}", std::to_string(opponent::PerfectChance[3])},
                                      {"{default}", std::to_string(opponent::DefaultLevel)},
                                      {"{notation}", notation::NotationHelp},
                                      {"{best}", Sign(engine::Verdict::Best)},
                                      {"{slower}", Sign(engine::Verdict::Slower)},
                                      {"{mistake}", Sign(engine::Verdict::Mistake)}});
}

// The long name, the one-letter form (0 for none) and whether a value follows. Take tells options
// apart by the long name.
constexpr command_line::Option Computer{"--computer", 'c', true};
constexpr command_line::Option Level{"--level", 0, true};
constexpr command_line::Option Seed{"--seed", 0, true};
constexpr command_line::Option Coach{"--coach"};
constexpr command_line::Option Puzzle{"--puzzle"};
// An option added here needs its branch in Take as well: Take returns an empty string for a name
// it does not handle, so the option would be accepted and do nothing.
constexpr command_line::Option Known[] = {Computer, Level,  Seed,
                                          Coach,    Puzzle, command_line::VersionOption};

// Takes the option into options; returns the refusal or an empty string.
std::string Take(const command_line::GivenOption& given, GameOptions& options) {
  // This is the long name even when the short form was given; the refusals quote given.typed
  // instead, so that people see what they wrote.
  const std::string_view name = given.option->name;
  const std::string& value = given.value;
  if (name == Computer.name) {
    // Players count from 1, since 0 in options.computer means that the computer places nobody's
    // marks.
    for (engine::Player player : {1, 2}) {
      const char mark = engine::PlayerMark[player];
      // The whole value must equal the mark, as it stands or in lower case, so "xo" or an empty
      // value matches neither player and reaches the refusal below.
      if (value == std::string(1, mark) || value == std::string(1, std::tolower(mark))) {
        options.computer = player;
        return "";
      }
    }
    return given.typed + " takes o or x, not " + QuotedArgument(value);
  }
  if (name == Level.name) {
    const std::optional<int> level = command_line::ParseNumber<int>(value);
    // A value that is no number and a number out of range share one refusal: with levels 1 to 4,
    // both "x" and "5" end there, and options.level keeps its default.
    if (level && *level >= opponent::WeakestLevel && *level <= opponent::StrongestLevel) {
      options.level = *level;
      return "";
    }
    return given.typed + " takes " + LevelRange() + ", not " + QuotedArgument(value);
  }
  if (name == Seed.name) {
    options.seed = command_line::ParseNumber<std::uint64_t>(value);
    // This asks whether a number was read, not whether it is other than zero, so seed 0 is
    // accepted.
    if (options.seed) return "";
    return given.typed + " takes a whole number, 0 or more, not " + QuotedArgument(value);
  }
  // The switches carry no value that could be wrong, so they share the empty return at the end.
  if (name == Coach.name) options.coach = true;
  if (name == Puzzle.name) options.puzzle = true;
  if (name == command_line::VersionOption.name) options.version = true;
  return "";
}

// A puzzle sets the position and who plays, the computer at its strongest, so options that would
// set them are refused rather than overruled; its seed chooses the series.
std::string PuzzleRefusal(const command_line::Arguments& read) {
  // It begins with a space because it follows the option as typed: "--level is not for --puzzle,
  // which takes only --seed and --coach: the computer defends as well as it can".
  constexpr char takes[] = " is not for --puzzle, which takes only --seed and --coach: ";
  for (const command_line::GivenOption& given : read.options) {
    const std::string_view name = given.option->name;
    if (name == Computer.name) return given.typed + takes + "the computer defends";
    if (name == Level.name) return given.typed + takes + "the computer defends as well as it can";
  }
  // Moves are looked at after the options, so with both "--level 2" and a move given, the refusal
  // names --level.
  if (!read.operands.empty()) return "--puzzle sets its own position: give it no moves";
  return "";
}

}  // namespace

GameCommandLine ReadGameOptions(const std::vector<std::string>& arguments) {
  GameCommandLine commandLine;
  GameOptions& options = commandLine.options;
  const command_line::Arguments read = command_line::ReadArguments(arguments, Known);
  options.help = read.help;
  // Leaving before read.refusal is copied lets --help win over whatever else is wrong with the
  // arguments.
  if (options.help) return commandLine;
  // What counts is that something was given, not what it changes: --coach alone, or a level equal
  // to the default, also keeps the remembered set-up out of this run.
  options.setsUpGame = !read.options.empty() || !read.operands.empty();
  // A computer's option given where no computer plays, and what it needs.
  std::string withoutComputer, needs;
  for (const command_line::GivenOption& given : read.options) {
    commandLine.refusal = Take(given, options);
    if (!commandLine.refusal.empty()) return commandLine;
    const std::string_view name = given.option->name;
    // Only the first such option is kept, with the ending that suits it. It cannot be judged yet,
    // because --computer may still follow, as in "--level 3 --computer x".
    if (withoutComputer.empty() && (name == Level.name || name == Seed.name)) {
      withoutComputer = given.typed;
      needs = name == Seed.name ? " needs --computer o|x or --puzzle: without either"
                                : " needs --computer o|x: without it";
    }
  }
  // This comes after the loop, so a bad value among the options read is reported before the
  // reader's own refusal.
  commandLine.refusal = read.refusal;
  if (!commandLine.refusal.empty() || options.version) return commandLine;
  // This branch returns either way, so --seed without --computer passes here, and options.start
  // stays empty.
  if (options.puzzle) {
    commandLine.refusal = PuzzleRefusal(read);
    return commandLine;
  }
  // It would do nothing, and a person who gave it expects the computer to play.
  if (options.computer == 0 && !withoutComputer.empty()) {
    // "--seed 5" alone gives "--seed needs --computer o|x or --puzzle: without either two people
    // play".
    commandLine.refusal = withoutComputer + needs + " two people play";
    return commandLine;
  }
  // The moves are read last because reading them changes the engine's board; a command line
  // refused earlier leaves it untouched.
  options.start = notation::ReadPosition(read.operands);
  commandLine.refusal = options.start.refusal;
  return commandLine;
}

std::optional<int> AnswerWithoutWindow(const GameCommandLine& commandLine) {
  const GameOptions& options = commandLine.options;
  // The refusal is tested before the version, so "--version --level 9" is refused. It cannot hide
  // the help, since ReadGameOptions returns with an empty refusal once it sees --help.
  if (!commandLine.refusal.empty()) return command_line::Refuse(GameProgram, commandLine.refusal);
  if (options.help) return command_line::WriteOutput(GameProgram, Help());
  if (options.version) return command_line::WriteVersion(GameProgram);
  return std::nullopt;
}

}  // namespace terlino
