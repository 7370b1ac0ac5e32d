// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/internal/threat_tables.h"

#include <cassert>

namespace engine {

CellMask ThirdCell[CellTotal + 1][NoCell + 1];
CellMask Partners[CellTotal + 1];

void BuildThreatTables() {
  assert(LineCount != 0);
  // Everything is zeroed first because Partners is built by OR, and the NoCell column must stay 0
  // for NewWinningCells.
  for (auto& row : ThirdCell)
    for (CellMask& third : row)
      third = 0;
  for (CellMask& partners : Partners)
    partners = 0;
  for (int k = 1; k <= LineCount; ++k) {
    const CellIndex cells[3] = {LineTable[k].first, LineTable[k].middle, LineTable[k].last};
    for (int a = 0; a < 3; ++a) {
      // The rotation takes each pair of the line once: for 1, 2, 3 the first turn stores cell 3
      // under both [1][2] and [2][1].
      const CellIndex c = cells[a], y = cells[(a + 1) % 3], third = cells[(a + 2) % 3];
      ThirdCell[c][y] = ThirdCell[y][c] = CellBit(third);
      Partners[c] |= CellBit(y);
      Partners[y] |= CellBit(c);
    }
  }
}

}  // namespace engine
