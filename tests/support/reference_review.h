// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A mark's review by the straightforward search, so that tests hold the engine's reviews and the
// coach's grades to values that the engine's own search did not make.

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

#include "engine/board.h"
#include "engine/cell_bits.h"
#include "engine/move_value.h"
#include "reference/literal_analysis.h"

namespace testing_support {

struct ReferenceReview {
  engine::MoveValue played;  // the mark's value for the mover
  engine::MoveValue best;    // the best value the mover had
  engine::CellMask bestCells;
};

namespace reference_detail {

using Board = std::array<engine::CellContent, engine::CellTotal + 1>;
using Values = std::array<engine::MoveValue, engine::CellTotal + 1>;  // 0 for a cell not valued

inline Values Reported;

inline void Record(engine::CellIndex cell, engine::MoveValue value) {
  Reported[cell] = value;
}

// The search's values of the mover's moves into Reported; returns the highest. The search is slow
// and tests meet the same positions again, the empty board above all, so its values are kept by
// position: the board alone decides them.
inline engine::MoveValue Search() {
  static std::map<Board, Values> searched;
  Board board;
  std::copy(std::begin(engine::Board), std::end(engine::Board), board.begin());
  const auto [known, fresh] = searched.try_emplace(board);
  if (fresh) {
    Reported.fill(0);
    literal::AnalysePosition(Record);
    known->second = Reported;
  }
  Reported = known->second;
  return *std::max_element(Reported.begin(), Reported.end());
}

}  // namespace reference_detail

// A mark of the mover on the free cell against the best move, with the position on the engine's
// board, as the straightforward search values them. The search values only the immediate wins
// when there are any; another cell's value then comes from its search of the position after the
// mark. The position is left as it was, apart from the levels above MoveCount.
inline ReferenceReview ReviewByReference(engine::CellIndex cell) {
  using reference_detail::Reported;
  ReferenceReview review{0, reference_detail::Search(), 0};
  for (int c = 1; c <= engine::CellTotal; ++c)
    if (Reported[c] != 0 && Reported[c] == review.best) review.bestCells |= engine::CellBit(c);
  review.played = Reported[cell];
  if (review.played != 0) return review;
  const engine::Player mover = engine::PlayMove(cell);
  engine::LineRecord line{};
  review.played = engine::WinNow;
  if (!engine::FindCompletedLine(line, mover))
    review.played = engine::MoveCount == engine::CellTotal
                        ? engine::Draw
                        : engine::BackUpValue(reference_detail::Search());
  engine::TakeBackMove();
  return review;
}

}  // namespace testing_support
