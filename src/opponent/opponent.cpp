// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/opponent.h"

#include <cassert>

#include "engine/best_play.h"
#include "engine/cell_bits.h"

namespace opponent {
namespace {

using engine::Board;
using engine::CellIndex;
using engine::CellMask;

// Only the centre wins from the empty board (by move 7): known, so the opening costs no search.
constexpr CellIndex Centre = 14;

CellMask FreeCells() {
  CellMask cells = 0;
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    if (Board[cell] == engine::Empty) cells |= engine::CellBit(cell);
  return cells;
}

// No line is complete beforehand, so a line complete with the mark on cell runs through it.
bool CompletesLine(CellIndex cell, engine::Player player) {
  Board[cell] = player;
  engine::LineRecord line{};
  const bool completes = engine::FindCompletedLine(line, player);
  Board[cell] = engine::Empty;
  return completes;
}

CellMask CellsCompletingLine(CellMask cells, engine::Player player) {
  CellMask completing = 0;
  for (CellMask rest = cells; rest != 0; rest &= rest - 1) {
    const CellIndex cell = engine::LowestCell(rest);
    if (CompletesLine(cell, player)) completing |= engine::CellBit(cell);
  }
  return completing;
}

int Below(RandomSource& random, int bound) {
  return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

CellIndex RandomCellOf(CellMask cells, RandomSource& random) {
  assert(cells != 0);
  for (int skip = Below(random, std::popcount(cells)); skip > 0; --skip)
    cells &= cells - 1;
  return engine::LowestCell(cells);
}

}  // namespace

RandomSource MakeRandomSource(std::optional<std::uint64_t> seed) {
  if (seed) {
    std::seed_seq sequence{static_cast<std::uint32_t>(*seed),
                           static_cast<std::uint32_t>(*seed >> 32)};
    return RandomSource(sequence);
  }
  std::random_device device;
  std::seed_seq sequence{device(), device(), device(), device()};
  return RandomSource(sequence);
}

CellIndex ChooseMove(int level, RandomSource& random, KnownValues* known) {
  assert(level >= WeakestLevel && level <= StrongestLevel);
  const bool perfect = level == StrongestLevel || Below(random, 100) < PerfectChance[level];
  return perfect ? PerfectMove(random, known) : ShortSightedMove(random);
}

CellIndex PerfectMove(RandomSource& random, KnownValues* known) {
  if (engine::MoveCount == 0) return Centre;
  const CellMask best = known ? known->Here().bestCells : engine::ValueMoves().bestCells;
  // Equal in value, a block reads as a fight to a person; a lost position played just anywhere
  // looks like giving up.
  const CellMask blocking = CellsCompletingLine(best, engine::Opponent(engine::PlayerToMove()));
  return RandomCellOf(blocking != 0 ? blocking : best, random);
}

CellIndex ShortSightedMove(RandomSource& random) {
  const engine::Player mover = engine::PlayerToMove();
  const CellMask free = FreeCells();
  CellMask candidates = CellsCompletingLine(free, mover);
  if (candidates == 0) candidates = CellsCompletingLine(free, engine::Opponent(mover));
  if (candidates == 0) candidates = free;
  return RandomCellOf(candidates, random);
}

}  // namespace opponent
