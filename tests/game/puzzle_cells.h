// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cell of a puzzle's position, for the tests that play one.

#include "engine/best_play.h"
#include "engine/board.h"
#include "engine/cell_bits.h"

namespace game {

// A free cell that does not win fastest, where a puzzle leaves the mark unanswered.
inline engine::CellIndex WrongPuzzleCell() {
  const engine::CellMask best = engine::ValueMoves().bestCells;
  engine::CellIndex cell = 1;
  while (engine::Board[cell] != engine::Empty || (best & engine::CellBit(cell)))
    ++cell;
  return cell;
}

}  // namespace game
