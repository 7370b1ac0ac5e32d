#pragma once
// The lines as the analysis reads them: for each cell, which cells share a line with it and the
// third cell of each such line. Private to the engine; BuildLineTable builds them with the lines.

#include "engine/cell_bits.h"

namespace engine {

// For two cells c and y on one line: the third cell of that line, as a mask; 0 for other pairs.
extern CellMask ThirdCell[CellTotal + 1][CellTotal + 1];
// The cells that share a line with cell c.
extern CellMask Partners[CellTotal + 1];

// Precondition: LineTable built.
void BuildThreatTables();

// The cells where a player who holds `cells` completes a line through `cell`, with a mark on
// `cell` among `cells`: the winning cells that mark adds.
inline CellMask NewWinningCells(CellIndex cell, CellMask cells) {
  CellMask wins = 0;
  for (CellMask pair = cells & Partners[cell]; pair != 0; pair &= pair - 1)
    wins |= ThirdCell[cell][LowestCell(pair)];
  return wins;
}

}  // namespace engine
