// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/position.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "command_line/quoted_argument.h"

namespace notation {
namespace {

using command_line::QuotedArgument;

// A game ends on a completed line by move 26 at the latest, so no position has more moves.
constexpr std::size_t MoveLimit = engine::CellTotal - 1;

// The item must be a decimal number from end to end: "14x" stops short of the end, and "+5", " 5"
// or a number too large for int fails outright. "-3" does parse and is left to the caller's range
// check.
std::optional<int> ParseCell(std::string_view item) {
  int cell = 0;
  const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), cell);
  if (error != std::errc() || end != item.data() + item.size()) return std::nullopt;
  return cell;
}

// Splits one argument into cells; returns the refusal or an empty string.
std::string ReadArgument(const std::string& argument, std::vector<engine::CellIndex>& moves) {
  if (argument.empty()) return "an empty argument is not a move";
  std::string_view rest = argument;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    // Catches a leading, doubled or trailing comma: after "14," the rest is empty, so the next
    // round ends here.
    if (item.empty()) return QuotedArgument(argument) + " has an empty item between commas";
    const std::optional<int> cell = ParseCell(item);
    if (!cell) return QuotedArgument(item) + " is not a cell number (1..27)";
    // Checked before the cast and before the cell can index the board in PlayMoves.
    if (*cell < 1 || *cell > engine::CellTotal)
      return "cell " + std::to_string(*cell) + " is outside 1..27";
    moves.push_back(static_cast<engine::CellIndex>(*cell));
    // The last item has no comma. Going on would add 1 to npos, which wraps to 0, and the same
    // item would be read forever.
    if (comma == std::string_view::npos) return "";
    rest.remove_prefix(comma + 1);
  }
}

// Plays the moves; returns the refusal or an empty string.
std::string PlayMoves(Position& position) {
  // The moves are replayed on the engine's own board, so whatever stood there is lost.
  engine::BuildLineTable();
  engine::ResetBoard();
  for (const engine::CellIndex cell : position.moves) {
    // Tested before the next move, not after the completing one, so a list may end with the
    // completed line. In 1 14 2 15 3 the fifth move fills 1-2-3 and is accepted; a sixth would be
    // refused, whatever its cell.
    if (position.completingMove != 0) return CompletedLineText(position) + ": the game is over";
    if (engine::Board[cell] != engine::Empty)
      return MoveText(engine::MoveCount + 1, cell) + ": cell played twice";
    const engine::Player player = engine::PlayMove(cell);
    if (engine::FindCompletedLine(position.line, player))
      position.completingMove = engine::MoveCount;
  }
  return "";
}

}  // namespace

const char NotationHelp[] =
    "MOVEs are cells 1..27 in order of play, O first, as separate arguments or comma-separated\n"
    "(14 1 3 or 14,1,3); an empty argument or an empty item between commas is refused.\n"
    "Cell = 1 + x + 3y + 9z; the centre is 14.\n"
    "A move's value for its player is W n (wins) or V n (loses), where n counts the marks from\n"
    "that one on, the opponent's included: W1 = that mark completes a line, W3 = the player's\n"
    "next mark does, V2 = the opponent completes one with the reply.\n";

Position ReadPosition(const std::vector<std::string>& arguments) {
  Position position;
  for (const std::string& argument : arguments) {
    // Moves gather across arguments, so "14 1,3" reads like "14,1,3". After a refusal they still
    // hold the cells read before the bad item.
    position.refusal = ReadArgument(argument, position.moves);
    if (!position.refusal.empty()) return position;
  }
  // Counted before anything is played, so a refusal up to here leaves the engine's board
  // untouched.
  if (position.moves.size() > MoveLimit) {
    position.refusal = "too many moves: " + std::to_string(position.moves.size()) +
                       " (every game is decided by move 26)";
    return position;
  }
  position.refusal = PlayMoves(position);
  return position;
}

std::string MoveText(std::size_t number, engine::CellIndex cell) {
  return "move " + std::to_string(number) + " (cell " + std::to_string(cell) + ")";
}

std::string LineText(const engine::LineRecord& line) {
  return std::to_string(line.first) + "-" + std::to_string(line.middle) + "-" +
         std::to_string(line.last);
}

// Needs a completed line: with completingMove at 0 the index below would wrap round.
std::string CompletedLineText(const Position& position) {
  const std::size_t number = position.completingMove;
  return MoveText(number, position.moves[number - 1]) + " completed the line " +
         LineText(position.line) + " for " +
         engine::PlayerMark[engine::PlayerOfLevel(static_cast<int>(number))];
}

}  // namespace notation
