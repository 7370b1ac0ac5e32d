// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the mover's moves in positions analysed before, for whoever meets the same
// positions again and again, as the games played for puzzles do: every game opens from the same
// few first marks, and a position is looked at for a puzzle and then for the computer's move.
// The analysis is exact and depends on the position alone, so a value looked up is the one a
// new search would give.

#include <cstdint>
#include <unordered_map>

#include "engine/best_play.h"

namespace opponent {

// Player 1's cells in the upper half, player 2's in the lower: the position on the engine's
// board, however its moves came about.
std::uint64_t PositionKey();

class KnownValues {
 public:
  // engine::ValueMoves() of the position on the engine's board; valid until the next call.
  // Precondition: as engine::ValueMoves'.
  const engine::MoveValues& Here();

 private:
  // The openings, the positions of up to this many marks: fewer than ten thousand exist, so the
  // table stays small however many games are played, and later positions seldom come back.
  static constexpr int OpeningMarks = 3;

  std::unordered_map<std::uint64_t, engine::MoveValues> openings_;
  // The last position analysed beyond the openings; at first the key of the empty board, which
  // is an opening and so never matches.
  std::uint64_t lastKey_ = 0;
  engine::MoveValues last_{};
};

}  // namespace opponent
