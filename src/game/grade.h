// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the coach says about one mark: built by the controller from the position before the mark,
// kept on the board as long as the controller decides, drawn by the board view as it is given.

#include <initializer_list>

#include "engine/best_play.h"
#include "engine/board.h"
#include "engine/cell_bits.h"

namespace game {

struct Grade {
  engine::CellIndex cell = 0;  // the graded mark's; 0 for no grade
  engine::Verdict verdict = engine::Verdict::Best;
  // Where the best move stood, after a weaker move; none after the best one.
  engine::CellMask betterCells = 0;
  engine::MoveValue betterValue = 0;  // the best move's value for the mover
  engine::MoveValue playedValue = 0;  // the graded mark's value for the mover
  engine::Player mover = 0;           // in whose colour the better cells are outlined
  // Why, after a mark that loses, sooner than it had to or where it could have won: the
  // opponent's best reply, as the engine's best line begins, and the line that best play
  // completes when the reply is one of its cells (all 0 otherwise). No reply after other marks.
  engine::CellIndex reply = 0;
  engine::LineRecord replyLine{};
  engine::MoveValue replyValue = 0;  // the reply's value for the opponent
};

// The cells the refutation outlines in the opponent's colour.
constexpr engine::CellMask RefutationCells(const Grade& grade) {
  engine::CellMask cells = 0;
  for (engine::CellIndex cell :
       {grade.reply, grade.replyLine.first, grade.replyLine.middle, grade.replyLine.last})
    if (cell != 0) cells |= engine::CellBit(cell);
  return cells;
}

}  // namespace game
