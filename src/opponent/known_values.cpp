// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/known_values.h"

#include "engine/board.h"
#include "engine/cell_bits.h"

namespace opponent {

// Packs the position into one key and looks its move values up by it: openings stay in a table,
// later positions share a single slot that the next one overwrites.
std::uint64_t PositionKey() {
  engine::CellMask cells[3] = {0, 0, 0};
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    cells[engine::Board[cell]] |= engine::CellBit(cell);
  return std::uint64_t{cells[1]} << 32 | cells[2];
}

const engine::MoveValues& KnownValues::Here() {
  const std::uint64_t key = PositionKey();
  if (engine::MoveCount <= OpeningMarks) {
    // One lookup both finds and inserts: a new key gets an empty entry, filled at once by the
    // search.
    const auto [known, added] = openings_.try_emplace(key);
    if (added) known->second = engine::ValueMoves();
    return known->second;
  }
  // Asked twice running about one later position, this searches only the first time.
  if (key != lastKey_) {
    last_ = engine::ValueMoves();
    lastKey_ = key;
  }
  return last_;
}

}  // namespace opponent
