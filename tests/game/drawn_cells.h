// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board view drew, gathered over the cells, for tests that ask where the coach's marks
// or the computer's frame stand.

#include "engine/board.h"
#include "engine/cell_bits.h"
#include "game/board_view.h"

namespace game {

// The cells whose drawn look passes the test.
template <class Test>
engine::CellMask DrawnCells(Test test) {
  engine::CellMask cells = 0;
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    if (test(DrawnLook(static_cast<engine::CellIndex>(cell))))
      cells |= engine::CellBit(static_cast<engine::CellIndex>(cell));
  return cells;
}

inline engine::CellMask LessonCells() {
  return DrawnCells([](const CellLook& look) { return look.lesson.has_value(); });
}

inline engine::CellMask RefutationCells() {
  return DrawnCells([](const CellLook& look) { return look.refutation.has_value(); });
}

inline engine::CellMask SignedCells() {
  return DrawnCells([](const CellLook& look) { return look.sign.has_value(); });
}

// The cell whose mark stands framed, the lowest if there were more, 0 for none.
inline engine::CellIndex FramedCell() {
  const engine::CellMask framed = DrawnCells([](const CellLook& look) { return look.framed; });
  return framed == 0 ? 0 : engine::LowestCell(framed);
}

}  // namespace game
