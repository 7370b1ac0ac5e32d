// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/board.h"

#include <cassert>

#include "engine/internal/threat_tables.h"

namespace engine {

CellContent Board[CellTotal + 1];
PlyRecord PlyStack[PlyLimit + 1];
std::uint8_t MoveCount;
LineRecord LineTable[LineRoom + 1];
std::uint8_t LineCount;

void BuildLineTable() {
  LineCount = 0;
  // No two consecutive cells share a class, so j can start at i + 2.
  for (int i = 1; i <= CellTotal - 2; ++i) {
    for (int j = i + 2; j <= CellTotal; ++j) {
      // Equal classes mark the two ends of a line, and their average is its middle: cells 1 and 27
      // give 14. With i below j each line is entered once.
      if (CellClassTable[i - 1] != CellClassTable[j - 1]) continue;
      ++LineCount;
      LineTable[LineCount] = {static_cast<CellIndex>(i), static_cast<CellIndex>((i + j) / 2),
                              static_cast<CellIndex>(j)};
    }
  }
  // This comes last because the threat tables are derived from the finished LineTable and
  // LineCount.
  BuildThreatTables();
}

void ResetBoard() {
  for (CellContent& slot : Board)
    slot = Empty;
  for (PlyRecord& level : PlyStack)
    level = {0, 0, 0};
  MoveCount = 0;
}

Player PlayMove(CellIndex cell) {
  assert(MoveCount < PlyLimit && cell >= 1 && cell <= CellTotal && Board[cell] == Empty);
  // The player is read before MoveCount rises, since PlayerToMove works from the count and would
  // name the opponent afterwards.
  const Player player = PlayerToMove();
  Board[cell] = player;
  PlyStack[++MoveCount].cell = cell;
  return player;
}

CellIndex TakeBackMove() {
  assert(MoveCount > 0);
  // The cell is read at the old MoveCount, and only then does the count drop.
  const CellIndex cell = PlyStack[MoveCount--].cell;
  Board[cell] = Empty;
  return cell;
}

bool FindCompletedLine(LineRecord& line, Player player) {
  for (int k = 1; k <= LineCount; ++k) {
    const LineRecord& entry = LineTable[k];
    if (Board[entry.first] == player && Board[entry.middle] == player &&
        Board[entry.last] == player) {
      line = entry;
      return true;
    }
  }
  return false;
}

}  // namespace engine
