// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/cell_bits.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using engine::CellMask;

// Tests each bit position in turn, slow but plain, as an independent answer to compare with.
int CountByLoop(CellMask mask) {
  int count = 0;
  for (int bit = 0; bit < 32; ++bit)
    count += (mask >> bit) & 1;
  return count;
}

// Bits outside the 27 cells must count too, hence the full 32-bit mask. The fixed seed gives the
// same 1000 masks on every run.
TEST(CellCount, CountsTheSetBitsOfEveryKindOfMask) {
  EXPECT_EQ(engine::CellCount(0), 0);
  EXPECT_EQ(engine::CellCount(engine::AllCells), 27);
  EXPECT_EQ(engine::CellCount(~CellMask{0}), 32);
  for (int cell = 0; cell < 32; ++cell)
    EXPECT_EQ(engine::CellCount(CellMask{1} << cell), 1) << "bit " << cell;
  std::mt19937 random(27);
  for (int i = 0; i < 1000; ++i) {
    const CellMask mask = static_cast<CellMask>(random());
    EXPECT_EQ(engine::CellCount(mask), CountByLoop(mask)) << std::hex << mask;
  }
}

}  // namespace
