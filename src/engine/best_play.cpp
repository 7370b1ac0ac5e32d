// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/best_play.h"

#include <cassert>

#include "engine/analysis.h"
#include "engine/move_value.h"

namespace engine {
namespace {

// The analysis reports through a plain function, so its values collect here.
MoveValues Collected;

void CollectReport(CellIndex cell, MoveValue value) {
  Collected.value[cell] = value;
  Collected.cells |= CellBit(cell);
  // A higher value restarts the set and equal ones join it: reports of 50, 98, 98 leave only the
  // last two cells in bestCells.
  if (value > Collected.best) {
    Collected.best = value;
    Collected.bestCells = 0;
  }
  if (value == Collected.best) Collected.bestCells |= CellBit(cell);
}

bool BoardFull() {
  return MoveCount == CellTotal;
}

}  // namespace

MoveValues ValueMoves() {
  // CollectReport only adds to the masks and raises best, so results of the previous analysis must
  // be cleared first.
  Collected = MoveValues{};
  AnalysePosition(CollectReport);
  return Collected;
}

MoveValue ValueOfMove(CellIndex cell) {
  const Player mover = PlayMove(cell);
  LineRecord line{};
  MoveValue value = WinNow;
  // With the mark down, ValueMoves speaks for the opponent, so its best is turned round: 100 there
  // becomes 1 here. A full board is caught first, because its best of 0 would back up to 99.
  if (!FindCompletedLine(line, mover)) value = BoardFull() ? Draw : BackUpValue(ValueMoves().best);
  TakeBackMove();
  return value;
}

Continuation BestContinuation() {
  Continuation continuation{};
  while (!continuation.completed && !BoardFull()) {
    const MoveValues values = ValueMoves();
    const CellIndex cell = LowestCell(values.bestCells);
    continuation.moves[continuation.length++] = {cell, values.best};
    const Player mover = PlayMove(cell);
    continuation.completed = FindCompletedLine(continuation.line, mover);
  }
  for (int i = 0; i < continuation.length; ++i)
    TakeBackMove();
  return continuation;
}

Verdict Judge(const MoveReview& review) {
  if (review.played == review.best) return Verdict::Best;
  return review.best > Draw && review.played <= Draw ? Verdict::Mistake : Verdict::Slower;
}

MoveReview ReviewMove(CellIndex cell, const MoveValues& values) {
  assert(cell >= 1 && cell <= CellTotal && Board[cell] == Empty);
  // When immediate wins exist, the other free cells have no entry in values, so such a move costs
  // an analysis of its own.
  const bool valued = values.cells & CellBit(cell);
  return {cell, valued ? values.value[cell] : ValueOfMove(cell), values.best};
}

GameReview ReviewGame() {
  GameReview review{};
  review.length = MoveCount;
  // The analyses use the levels above MoveCount as their frames, so the game's cells are kept.
  CellIndex cells[CellTotal];
  // Taking back runs from the last move, filling cells from the end so that cells[0] is the first
  // move.
  for (int i = review.length - 1; i >= 0; --i)
    cells[i] = TakeBackMove();
  for (int i = 0; i < review.length; ++i) {
    // Each move is judged on the position before it, then played again, so the loop ends with the
    // whole game restored.
    review.moves[i] = ReviewMove(cells[i], ValueMoves());
    PlayMove(cells[i]);
  }
  return review;
}

}  // namespace engine
