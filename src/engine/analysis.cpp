#include "engine/analysis.h"

#include "engine/cell_bits.h"
#include "engine/move_value.h"

// The search is the plain loop of DescendPly / FindImmediateWin / PlaceFirstMove down and
// AscendPly / PlaceNextMove up. What makes it fast is the immediate-win test: instead of putting
// a mark on every empty cell and scanning the line table, each level keeps, per player, the set of
// cells that would complete one of that player's lines. That set only grows as the player adds
// marks, so a level derives it from its parent's by looking at the lines through the parent's move.

namespace engine {

std::uint8_t SearchPly;
std::uint8_t RootPly;

namespace {

// For each cell c and each cell y sharing a line with c: the third cell of that line.
CellMask ThirdCell[CellTotal + 1][CellTotal + 1];
CellMask Partners[CellTotal + 1];

CellMask PlayerCells[3];                // indexed by Player; mirrors Board during the search
CellMask ThreatCells[PlyLimit + 1][3];  // per level and player: cells that complete a line
std::uint64_t Levels;

void BuildThreatTables() {
  for (auto& row : ThirdCell)
    for (CellMask& third : row)
      third = 0;
  for (CellMask& partners : Partners)
    partners = 0;
  for (int k = 1; k <= LineCount; ++k) {
    const CellIndex cells[3] = {LineTable[k].first, LineTable[k].middle, LineTable[k].last};
    for (int a = 0; a < 3; ++a) {
      const CellIndex c = cells[a], y = cells[(a + 1) % 3], third = cells[(a + 2) % 3];
      ThirdCell[c][y] = CellBit(third);
      ThirdCell[y][c] = CellBit(third);
      Partners[c] |= CellBit(y);
      Partners[y] |= CellBit(c);
    }
  }
}

// Cells that complete a line for a player who holds `cells`, out of scratch.
CellMask ThreatsOf(CellMask cells) {
  CellMask threats = 0;
  for (CellMask rest = cells; rest != 0; rest &= rest - 1) {
    const CellIndex c = LowestCell(rest);
    for (CellMask pair = cells & Partners[c]; pair != 0; pair &= pair - 1)
      threats |= ThirdCell[c][LowestCell(pair)];
  }
  return threats;
}

// The threats a mark on `cell` adds for a player who now holds `cells` (the mark included).
CellMask NewThreats(CellIndex cell, CellMask cells) {
  CellMask threats = 0;
  for (CellMask pair = cells & Partners[cell]; pair != 0; pair &= pair - 1)
    threats |= ThirdCell[cell][LowestCell(pair)];
  return threats;
}

CellMask EmptyCells() {
  return AllCells & ~(PlayerCells[1] | PlayerCells[2]);
}

void PutMark(CellIndex cell, Player player) {
  Board[cell] = player;
  PlayerCells[player] |= CellBit(cell);
}

void TakeMark(CellIndex cell, Player player) {
  Board[cell] = Empty;
  PlayerCells[player] &= ~CellBit(cell);
}

void StartAnalysis() {
  BuildThreatTables();
  PlayerCells[1] = PlayerCells[2] = 0;
  for (int c = 1; c <= CellTotal; ++c)
    if (Board[c] != Empty) PlayerCells[Board[c]] |= CellBit(c);
  Levels = 0;
  SearchPly = MoveCount;
  RootPly = MoveCount + 1;
  ThreatCells[RootPly][1] = ThreatsOf(PlayerCells[1]);
  ThreatCells[RootPly][2] = ThreatsOf(PlayerCells[2]);
}

bool DescendPly() {
  if (SearchPly >= PlyLimit) return false;
  const int k = ++SearchPly;
  PlyRecord& level = PlyStack[k];
  level.cell = 0;
  if (k == RootPly) {
    level.beta = WinNow;
    level.alpha = LossNow;
  } else {
    const PlyRecord& parent = PlyStack[k - 1];
    level.beta = k >= PlyLimit - 1 ? Draw : ChildBound(parent.alpha);
    level.alpha = ChildBound(parent.beta);
    const Player mover = PlayerOfLevel(k - 1);
    ThreatCells[k][1] = ThreatCells[k - 1][1];
    ThreatCells[k][2] = ThreatCells[k - 1][2];
    ThreatCells[k][mover] |= NewThreats(parent.cell, PlayerCells[mover]);
  }
  ++Levels;
  return true;
}

void FindImmediateWin(ReportOperation report) {
  const int k = SearchPly;
  const Player player = PlayerOfLevel(k);
  const CellMask wins = ThreatCells[k][player] & EmptyCells();
  if (wins == 0) return;
  if (k != RootPly) {
    PlyStack[k].alpha = WinNow;
    return;
  }
  // The caller sees each winning cell with the mover's mark on it, as if it had been played.
  for (CellMask rest = wins; rest != 0; rest &= rest - 1) {
    const CellIndex c = LowestCell(rest);
    Board[c] = player;
    report(c, WinNow);
    PlyStack[k].alpha = WinNow;
    Board[c] = Empty;
  }
}

bool PlaceFirstMove() {
  const int k = SearchPly;
  PlyRecord& level = PlyStack[k];
  // Once no immediate win exists, a win on move 3 is the best this level can get.
  if (level.beta == WinNow) level.beta = WinOnMoveThree;
  if (level.alpha >= level.beta) return false;
  const CellIndex c = LowestCell(EmptyCells());
  PutMark(c, PlayerOfLevel(k));
  level.cell = c;
  return true;
}

bool AscendPly(ReportOperation report) {
  for (;;) {
    const int k = SearchPly;
    TakeMark(PlyStack[k].cell, PlayerOfLevel(k));
    if (k <= RootPly) return false;
    const MoveValue value = BackUpValue(PlyStack[k].alpha);
    const int j = --SearchPly;
    PlyRecord& parent = PlyStack[j];
    if (j == RootPly) {
      report(parent.cell, value);
      return true;
    }
    if (value <= parent.alpha) return true;
    parent.alpha = value;
    if (value < parent.beta) return true;
    // Cut off: the parent's remaining moves cannot change its value.
  }
}

bool PlaceNextMove() {
  const int k = SearchPly;
  PlyRecord& level = PlyStack[k];
  const Player player = PlayerOfLevel(k);
  TakeMark(level.cell, player);
  const CellMask later = EmptyCells() & CellsAbove(level.cell);
  if (later == 0) return false;
  level.cell = LowestCell(later);
  PutMark(level.cell, player);
  return true;
}

}  // namespace

void AnalysePosition(ReportOperation report) {
  if (MoveCount == PlyLimit) return;
  StartAnalysis();
  for (;;) {
    while (DescendPly()) {
      FindImmediateWin(report);
      if (!PlaceFirstMove()) break;
    }
    do {
      if (!AscendPly(report)) return;
    } while (!PlaceNextMove());
  }
}

std::uint64_t LevelsOpened() {
  return Levels;
}

}  // namespace engine
