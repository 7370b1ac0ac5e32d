// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/analysis.h"

#include <array>
#include <cassert>
#include <utility>

#include "engine/cell_bits.h"
#include "engine/internal/search_builds.h"
#include "engine/internal/threat_tables.h"
#include "engine/move_value.h"

// The search is the plain loop of DescendPly / FindImmediateWin / PlaceFirstMove down and
// AscendPly / PlaceNextMove up, with PlyStack as its stack. Four things make it fast:
// - The immediate-win test does not put a mark on every empty cell and scan the line table.
//   Each level keeps the set of cells that would complete a line for its player. That set only
//   grows as the player adds marks, so it is derived from the set two levels down (the same
//   player's previous turn) by looking at the lines through that turn's move.
// - The position lives in bit masks held by the search. Board is written only around a report,
//   the one moment the outside can see it, so the hot loop never stores a byte that could alias
//   the search's own state.
// - A move after which the opponent can complete a line at once opens a level that ends on its
//   immediate-win test with value 1, which never raises the mover's alpha. The move generators
//   count such levels without opening them, leaving the counts and the leftovers as they were;
//   at the root they report the move as lost at once.
// - A reply whose level would end as soon as it opened (its window already empty, or the mover
//   now holding two open lines) is settled by the move that leads to it, with the value, the
//   counts and the leftovers that level would have left.

