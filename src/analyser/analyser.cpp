// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyser/analyser.h"

#include <cstdint>
#include <optional>

#include "analyser/internal/best_play_report.h"
#include "analyser/internal/position_report.h"
#include "analyser/internal/puzzle_report.h"
#include "command_line/exit_status.h"
#include "command_line/help_text.h"
#include "command_line/options.h"
#include "command_line/program_names.h"
#include "command_line/quoted_argument.h"
#include "command_line/version.h"
#include "engine/board.h"
#include "notation/position.h"

namespace analyser {
namespace {

using engine::CellIndex;

using command_line::AnalyserProgram;

// Turns the arguments into one Request, then prints the single report it asks for. ParseArguments
// has ReadOptions settle the mode and the numbers first, and reads the moves as a position only
// for the modes that need one. Refusals travel as strings, with the empty string for success, up
// to RunAnalyser, which alone writes them to the error stream. The names in braces in the help
// text are filled in when it is printed.
constexpr char Usage[] =
    "usage: {program} [--json] [--line | --review] [MOVE ...]\n"
    "       {program} [--json] --puzzles N [--seed S]\n"
    "       {program} --help | --version\n"
    "Analyses a Terlino (3D) position: noughts and crosses on a 3 x 3 x 3 cube.\n"
    "{notation}"
    "Without --line or --review every free cell gets its value for the player to move; when a\n"
    "line can be completed at once, only those cells are given (W1). The last line, levels\n"
    "opened, counts the positions the search looked into: a measure of its work.\n"
    "  --line     best play from the position to the end, every mark with its value\n"
    "             (the lowest cell among equal moves)\n"
    "  --review   every move of the game: its value against the best one then, and a verdict:\n"
    "             best, slower (wins later or loses sooner than possible) or mistake (gives a\n"
    "             won game away)\n"
    "  --puzzles N\n"
    "             N puzzles ({fewest}..{most}), one a line: a position from a game in which\n"
    "             exactly one move wins fastest, in 3 moves or more (W3, W5 and W7 take\n"
    "             turns); the line gives the moves, the player to move, the value and the\n"
    "             solution cell; terlino --puzzle --seed S plays the same series\n"
    "  --seed S   with --puzzles: the same S (a whole number, 0 or more) gives the same\n"
    "             puzzles; without it they differ from run to run\n"
    "  --json     print one JSON object instead of text (with --puzzles one a line)\n"
    "  -h, --help show this help\n"
    "  --version  show the version\n";

// A run's worth of puzzles: each one costs a few milliseconds, so this many stay within seconds.
constexpr int FewestPuzzles = 1;
// Both limits are used by the check in TakeNumber, its message and the help text, so a change here
// reaches all three.
constexpr int MostPuzzles = 1000;

enum class Mode { Analyse, Line, Review, Puzzles, Help, Version };

// Written while the arguments are parsed and only read afterwards. The moves stay empty for help,
// version and puzzles, and the puzzle count means something only in Mode::Puzzles.
struct Request {
  bool json = false;
  // Analyse also stands for "no mode asked for yet": ReadOptions compares against it to tell
  // whether an earlier option has already chosen one.
  Mode mode = Mode::Analyse;
  std::vector<CellIndex> moves;
  int puzzles = 0;
  // Optional because 0 is a valid seed and must differ from no seed given.
  std::optional<std::uint64_t> seed;
};

constexpr command_line::Option Json{"--json"};
constexpr command_line::Option Line{"--line"};
constexpr command_line::Option Review{"--review"};
// The last initialiser is true for this option and --seed, the two whose value TakeNumber reads.
constexpr command_line::Option Puzzles{"--puzzles", 0, true};
constexpr command_line::Option Seed{"--seed", 0, true};
// --help is not in this table; ReadOptions learns of it from the separate help flag of the parsed
// arguments.
constexpr command_line::Option Known[] = {Json,    Line, Review,
                                          Puzzles, Seed, command_line::VersionOption};

// Takes the value of --puzzles or --seed into the request; returns the refusal or "".
std::string TakeNumber(const command_line::GivenOption& given, Request& request) {
  // ReadOptions calls this for --seed and --puzzles only, so whatever is not the seed is the
  // puzzle count.
  if (given.option->name == Seed.name) {
    request.seed = command_line::ParseNumber<std::uint64_t>(given.value);
    if (request.seed) return "";
    return given.typed + " takes a whole number, 0 or more, not " +
           command_line::QuotedArgument(given.value);
  }
  const std::optional<int> count = command_line::ParseNumber<int>(given.value);
  // Text that is no number leaves count empty and fails like a number out of range: 1 and 1000
  // pass, 0 and 1001 are refused.
  if (count && *count >= FewestPuzzles && *count <= MostPuzzles) {
    request.puzzles = *count;
    return "";
  }
  return given.typed + " takes a number " + std::to_string(FewestPuzzles) + ".." +
         std::to_string(MostPuzzles) + ", not " + command_line::QuotedArgument(given.value);
}

// The mode an option asks for; Analyse for --json, which asks for none.
Mode ModeOf(const command_line::Option& option) {
  if (option.name == Line.name) return Mode::Line;
  if (option.name == Review.name) return Mode::Review;
  if (option.name == Puzzles.name) return Mode::Puzzles;
  if (option.name == command_line::VersionOption.name) return Mode::Version;
  // --seed ends here too, but ReadOptions handles it by name and does not use this result.
  return Mode::Analyse;
}

// Returns the refusal message, or an empty string when the arguments are good.
std::string ReadOptions(const std::vector<std::string>& args, Request& request,
                        std::vector<std::string>& moveArguments) {
  const command_line::Arguments read = command_line::ReadArguments(args, Known);
  // Help comes before every refusal, so a call with --help shows the help even if its other
  // arguments are wrong.
  if (read.help) {
    request.mode = Mode::Help;
    return "";
  }
  for (const command_line::GivenOption& given : read.options) {
    const Mode mode = ModeOf(*given.option);
    if (given.option->name == Json.name) {
      request.json = true;
    } else if (given.option->name == Seed.name) {
      if (std::string refusal = TakeNumber(given, request); !refusal.empty()) return refusal;
    } else if ((request.mode == Mode::Puzzles || mode == Mode::Puzzles) &&
               request.mode != Mode::Analyse && request.mode != mode) {
      // Either order ends here: with --line --puzzles 5 the mode is Line when Puzzles arrives,
      // with --puzzles 5 --line it is the other way round.
      return "--puzzles does not go with --line, --review or --version";
    } else if (request.mode != Mode::Analyse && request.mode != mode) {
      return "--line, --review and --version do not go together";
    } else {
      // The same mode given twice is accepted; after --puzzles 5 --puzzles 7 the count is 7.
      request.mode = mode;
      if (mode == Mode::Puzzles)
        if (std::string refusal = TakeNumber(given, request); !refusal.empty()) return refusal;
    }
  }
  moveArguments = read.operands;
  // The parser's own refusal waits until here, so a clash or a bad number found in the loop is
  // reported first.
  if (!read.refusal.empty()) return read.refusal;
  if (request.mode == Mode::Puzzles && !moveArguments.empty())
    return "--puzzles takes no moves: it finds its own positions";
  // Checked only after the loop, because --seed may stand before --puzzles.
  if (request.seed && request.mode != Mode::Puzzles) return "--seed needs --puzzles";
  return "";
}

// Returns the refusal or an empty string, as ReadOptions does, and completes the request with the
// moves.
std::string ParseArguments(const std::vector<std::string>& args, Request& request) {
  std::vector<std::string> moveArguments;
  std::string refusal = ReadOptions(args, request, moveArguments);
  // These modes need no position, so moves given beside --version are neither read nor refused.
  if (!refusal.empty() || request.mode == Mode::Help || request.mode == Mode::Version ||
      request.mode == Mode::Puzzles)
    return refusal;
  const notation::Position position = notation::ReadPosition(moveArguments);
  if (!position.refusal.empty()) return position.refusal;
  request.moves = position.moves;
  // Review returns before the check for a completed line, since a finished game may be reviewed;
  // it only needs at least one move.
  if (request.mode == Mode::Review)
    return position.moves.empty() ? "--review needs the moves of a game" : "";
  // A completingMove of 0 means no line is complete. Best play and analysis need a game under way,
  // so any other value is refused.
  if (position.completingMove != 0)
    return notation::CompletedLineText(position) + ": the game is over";
  return "";
}

}  // namespace

int RunAnalyser(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Request request;
  // Parsing finishes before anything is printed, which keeps the output empty on a refusal.
  const std::string refusal = ParseArguments(args, request);
  if (!refusal.empty()) {
    err << AnalyserProgram << ": " << refusal << "\n";
    return command_line::ExitBadArguments;
  }
  switch (request.mode) {
    case Mode::Help:
      out << command_line::FillIn(Usage, {{"{program}", AnalyserProgram},
                                          {"{notation}", notation::NotationHelp},
                                          {"{fewest}", std::to_string(FewestPuzzles)},
                                          {"{most}", std::to_string(MostPuzzles)}});
      break;
    case Mode::Version:
      out << AnalyserProgram << " " << command_line::Version() << "\n";
      break;
    case Mode::Line:
      PrintBestLine(request.moves, request.json, out);
      break;
    case Mode::Review:
      PrintReview(request.moves, request.json, out);
      break;
    case Mode::Puzzles:
      PrintPuzzles(request.puzzles, request.seed, request.json, out);
      break;
    case Mode::Analyse:
      PrintAnalysis(request.moves, request.json, out);
      break;
  }
  return command_line::ExitSuccess;
}

}  // namespace analyser
