// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cube, its winning lines and the position with its move history.
//
//   cell = 1 + x + 3y + 9z        x varies fastest, z selects the layer, centre = 14
//   layer z=0:  1  2  3 /  4  5  6 /  7  8  9
//   layer z=1: 10 11 12 / 13 14 15 / 16 17 18
//   layer z=2: 19 20 21 / 22 23 24 / 25 26 27

#include <cstdint>

namespace engine {

using CellIndex = std::uint8_t;    // 1..27 name the cells, 0 is no cell
using CellContent = std::uint8_t;  // 0 empty, else the player whose mark it is
using Player = std::uint8_t;       // 1 or 2; player 1 makes the odd-numbered moves
using MoveValue = std::uint8_t;    // 50 draw, 101 - n win on move n, n - 1 loss on move n

inline constexpr int CellTotal = 27;
inline constexpr int PlyLimit = 27;  // one level per cell: a search cannot go deeper
inline constexpr int LineRoom = 50;
inline constexpr CellContent Empty = 0;
inline constexpr char PlayerMark[3] = {' ', 'O', 'X'};  // the letter of each Player's mark

// Levels k = 1..MoveCount hold the game's moves; levels above are the analysis's frames while it
// runs and leftovers otherwise.
struct PlyRecord {
  CellIndex cell;
  MoveValue alpha;
  MoveValue beta;
};
static_assert(sizeof(PlyRecord) == 3, "a ply record is three bytes");

// first < middle < last, middle = (first + last) / 2.
struct LineRecord {
  CellIndex first;
  CellIndex middle;
  CellIndex last;
};
static_assert(sizeof(LineRecord) == 3, "a line record is three bytes");

// Slot 0 belongs to no cell and holds 0, so that a search may clear the cell of a level that
// holds none (the straightforward reference search does).
extern CellContent Board[CellTotal + 1];
extern PlyRecord PlyStack[PlyLimit + 1];  // indexed 1..27
extern std::uint8_t MoveCount;

// Which coordinates of a cell equal 1: (x == 1) + 2 (y == 1) + 4 (z == 1) + 1, mod 8.
// Two cells of one class are always the two ends of a line.
inline constexpr std::uint8_t CellClassTable[CellTotal] = {1, 2, 1, 3, 4, 3, 1, 2, 1, 5, 6, 5, 7, 0,
                                                           7, 5, 6, 5, 1, 2, 1, 3, 4, 3, 1, 2, 1};

// The lines as a table: read by the win test, by the reference search and by tests that check
// positions line by line. The game and the programs reach the lines through FindCompletedLine.
extern LineRecord LineTable[LineRoom + 1];  // entries 1..LineCount
extern std::uint8_t LineCount;

// The player who makes the move at ply level k (a game move or an analysis level alike).
constexpr Player PlayerOfLevel(int level) {
  return (level & 1) ? 1 : 2;
}
inline Player PlayerToMove() {
  return PlayerOfLevel(MoveCount + 1);
}
// The other player: the one who moves after player.
constexpr Player Opponent(Player player) {
  return player == 1 ? 2 : 1;
}

// Builds the lines and, from them, the analysis's tables of the cells that complete a line.
void BuildLineTable();
void ResetBoard();
// Precondition: MoveCount < 27 and cell is an empty cell 1..27.
// Makes the game's next move: the mover's mark on cell, cell at level MoveCount + 1, MoveCount up.
// Returns the player who moved.
Player PlayMove(CellIndex cell);
// Precondition: MoveCount > 0.
// Undoes PlayMove: empties the cell of level MoveCount and lowers MoveCount. The level's record
// stays as it was, so the taken-back move can still be read there until something overwrites it.
// Returns the cell.
CellIndex TakeBackMove();
// True and line filled with the first complete line in table order; false leaves line as it is.
bool FindCompletedLine(LineRecord& line, Player player);

}  // namespace engine
