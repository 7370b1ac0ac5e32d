// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets of cells as bit masks: bit c stands for cell c, bit 0 is never set.

#include <bit>
#include <cstdint>

#include "engine/board.h"

namespace engine {

using CellMask = std::uint32_t;

inline constexpr CellMask AllCells = ((CellMask{1} << (CellTotal + 1)) - 1) & ~CellMask{1};

constexpr CellMask CellBit(int cell) {
  return CellMask{1} << cell;
}
constexpr CellIndex LowestCell(CellMask mask) {
  return static_cast<CellIndex>(std::countr_zero(mask));
}
constexpr CellIndex HighestCell(CellMask mask) {
  return static_cast<CellIndex>(std::bit_width(mask) - 1);
}
constexpr CellMask CellsAbove(int cell) {
  return AllCells & ~((CellBit(cell) << 1) - 1);
}
// The number of cells in a mask, by adding bits in ever wider fields. std::popcount is a library
// call on the baseline x86-64 target; this stays a few inline instructions on every processor.
constexpr int CellCount(CellMask mask) {
  mask -= (mask >> 1) & 0x55555555u;
  mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
  mask = (mask + (mask >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((mask * 0x01010101u) >> 24);
}

}  // namespace engine