namespace engine {

std::uint8_t SearchPly;
std::uint8_t RootPly;

namespace {

// Per level k: the empty or occupied cells where the player of level k would complete a line.
// Each move of level k derives the set of level k + 2; the root's and the next level's sets are
// built from the game's marks. Room for the set two levels above the last.
CellMask WinningCells[PlyLimit + 3];
std::uint64_t Levels;
bool Running;

template <MoveValue (*Map)(MoveValue)>
constexpr std::array<MoveValue, WinNow + 1> Tabulate() {
  std::array<MoveValue, WinNow + 1> table{};
  for (int v = LossNow; v <= WinNow; ++v)
    table[v] = Map(static_cast<MoveValue>(v));
  return table;
}
constexpr auto BackedUp = Tabulate<BackUpValue>();
constexpr auto ChildBoundOf = Tabulate<ChildBound>();
// The beta of a child level once its immediate-win test has failed: a win on move 3 is then the
// best it can get.
constexpr MoveValue ChildBetaAfterTest(MoveValue alpha) {
  const MoveValue beta = ChildBound(alpha);
  return beta == WinNow ? WinOnMoveThree : beta;
}
constexpr auto ChildBetaOf = Tabulate<ChildBetaAfterTest>();

// The search's working state. It lives in AnalysePosition's frame and nothing outside can reach
// it, so the compiler keeps it in registers across the loop; SearchPly and the level count follow
// it only when a report is due and at the end.
struct Search {
  int ply;
  int root;
  CellMask mine;    // the marks of the player of level `ply`
  CellMask theirs;  // the marks of the other player
  std::uint64_t levels;
  ReportOperation report;
};

CellMask EmptyCells(const Search& s) {
  return AllCells & ~(s.mine | s.theirs);
}

// The cells where a player who holds `cells` completes a line, each pair of marks seen once.
CellMask WinningCellsOf(CellMask cells) {
  CellMask wins = 0;
  for (CellMask rest = cells; rest != 0; rest &= rest - 1) {
    const CellIndex cell = LowestCell(rest);
    wins |= NewWinningCells(cell, cells & CellsAbove(cell));
  }
  return wins;
}

// The outside sees the position with the mover's mark on the reported cell.
void Report(Search& s, CellIndex cell, MoveValue value) {
  SearchPly = static_cast<std::uint8_t>(s.ply);
  Levels = s.levels;
  Board[cell] = PlayerOfLevel(s.root);
  s.report(cell, value);
  Board[cell] = Empty;
}

Search StartSearch(ReportOperation report) {
  const int root = MoveCount + 1;
  CellMask cells[3] = {0, 0, 0};  // indexed by Player
  for (int level = 1; level <= MoveCount; ++level)
    cells[PlayerOfLevel(level)] |= CellBit(PlyStack[level].cell);
  const Player mover = PlayerOfLevel(root);
  WinningCells[root] = WinningCellsOf(cells[mover]);
  if (root < PlyLimit) WinningCells[root + 1] = WinningCellsOf(cells[Opponent(mover)]);
  RootPly = static_cast<std::uint8_t>(root);
  Running = true;
  // The search starts below the root, at the level of the game's last move.
  return {MoveCount, root, cells[Opponent(mover)], cells[mover], 0, report};
}

bool DescendPly(Search& s) {
  if (s.ply >= PlyLimit) return false;
  const int k = ++s.ply;
  std::swap(s.mine, s.theirs);
  PlyRecord& level = PlyStack[k];
  level.cell = 0;
  // Each level gets the beta it holds once its immediate-win test has failed, at once: above the
  // root that test never finds a win, and at the root a win ends the level whatever beta says.
  if (k == s.root) {
    level.beta = WinOnMoveThree;
    level.alpha = LossNow;
  } else {
    const PlyRecord& parent = PlyStack[k - 1];
    level.beta = k >= PlyLimit - 1 ? Draw : ChildBetaOf[parent.alpha];
    level.alpha = ChildBoundOf[parent.beta];
  }
  ++s.levels;
  return true;
}

// Above the root a level is opened only for a move that leaves its player no line to complete
// (SkipLostMoves), so only the root can find an immediate win.
void FindImmediateWin(Search& s) {
  const int k = s.ply;
  const CellMask wins = WinningCells[k] & EmptyCells(s);
  if (k != s.root) {
    assert(wins == 0);
    return;
  }
  if (wins == 0) return;
  for (CellMask rest = wins; rest != 0; rest &= rest - 1)
    Report(s, LowestCell(rest), WinNow);
  PlyStack[k].alpha = WinNow;
}

// The candidate moves of level k from the next one that needs a search on, or 0 when none does;
// the moves before it lose at once to a reply and are counted as the levels they would open.
// It runs at nearly every level, so it is kept inside the search rather than called.
[[gnu::always_inline]] inline CellMask SkipLostMoves(Search& s, CellMask candidates) {
  const int k = s.ply;
  if (k == PlyLimit) return candidates;
  const CellMask threats = WinningCells[k + 1] & EmptyCells(s);
  const CellMask anyThreat = threats == 0 ? 0 : ~CellMask{0};
  // With one threat only the move that blocks it is not lost; with two every move is.
  const CellMask block = (threats & (threats - 1)) == 0 ? threats & candidates : 0;
  const CellMask lost = candidates & (block - 1) & anyThreat;
  if (lost != 0) {
    s.levels += static_cast<unsigned>(CellCount(lost));
    if (k == s.root)
      for (CellMask rest = lost; rest != 0; rest &= rest - 1)
        Report(s, LowestCell(rest), BackedUp[WinNow]);
    const MoveValue beta = k + 1 >= PlyLimit - 1 ? Draw : ChildBetaOf[PlyStack[k].alpha];
    PlyStack[k + 1] = {0, WinNow, beta};
    // A level that runs out of moves keeps the last one it tried.
    if (block == 0) PlyStack[k].cell = HighestCell(lost);
  }
  return anyThreat ? block : candidates;
}

// Settles the reply's level of level k's move without opening it: the level as it would be left,
// the levels it counts, and the value it hands back, which cuts level k off.
void SettleReply(Search& s, PlyRecord reply, int levels) {
  const int k = s.ply;
  PlyStack[k + 1] = reply;
  s.levels += static_cast<unsigned>(levels);
  PlyRecord& level = PlyStack[k];
  level.alpha = BackedUp[reply.alpha];
  assert(level.alpha >= level.beta);
}

// Puts the mark of level k on the first of the candidates that needs a search; false when the
// level has no such move left or that move cuts it off at once.
//
// The reply's level has no immediate win (the move is not lost). If its window is already empty,
// or if the mover now holds two open lines so that every reply loses at once, that level ends as
// soon as it opens with its alpha unchanged, which hands back exactly level k's beta. Such a
// reply is settled here; at the root it is searched, since its value is reported.
[[gnu::always_inline]] inline bool PlaceMoveFrom(Search& s, CellMask candidates) {
  const int k = s.ply;
  const CellMask next = SkipLostMoves(s, candidates);
  if (next == 0) return false;
  const CellIndex cell = LowestCell(next);
  PlyRecord& level = PlyStack[k];
  level.cell = cell;
  const MoveValue replyAlpha = ChildBoundOf[level.beta];
  const MoveValue replyBeta = k + 1 >= PlyLimit - 1 ? Draw : ChildBetaOf[level.alpha];
  if (k != s.root && replyAlpha >= replyBeta) {
    SettleReply(s, {0, replyAlpha, replyBeta}, 1);
    return false;
  }
  s.mine |= CellBit(cell);
  // The mover's winning cells after this move, for the reply's level to test its moves against.
  const CellMask wins = WinningCells[k] | NewWinningCells(cell, s.mine);
  WinningCells[k + 2] = wins;
  const CellMask empty = EmptyCells(s);
  const CellMask threats = wins & empty;
  if (k == s.root || k + 1 >= PlyLimit || (threats & (threats - 1)) == 0) return true;
  const MoveValue lostBeta = k + 2 >= PlyLimit - 1 ? Draw : ChildBetaOf[replyAlpha];
  PlyStack[k + 2] = {0, WinNow, lostBeta};
  SettleReply(s, {HighestCell(empty), replyAlpha, replyBeta}, 1 + CellCount(empty));
  return false;
}

bool PlaceFirstMove(Search& s) {
  const PlyRecord& level = PlyStack[s.ply];
  if (level.alpha >= level.beta) return false;
  return PlaceMoveFrom(s, EmptyCells(s));
}

bool AscendPly(Search& s) {
  for (;;) {
    const int k = s.ply;
    s.mine &= ~CellBit(PlyStack[k].cell);
    if (k <= s.root) return false;
    const MoveValue value = BackedUp[PlyStack[k].alpha];
    const int j = --s.ply;
    std::swap(s.mine, s.theirs);
    PlyRecord& parent = PlyStack[j];
    if (j == s.root) {
      Report(s, parent.cell, value);
      return true;
    }
    if (value <= parent.alpha) return true;
    parent.alpha = value;
    if (value < parent.beta) return true;
    // Cut off: the parent's remaining moves cannot change its value.
  }
}

bool PlaceNextMove(Search& s) {
  const CellIndex cell = PlyStack[s.ply].cell;
  s.mine &= ~CellBit(cell);
  return PlaceMoveFrom(s, EmptyCells(s) & CellsAbove(cell));
}

// The analysis's precondition: Board holds the marks of the game's moves and nothing else, and
// no line is complete.
[[maybe_unused]] bool HoldsAGameUnderWay() {
  CellContent marks[CellTotal + 1] = {};
  for (int level = 1; level <= MoveCount; ++level) {
    const CellIndex cell = PlyStack[level].cell;
    if (cell < 1 || cell > CellTotal || marks[cell] != Empty) return false;
    marks[cell] = PlayerOfLevel(level);
  }
  for (int c = 0; c <= CellTotal; ++c)
    if (Board[c] != marks[c]) return false;
  LineRecord line;
  return !FindCompletedLine(line, 1) && !FindCompletedLine(line, 2);
}

[[gnu::always_inline]] inline void Analyse(ReportOperation report) {
  Search s = StartSearch(report);
  for (;;) {
    while (DescendPly(s)) {
      FindImmediateWin(s);
      if (!PlaceFirstMove(s)) break;
    }
    do {
      if (!AscendPly(s)) {
        SearchPly = static_cast<std::uint8_t>(s.ply);
        Levels = s.levels;
        Running = false;
        return;
      }
    } while (!PlaceNextMove(s));
  }
}

// Precondition of each build: as AnalysePosition's, and a free cell left.
void AnalyseOnBaseline(ReportOperation report) {
  Analyse(report);
}

// The search again for x86-64-v3 processors (AVX2, BMI1 and 2, LZCNT, MOVBE), a tenth faster.
// Every step of the loop is inlined into it: a step it called would run as baseline code.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define TERLINO_SEARCH_ON_V3 1
[[gnu::target("arch=x86-64-v3"), gnu::flatten]] void AnalyseOnV3(ReportOperation report) {
  Analyse(report);
}
#endif

// Read as the program starts, before anything may have asked the processor for its features.
#ifdef TERLINO_SEARCH_ON_V3
const bool OnV3 = (__builtin_cpu_init(), __builtin_cpu_supports("x86-64-v3"));
#endif

constexpr SearchBuild Builds[] = {
    {"baseline", AnalyseOnBaseline},
#ifdef TERLINO_SEARCH_ON_V3
    {"x86-64-v3", AnalyseOnV3},
#endif
};

}  // namespace

std::span<const SearchBuild> SearchBuilds() {
#ifdef TERLINO_SEARCH_ON_V3
  if (!OnV3) return {Builds, 1};
#endif
  return Builds;
}

void AnalysePosition(ReportOperation report) {
  if (MoveCount == PlyLimit) return;
  assert(LineCount != 0 && HoldsAGameUnderWay());
  SearchBuilds().back().analyse(report);
}

CellContent GameContent(CellIndex cell) {
  if (!Running || Board[cell] == Empty) return Board[cell];
  for (int level = 1; level <= MoveCount; ++level)
    if (PlyStack[level].cell == cell) return Board[cell];
  return Empty;
}

std::uint64_t LevelsOpened() {
  return Levels;
}

}  // namespace engine
