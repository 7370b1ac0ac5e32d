// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions as the command lines take them: cells 1..27 in order of play, O first, each
// argument one cell or several separated by commas, e.g. `14 1 3` or `14,1,3`.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/board.h"

namespace notation {

struct Position {
  std::vector<engine::CellIndex> moves;
  std::string refusal;             // why the arguments are no position; empty when they are one
  std::size_t completingMove = 0;  // the number of the move that completed `line`, or 0
  engine::LineRecord line{};
};

// What both programs' help says on positions and on the values of moves.
extern const char NotationHelp[];

// Reads the moves. Refuses an empty argument or an empty item between commas, an item that is
// no cell number 1..27, more than 26 moves (every game is decided by then), a cell played twice
// and a move after the one that completed a line; a position may end on that move. The refusal is
// one line that names the argument or move at fault. Plays the moves on the engine's board to check
// them: afterwards the board holds the moves accepted so far, all of them when there is no refusal.
Position ReadPosition(const std::vector<std::string>& arguments);

// A move as the messages name it: "move 5 (cell 3)".
std::string MoveText(std::size_t number, engine::CellIndex cell);

// A line as the messages name it: "1-2-3".
std::string LineText(const engine::LineRecord& line);

// How the messages name the end of a game that is over: "move 5 (cell 3) completed the line
// 1-2-3 for O".
std::string CompletedLineText(const Position& position);

}  // namespace notation
