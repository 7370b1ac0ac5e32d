// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/literal_analysis.h"

#include "engine/move_value.h"

namespace literal {
namespace {

using namespace engine;

// Searches the game tree by alpha-beta without recursion, on the engine's Board and PlyStack.
// AnalysePosition drives it: Descend opens a level, ImmediateWin and FirstMove try it, and Ascend
// hands its value to the level above, where NextMove goes on. Ply is the level now open, Root the
// level whose moves are reported. Marks are taken back on the way up, so Board ends as it began.
std::uint8_t Ply;
std::uint8_t Root;
std::uint64_t Levels;

bool LineCompleteFor(Player player) {
  for (int k = 1; k <= LineCount; ++k) {
    const LineRecord& line = LineTable[k];
    if (Board[line.first] == player && Board[line.middle] == player && Board[line.last] == player)
      return true;
  }
  return false;
}

bool Descend() {
  if (Ply >= PlyLimit) return false;
  const int k = ++Ply;
  // Cell 0 lies outside the cube, so Ascend may clear it when FirstMove has refused the level.
  PlyStack[k].cell = 0;
  if (k == Root) {
    PlyStack[k].beta = WinNow;
    PlyStack[k].alpha = LossNow;
  } else {
    PlyStack[k].beta = k >= PlyLimit - 1 ? Draw : ChildBound(PlyStack[k - 1].alpha);
    PlyStack[k].alpha = ChildBound(PlyStack[k - 1].beta);
  }
  ++Levels;
  return true;
}

void ImmediateWin(ReportOperation report) {
  const int k = Ply;
  const Player player = PlayerOfLevel(k);
  for (int c = 1; c <= CellTotal; ++c) {
    if (Board[c] != Empty) continue;
    Board[c] = player;
    const bool wins = LineCompleteFor(player);
    if (wins && k == Root) report(static_cast<CellIndex>(c), WinNow);
    if (wins) PlyStack[k].alpha = WinNow;
    Board[c] = Empty;
    // The root goes on, as each of its winning cells is reported; below it one win settles the
    // level.
    if (wins && k != Root) return;
  }
}

bool FirstMove() {
  PlyRecord& level = PlyStack[Ply];
  if (level.beta == WinNow) level.beta = WinOnMoveThree;
  if (level.alpha >= level.beta) return false;
  for (int c = 1; Board[c] != Empty || (level.cell = static_cast<CellIndex>(c), false); ++c) {
  }
  Board[level.cell] = PlayerOfLevel(Ply);
  return true;
}

bool Ascend(ReportOperation report) {
  for (;;) {
    const int k = Ply;
    Board[PlyStack[k].cell] = Empty;
    if (k <= Root) return false;
    const MoveValue value = BackUpValue(PlyStack[k].alpha);
    const int j = --Ply;
    // The root's alpha is not raised, so each of its moves is searched with the same window and
    // none is cut short by an earlier one.
    if (j == Root) {
      report(PlyStack[j].cell, value);
      return true;
    }
    if (value <= PlyStack[j].alpha) return true;
    PlyStack[j].alpha = value;
    // At beta or above the opponent would avoid this level: its other moves are skipped and the
    // loop climbs again.
    if (value < PlyStack[j].beta) return true;
  }
}

bool NextMove() {
  PlyRecord& level = PlyStack[Ply];
  Board[level.cell] = Empty;
  for (int d = level.cell + 1; d <= CellTotal; ++d) {
    if (Board[d] != Empty) continue;
    Board[d] = PlayerOfLevel(Ply);
    level.cell = static_cast<CellIndex>(d);
    return true;
  }
  return false;
}

}  // namespace

void AnalysePosition(ReportOperation report) {
  if (MoveCount == PlyLimit) return;
  Ply = MoveCount;
  // After 4 marks Ply starts at 4 and Root is 5, the first level Descend opens.
  Root = MoveCount + 1;
  Levels = 0;
  for (;;) {
    while (Descend()) {
      ImmediateWin(report);
      if (!FirstMove()) break;
    }
    do {
      if (!Ascend(report)) return;
    } while (!NextMove());
  }
}

std::uint64_t LevelsOpened() {
  return Levels;
}

}  // namespace literal
