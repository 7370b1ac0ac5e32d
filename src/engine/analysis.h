// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact analysis of the position for the player to move: negamax with alpha-beta windows and
// distance-counting values, run as a loop over the PlyStack levels above MoveCount.

#include <cstdint>

#include "engine/board.h"

namespace engine {

// Called once for each move whose value is settled, in ascending order of cell. While it runs,
// Board holds the game's marks plus the mover's mark on the reported cell; it must not change
// Board, PlyStack, MoveCount, SearchPly or RootPly.
using ReportOperation = void (*)(CellIndex cell, MoveValue value);

// The analysis's own frame pointers. The search keeps its depth to itself and sets SearchPly
// only for a report (the deepest open level then) and at the end; an analysis with a move to
// value leaves both at MoveCount + 1.
extern std::uint8_t SearchPly;
extern std::uint8_t RootPly;  // the level of the mover's move, whose values are reported

// Precondition: LineTable built, Board/PlyStack/MoveCount hold a game with no complete line.
// Reports only the immediate wins when there are any, else every empty cell with its exact value.
void AnalysePosition(ReportOperation report);

// What a cell holds in the game itself: Board's content, except that while an analysis runs the
// marks it has put down for a moment do not count.
CellContent GameContent(CellIndex cell);

// Levels opened by the last analysis that had a move to value, the root's included.
std::uint64_t LevelsOpened();

}  // namespace engine
