// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puzzles: "find the one fastest win". A position is a puzzle when the player to move has exactly
// one move of the best value and that value is a win on a later move than this one. The positions
// come from games between the computer's levels, so that a person could meet them in play, and
// the exact analysis proves each one.

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "opponent/opponent.h"

namespace opponent {

struct Puzzle {
  std::vector<engine::CellIndex> moves;  // in order of play, player 1 first
  engine::Player toMove;
  engine::MoveValue value;  // of the solution, for the player to move
  engine::CellIndex solution;
  bool onlyWin;  // no other move wins at all, not even more slowly
};

// The puzzle the position on the engine's board is, or nothing when it is none.
// Precondition: LineTable built, the game under way. Leaves the position as it found it.
std::optional<Puzzle> PuzzleOfPosition();

// Where a series of puzzles stands: its random choices and the positions found so far.
struct PuzzleSeries {
  RandomSource random;
  int given = 0;
  // Each position (its PositionKey) is found once, so none is given twice.
  std::set<std::uint64_t> found;
  // The puzzles found and not given, each with the number of the game it came from. A game gives
  // one puzzle at most: a later position of it would show an earlier one's solution.
  std::vector<std::pair<int, Puzzle>> waiting;
  int games = 0;
  // The analyses of the series' games, which open alike and look at each position twice.
  KnownValues known;
};

// A series from the seed when there is one, else from the system's random device.
PuzzleSeries MakePuzzleSeries(std::optional<std::uint64_t> seed);

// The series' next puzzle; the wins in 3, 5 and 7 take turns as far as games bring them up,
// and a puzzle whose solution is the only winning move comes before one that has slower wins
// besides. Precondition: LineTable built. Leaves the position as it found it.
Puzzle NextPuzzle(PuzzleSeries& series);

}  // namespace opponent
