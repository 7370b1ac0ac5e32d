// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "engine/internal/search_builds.h"
#include "engine/move_value.h"
#include "position.h"
#include "reference/literal_analysis.h"

namespace {

using engine::Board;
using engine::CellIndex;
using engine::MoveValue;
using testing_support::Describe;
using testing_support::PlayMoves;

using Reports = std::vector<std::pair<int, int>>;  // (cell, value) in report order

// What the analysis reported, and whether the board looked right at every report.
Reports Seen;
std::array<engine::CellContent, 28> GameBoard;
bool BoardAsPromised;

void Record(CellIndex cell, MoveValue value) {
  std::array<engine::CellContent, 28> expected = GameBoard;
  expected[cell] = engine::PlayerToMove();
  if (std::memcmp(expected.data(), Board, sizeof Board) != 0) BoardAsPromised = false;
  // Whoever draws the game meanwhile must see the game's marks and not the search's.
  for (int c = 1; c <= 27; ++c)
    if (engine::GameContent(static_cast<CellIndex>(c)) != GameBoard[c]) BoardAsPromised = false;
  Seen.push_back({cell, value});
}

Reports Analyse() {
  std::memcpy(GameBoard.data(), Board, sizeof Board);
  Seen.clear();
  BoardAsPromised = true;
  engine::AnalysePosition(Record);
  return Seen;
}

// Every empty cell with `otherwise`, except the cells listed with their own value.
Reports ValuesOfEmptyCells(const std::vector<int>& moves, int otherwise,
                           const std::map<int, std::vector<int>>& special) {
  std::map<int, int> value;
  for (const auto& [v, cells] : special)
    for (int cell : cells)
      value[cell] = v;
  Reports reports;
  for (int cell = 1; cell <= 27; ++cell) {
    if (std::find(moves.begin(), moves.end(), cell) != moves.end()) continue;
    reports.push_back({cell, value.count(cell) ? value[cell] : otherwise});
  }
  return reports;
}

// Player 1 and player 2 interleaved: 25 marks without a line, player 2 to move.
std::vector<int> FullestPosition() {
  const int player1[] = {2, 4, 5, 7, 9, 10, 12, 15, 16, 20, 22, 26, 27};
  const int player2[] = {1, 3, 6, 8, 13, 14, 17, 18, 19, 21, 23, 24};
  std::vector<int> moves;
  for (int i = 0; i < 13; ++i) {
    moves.push_back(player1[i]);
    if (i < 12) moves.push_back(player2[i]);
  }
  return moves;
}

struct KnownPosition {
  std::vector<int> moves;
  Reports reports;
  std::uint64_t levels;
};

std::vector<KnownPosition> KnownPositions() {
  return {
      {{1, 14, 2, 5}, {{3, 100}}, 1},  // O wins at once; X's threat on 23 does not matter
      {{14, 1, 3, 25, 19, 10}, {{9, 100}, {11, 100}}, 1},
      {FullestPosition(), {{11, 100}, {25, 100}}, 1},
      {{14, 1, 3}, ValuesOfEmptyCells({14, 1, 3}, 1, {{5, {25}}}), 225},
      {{14, 1, 5, 23},
       ValuesOfEmptyCells({14, 1, 5, 23}, 96,
                          {{98, {2, 3, 4, 6, 7, 8}}, {3, {9, 27}}, {94, {15, 17, 18}}}),
       1522},
      {{14, 1},
       ValuesOfEmptyCells({14, 1}, 96,
                          {{94, {3, 7, 9, 19, 21, 25, 27}}, {92, {15, 17, 18, 23, 24, 26}}}),
       5985},
      {{14}, ValuesOfEmptyCells({14}, 5, {}), 11507},
      {{}, ValuesOfEmptyCells({}, 9, {{94, {14}}}), 2926996},
  };
}

TEST(AnalysePosition, ReportsKnownPositionsExactlyWithTheirLevelCounts) {
  for (const KnownPosition& known : KnownPositions()) {
    PlayMoves(known.moves);
    EXPECT_EQ(Analyse(), known.reports) << "moves: " << Describe(known.moves);
    EXPECT_EQ(engine::LevelsOpened(), known.levels) << "moves: " << Describe(known.moves);
    EXPECT_TRUE(BoardAsPromised) << "moves: " << Describe(known.moves)
                                 << ": at a report the board held more than the mover's mark, "
                                    "or the game's content showed the search's mark";
  }
}

TEST(AnalysePosition, LeavesTheGameAsItFoundIt) {
  for (const KnownPosition& known : KnownPositions()) {
    PlayMoves(known.moves);
    std::array<engine::PlyRecord, 28> history;
    std::memcpy(history.data(), engine::PlyStack, sizeof engine::PlyStack);
    Analyse();
    const std::string where = "moves: " + Describe(known.moves);
    EXPECT_EQ(std::memcmp(GameBoard.data(), Board, sizeof Board), 0) << where;
    EXPECT_EQ(engine::MoveCount, known.moves.size()) << where;
    for (std::size_t level = 1; level <= known.moves.size(); ++level)
      EXPECT_EQ(engine::PlyStack[level].cell, history[level].cell) << where;
    for (int c = 1; c <= 27; ++c)
      EXPECT_EQ(engine::GameContent(static_cast<CellIndex>(c)), Board[c])
          << where << ", cell " << c;
    EXPECT_EQ(engine::SearchPly, engine::MoveCount + 1) << where;
    EXPECT_EQ(engine::RootPly, engine::MoveCount + 1) << where;
  }
}

TEST(AnalysePosition, DoesNothingOnAFullBoard) {
  PlayMoves({});
  engine::MoveCount = 27;
  engine::SearchPly = engine::RootPly = 3;
  Board[5] = 2;  // not a real position: the analysis must not look at it
  EXPECT_TRUE(Analyse().empty());
  EXPECT_EQ(engine::SearchPly, 3);
  EXPECT_EQ(Board[5], 2);
}

// ---- Differential check against a plain minimax on the same value scale ----

engine::CellContent Cells[28];

bool Completes(int cell, int player) {
  for (int k = 1; k <= engine::LineCount; ++k) {
    const engine::LineRecord& l = engine::LineTable[k];
    if (l.first != cell && l.middle != cell && l.last != cell) continue;
    if (Cells[l.first] == player && Cells[l.middle] == player && Cells[l.last] == player)
      return true;
  }
  return false;
}

// The value of putting `player`'s mark on `cell`, for that player, with best play after it.
int MoveValueByMinimax(int cell, int player) {
  Cells[cell] = player;
  int value;
  if (Completes(cell, player)) {
    value = 100;
  } else {
    int best = -1;
    for (int reply = 1; reply <= 27; ++reply)
      if (Cells[reply] == 0) best = std::max(best, MoveValueByMinimax(reply, 3 - player));
    value = best < 0 ? 50 : engine::BackUpValue(static_cast<MoveValue>(best));
  }
  Cells[cell] = 0;
  return value;
}

bool CompletesFor(int cell, int player) {
  Cells[cell] = player;
  const bool completes = Completes(cell, player);
  Cells[cell] = 0;
  return completes;
}

// A random game of `marks` moves that completes no line, or an empty list if it got stuck.
// Random play leaves the mover a win at hand in nearly every deep position; players who block
// each other's open lines reach positions that need a real search.
std::vector<int> RandomPosition(std::mt19937& random, int marks, bool blocking) {
  std::memset(Cells, 0, sizeof Cells);
  std::vector<int> moves;
  while (static_cast<int>(moves.size()) < marks) {
    const int player = moves.size() % 2 ? 2 : 1;
    std::vector<int> safe, blocks;
    for (int cell = 1; cell <= 27; ++cell) {
      if (Cells[cell] != 0 || CompletesFor(cell, player)) continue;
      safe.push_back(cell);
      if (CompletesFor(cell, 3 - player)) blocks.push_back(cell);
    }
    const std::vector<int>& choice = blocking && !blocks.empty() ? blocks : safe;
    if (choice.empty()) return {};
    const int cell = choice[random() % choice.size()];
    Cells[cell] = player;
    moves.push_back(cell);
  }
  return moves;
}

bool MoverCanWinAtOnce(const std::vector<int>& moves) {
  const int player = moves.size() % 2 ? 2 : 1;
  for (int cell = 1; cell <= 27; ++cell)
    if (Cells[cell] == 0 && CompletesFor(cell, player)) return true;
  return false;
}

TEST(AnalysePosition, AgreesWithPlainMinimaxOnRandomPositions) {
  std::mt19937 random(20261215);
  engine::BuildLineTable();
  for (int compared = 0; compared < 300;) {
    // Every fourth position comes from plain random play and mostly holds a win at hand.
    const bool searching = compared % 4 != 0;
    const std::vector<int> moves = RandomPosition(random, 16 + compared % 5, searching);
    if (moves.empty() || (searching && MoverCanWinAtOnce(moves))) continue;
    ++compared;
    const int player = moves.size() % 2 ? 2 : 1;
    Reports expected;
    for (int cell = 1; cell <= 27; ++cell)
      if (Cells[cell] == 0) expected.push_back({cell, MoveValueByMinimax(cell, player)});
    // With a win at hand the analysis names only the winning cells.
    if (std::any_of(expected.begin(), expected.end(), [](auto r) { return r.second == 100; }))
      std::erase_if(expected, [](auto r) { return r.second != 100; });
    PlayMoves(moves);
    EXPECT_EQ(Analyse(), expected) << "moves: " << Describe(moves);
  }
}

// The straightforward search's reports for the position, its level count and what it leaves on
// the levels above the game, which analyse must give alike.
void ExpectAsTheStraightforwardSearch(const std::vector<int>& moves,
                                      const std::function<Reports()>& analyse) {
  PlayMoves(moves);
  Seen.clear();
  literal::AnalysePosition(Record);
  const Reports expected = Seen;
  std::array<engine::PlyRecord, 28> expectedStack;
  std::memcpy(expectedStack.data(), engine::PlyStack, sizeof engine::PlyStack);

  PlayMoves(moves);
  EXPECT_EQ(analyse(), expected) << "moves: " << Describe(moves);
  EXPECT_EQ(engine::LevelsOpened(), literal::LevelsOpened()) << "moves: " << Describe(moves);
  for (int level = 1; level <= 27; ++level) {
    const engine::PlyRecord &got = engine::PlyStack[level], &want = expectedStack[level];
    EXPECT_TRUE(got.cell == want.cell && got.alpha == want.alpha && got.beta == want.beta)
        << "moves: " << Describe(moves) << ", level " << level << " got " << int{got.cell} << ","
        << int{got.alpha} << "," << int{got.beta} << " want " << int{want.cell} << ","
        << int{want.alpha} << "," << int{want.beta};
  }
}

// The straightforward search opens every level and tests every cell against the line table; the
// engine's must agree with it on everything it leaves behind, level counts and leftovers included.
TEST(AnalysePosition, MatchesTheStraightforwardSearchOnRandomPositions) {
  std::mt19937 random(42);
  engine::BuildLineTable();
  for (int compared = 0; compared < 200;) {
    const std::vector<int> moves = RandomPosition(random, 2 + compared % 18, compared % 3 != 0);
    if (moves.empty()) continue;
    ++compared;
    ExpectAsTheStraightforwardSearch(moves, Analyse);
  }
}

// The search is built for the baseline processor and again for newer ones, and the program runs
// the one its processor takes: every build this processor runs gives the known reports and level
// counts, and leaves the levels above the game as the straightforward search does.
TEST(SearchBuilds, EachGivesTheKnownReportsAndLevelCounts) {
  ASSERT_STREQ(engine::SearchBuilds().front().name, "baseline");
  std::mt19937 random(7);
  for (const engine::SearchBuild& build : engine::SearchBuilds()) {
    SCOPED_TRACE(build.name);
    for (const KnownPosition& known : KnownPositions()) {
      PlayMoves(known.moves);
      Seen.clear();
      build.analyse(Record);
      EXPECT_EQ(Seen, known.reports) << "moves: " << Describe(known.moves);
      EXPECT_EQ(engine::LevelsOpened(), known.levels) << "moves: " << Describe(known.moves);
    }
    for (int compared = 0; compared < 60;) {
      const std::vector<int> moves = RandomPosition(random, 2 + compared % 18, compared % 3 != 0);
      if (moves.empty()) continue;
      ++compared;
      ExpectAsTheStraightforwardSearch(moves, [&build] {
        Seen.clear();
        build.analyse(Record);
        return Seen;
      });
    }
  }
}

}  // namespace
