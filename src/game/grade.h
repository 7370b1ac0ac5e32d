// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the coach says about one mark: built by the controller from the position before the mark,
// kept on the board as long as the controller decides, drawn by the board view as it is given.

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
  engine::Player mover = 0;           // in whose colour the better value is written
};

}  // namespace game
