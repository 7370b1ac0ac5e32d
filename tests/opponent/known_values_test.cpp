// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/known_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/best_play.h"
#include "engine/cell_bits.h"
#include "engine/position.h"

namespace {

using testing_support::Describe;
using testing_support::PlayMoves;

// Positions come back in every order: an opening and a later position again, one reached by
// other moves, and a later position after another one. Each time the values are a search's.
TEST(KnownValues, GiveTheSearchsValuesOfEveryPositionAlsoWhenItComesBack) {
  const std::vector<int> positions[] = {
      {14},
      {14, 1},
      {14, 1, 3},
      {14, 1, 3, 5},
      {14, 1, 3, 6},
      {14, 1, 3, 5},
      {14, 1, 3, 5, 2},
      {3, 1, 14},
      {1},
      {14},
      {},
      {25, 4, 6, 7},
      {14, 1},
      {6, 4, 25, 7},
  };
  opponent::KnownValues known;
  for (const std::vector<int>& moves : positions) {
    PlayMoves(moves);
    const engine::MoveValues searched = engine::ValueMoves();
    const engine::MoveValues& looked = known.Here();
    EXPECT_EQ(looked.cells, searched.cells) << Describe(moves);
    EXPECT_EQ(looked.best, searched.best) << Describe(moves);
    EXPECT_EQ(looked.bestCells, searched.bestCells) << Describe(moves);
    for (int cell = 1; cell <= engine::CellTotal; ++cell) {
      if (searched.cells & engine::CellBit(cell)) {
        EXPECT_EQ(looked.value[cell], searched.value[cell]) << Describe(moves) << ", cell " << cell;
      }
    }
    EXPECT_EQ(engine::MoveCount, moves.size()) << "the position stays";
  }
}

}  // namespace
