// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines as the analysis reads them: for each cell, which cells share a line with it and the
// third cell of each such line. No part of the engine's interface; BuildLineTable builds the
// tables with the lines.

#include "engine/cell_bits.h"

namespace engine {

// Bit 31 of a mask stands for no cell.
inline constexpr int NoCell = 31;

// For two cells c and y on one line: the third cell of that line, as a mask; 0 for other pairs
// and for y = NoCell.
extern CellMask ThirdCell[CellTotal + 1][NoCell + 1];
// The cells that share a line with cell c.
extern CellMask Partners[CellTotal + 1];

// Precondition: LineTable built.
void BuildThreatTables();

// The cells where a player who holds `cells` completes a line through `cell`, with a mark on
// `cell` among `cells`: the winning cells that mark adds.
// The first two pairs are looked up without a test: NoCell stands in for a missing partner. A
// loop that ends after a varying count is what the processor guesses wrong most in the search.
inline CellMask NewWinningCells(CellIndex cell, CellMask cells) {
  const CellMask* thirds = ThirdCell[cell];
  CellMask pairs = cells & Partners[cell];
  CellMask wins = thirds[LowestCell(pairs | CellBit(NoCell))];
  pairs &= pairs - 1;
  wins |= thirds[LowestCell(pairs | CellBit(NoCell))];
  for (pairs &= pairs - 1; pairs != 0; pairs &= pairs - 1)
    wins |= thirds[LowestCell(pairs)];
  return wins;
}

}  // namespace engine
