// SPDX-License-Identifier: GPL-3.0-or-later
#include "terlino/game_options.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "command_line/exit_status.h"
#include "command_line/help_text.h"
#include "command_line/options.h"
#include "command_line/output.h"
#include "command_line/program_names.h"
#include "command_line/quoted_argument.h"
#include "command_line/version.h"
#include "opponent/opponent.h"

namespace terlino {
namespace {

using command_line::GameProgram;
using command_line::QuotedArgument;

// "1..4"
std::string LevelRange() {
  return std::to_string(opponent::WeakestLevel) + ".." + std::to_string(opponent::StrongestLevel);
}

constexpr char Usage[] =
    "usage: {program} [--computer o|x] [--level {levels}] [--seed N] [--coach] [MOVE ...]\n"
    "       {program} --help | --version\n"
    "Terlino (3D): noughts and crosses on a 3 x 3 x 3 cube. O and X take turns; whoever first\n"
    "fills one of the cube's 49 straight lines wins. Without options two people play.\n"
    "  -c, --computer o|x  the computer places that mark (O moves first)\n"
    "      --level {levels}    the computer's strength; {strongest} plays perfectly (default "
    "{default})\n"
    "      --seed N        the same N makes the computer choose as it did before\n"
    "      --coach         grade each of your marks where it stands: ! the best move, ?! a slower\n"
    "                      win or a faster loss, ? a won game given away; after a weaker move\n"
    "                      the best move's value stands on the cells that had it\n"
    "      --help          show this help\n"
    "      --version       show the version\n"
    "MOVEs, when given, are the game so far: it starts from that position.\n"
    "{notation}"
    "The analyse button writes on every free cell its value for the player to move.\n";

std::string Help() {
  return command_line::FillIn(Usage, {{"{program}", GameProgram},
                                      {"{levels}", LevelRange()},
                                      {"{strongest}", std::to_string(opponent::StrongestLevel)},
                                      {"{default}", std::to_string(opponent::DefaultLevel)},
                                      {"{notation}", notation::NotationHelp}});
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Sets the option's value; returns the refusal or an empty string.
std::string SetValue(const std::string& name, const std::string& value, GameOptions& options) {
  if (name == "--computer") {
    for (engine::Player player : {1, 2}) {
      const char mark = engine::PlayerMark[player];
      if (value == std::string(1, mark) || value == std::string(1, std::tolower(mark))) {
        options.computer = player;
        return "";
      }
    }
    return "--computer takes o or x, not " + QuotedArgument(value);
  }
  if (name == "--level") {
    const std::optional<int> level = ParseNumber<int>(value);
    if (level && *level >= opponent::WeakestLevel && *level <= opponent::StrongestLevel) {
      options.level = *level;
      return "";
    }
    return "--level takes " + LevelRange() + ", not " + QuotedArgument(value);
  }
  options.seed = ParseNumber<std::uint64_t>(value);
  if (options.seed) return "";
  return "--seed takes a whole number, 0 or more, not " + QuotedArgument(value);
}

bool TakesValue(const std::string& name) {
  return name == "--computer" || name == "--level" || name == "--seed";
}

}  // namespace

GameCommandLine ReadGameOptions(const std::vector<std::string>& arguments) {
  GameCommandLine commandLine;
  GameOptions& options = commandLine.options;
  std::vector<std::string> moveArguments;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    const std::size_t equals = arg.find('=');
    std::string name = arg.starts_with("--") ? arg.substr(0, equals) : arg;
    if (name == "-c") name = "--computer";
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--coach") {
      options.coach = true;
    } else if (TakesValue(name)) {
      const bool inside = name.size() < arg.size() && arg.starts_with("--");
      if (!inside && i + 1 == arguments.size()) {
        commandLine.refusal = name + " needs a value";
        return commandLine;
      }
      const std::string value = inside ? arg.substr(equals + 1) : arguments[++i];
      commandLine.refusal = SetValue(name, value, options);
      if (!commandLine.refusal.empty()) return commandLine;
    } else if (command_line::IsOption(arg)) {
      commandLine.refusal = "unknown option " + QuotedArgument(arg);
      return commandLine;
    } else {
      moveArguments.push_back(arg);
    }
  }
  if (options.help || options.version) return commandLine;
  options.start = notation::ReadPosition(moveArguments);
  commandLine.refusal = options.start.refusal;
  return commandLine;
}

std::optional<int> AnswerWithoutWindow(const GameCommandLine& commandLine) {
  const GameOptions& options = commandLine.options;
  if (!commandLine.refusal.empty()) return command_line::Refuse(GameProgram, commandLine.refusal);
  if (options.help) return command_line::WriteOutput(GameProgram, Help());
  if (options.version) return command_line::WriteVersion(GameProgram);
  return std::nullopt;
}

}  // namespace terlino
