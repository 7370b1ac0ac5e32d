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

}  // namespace engine
