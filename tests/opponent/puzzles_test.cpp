// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/puzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/best_play.h"
#include "engine/move_value.h"
#include "engine/position.h"
#include "reference/literal_analysis.h"

namespace {

using engine::CellIndex;
using engine::MoveValue;
using testing_support::Describe;
using testing_support::PlayMoves;

std::vector<int> AsInts(const std::vector<CellIndex>& moves) {
  return {moves.begin(), moves.end()};
}

// The straightforward search's values of the mover's moves, 0 for a cell it did not value.
MoveValue Reported[engine::CellTotal + 1];
void Record(CellIndex cell, MoveValue value) {
  Reported[cell] = value;
}

// What the straightforward search says of the position a puzzle gives: its moves are a game
// under way, and the solution is the one move of the best value, a win after this move.
void ExpectPuzzleByReference(const opponent::Puzzle& puzzle) {
  const std::vector<int> moves = AsInts(puzzle.moves);
  SCOPED_TRACE("moves: " + Describe(moves));
  engine::BuildLineTable();
  engine::ResetBoard();
  for (CellIndex cell : puzzle.moves) {
    ASSERT_GE(cell, 1);
    ASSERT_LE(cell, engine::CellTotal);
    ASSERT_EQ(engine::Board[cell], engine::Empty) << "cell " << +cell << " played twice";
    engine::LineRecord line{};
    ASSERT_FALSE(engine::FindCompletedLine(line, engine::PlayMove(cell)));
  }
  EXPECT_EQ(puzzle.toMove, engine::PlayerToMove());
  std::fill(std::begin(Reported), std::end(Reported), MoveValue{0});
  literal::AnalysePosition(Record);
  const MoveValue best = *std::max_element(std::begin(Reported), std::end(Reported));
  EXPECT_GT(best, engine::Draw);
  EXPECT_LT(best, engine::WinNow);
  EXPECT_EQ(std::count(std::begin(Reported), std::end(Reported), best), 1);
  EXPECT_EQ(Reported[puzzle.solution], best);
  EXPECT_EQ(puzzle.value, best);
  const auto wins = std::count_if(std::begin(Reported), std::end(Reported),
                                  [](MoveValue value) { return value > engine::Draw; });
  EXPECT_EQ(puzzle.onlyWin, wins == 1);
}

TEST(Puzzles, AreThePositionsWithExactlyOneFastestWinAfterThisMove) {
  const struct {
    std::vector<int> moves;
    bool puzzle;
    int solution;
    MoveValue value;
    bool onlyWin;
  } cases[] = {
      {{14, 2, 23, 5}, true, 8, 94, true},
      {{5, 14, 3}, true, 7, 94, true},  // X to move
      {{10, 18, 1, 19, 25, 13}, true, 7, 98, true},
      // One fastest win, and slower ones besides.
      {{25, 4, 6}, true, 7, 96, false},
      {{18, 15, 8, 20, 6}, true, 21, 98, false},
      // Two fastest wins, 1 and 14 in 3, are two solutions: no puzzle.
      {{11, 2, 4, 27}, false, 0, 0, false},
      {{14, 1}, false, 0, 0, false},        // wins in 5 on many cells
      {{14, 1, 3}, false, 0, 0, false},     // every move loses
      {{1, 14, 2, 5}, false, 0, 0, false},  // the win is on the move itself
  };
  for (const auto& c : cases) {
    PlayMoves(c.moves);
    const std::optional<opponent::Puzzle> puzzle = opponent::PuzzleOfPosition();
    ASSERT_EQ(puzzle.has_value(), c.puzzle) << Describe(c.moves);
    EXPECT_EQ(engine::MoveCount, c.moves.size()) << "the position stays";
    if (!puzzle) continue;
    EXPECT_EQ(AsInts(puzzle->moves), c.moves);
    EXPECT_EQ(puzzle->solution, c.solution) << Describe(c.moves);
    EXPECT_EQ(puzzle->value, c.value) << Describe(c.moves);
    EXPECT_EQ(puzzle->onlyWin, c.onlyWin) << Describe(c.moves);
    EXPECT_EQ(puzzle->toMove, engine::PlayerToMove());
    ExpectPuzzleByReference(*puzzle);
  }
}

std::vector<opponent::Puzzle> Series(std::optional<std::uint64_t> seed, int count) {
  engine::BuildLineTable();
  engine::ResetBoard();
  opponent::PuzzleSeries series = opponent::MakePuzzleSeries(seed);
  std::vector<opponent::Puzzle> puzzles;
  for (int i = 0; i < count; ++i)
    puzzles.push_back(opponent::NextPuzzle(series));
  return puzzles;
}

// Player 1's cells and player 2's: a position however its moves came about.
std::pair<std::set<int>, std::set<int>> Position(const opponent::Puzzle& puzzle) {
  std::pair<std::set<int>, std::set<int>> cells;
  for (std::size_t i = 0; i < puzzle.moves.size(); ++i)
    (i % 2 == 0 ? cells.first : cells.second).insert(puzzle.moves[i]);
  return cells;
}

TEST(Puzzles, EverySeriesPuzzleHoldsByTheStraightforwardSearchAndNoneComesTwice) {
  const std::vector<opponent::Puzzle> puzzles = Series(11, 60);
  std::set<std::pair<std::set<int>, std::set<int>>> positions;
  std::map<MoveValue, int> values;
  for (const opponent::Puzzle& puzzle : puzzles) {
    ExpectPuzzleByReference(puzzle);
    EXPECT_TRUE(positions.insert(Position(puzzle)).second) << Describe(AsInts(puzzle.moves));
    ++values[puzzle.value];
  }
  // Wins in 3, 5 and 7 take turns; a turn goes to another value only when games bring up too
  // few of its own, which is rare for all three.
  for (MoveValue value : {engine::WinOnMoveThree, MoveValue{engine::WinOnMoveThree - 2},
                          MoveValue{engine::WinOnMoveThree - 4}})
    EXPECT_GE(values[value], 15) << engine::AnnotationText(value);
}

TEST(Puzzles, TheSameSeedGivesTheSameSeriesAndLeavesThePosition) {
  PlayMoves({14, 1});
  opponent::PuzzleSeries series = opponent::MakePuzzleSeries(7);
  opponent::NextPuzzle(series);
  EXPECT_EQ(engine::MoveCount, 2);
  EXPECT_EQ(engine::Board[14], 1);
  EXPECT_EQ(engine::Board[1], 2);

  const auto moves = [](const std::vector<opponent::Puzzle>& puzzles) {
    std::vector<std::vector<CellIndex>> all;
    for (const opponent::Puzzle& puzzle : puzzles)
      all.push_back(puzzle.moves);
    return all;
  };
  EXPECT_EQ(moves(Series(7, 12)), moves(Series(7, 12)));
  EXPECT_NE(moves(Series(7, 12)), moves(Series(8, 12)));
  EXPECT_NE(moves(Series(std::nullopt, 12)), moves(Series(std::nullopt, 12)));
}

// A seed's series is what players share and come back to, so it stays as it was however the
// series finds its puzzles: here the first six of two seeds and the hundredth.
TEST(Puzzles, ASeedsSeriesStaysAsItWas) {
  const struct {
    std::uint64_t seed;
    int number;  // from 1
    std::vector<int> moves;
    int solution;
  } cases[] = {
      {1, 1, {14, 25, 22, 6, 7, 21}, 23},
      {1, 2, {5, 14, 3, 7, 21}, 12},
      {1, 3, {15, 14, 21}, 9},
      {1, 4, {14, 21, 26, 2, 3, 25}, 23},
      {1, 5, {17, 14, 25, 9, 19}, 22},
      {1, 6, {27, 14, 26}, 25},
      {1, 100, {12, 14, 8, 7, 21}, 3},
      {2, 1, {10, 18, 1, 19, 25, 13}, 7},
      {2, 2, {14, 6, 4, 24}, 15},
      {2, 3, {7, 14, 8}, 9},
      {2, 4, {11, 14, 22, 26, 2}, 20},
      {2, 5, {24, 14, 23, 22, 6}, 15},
      {2, 6, {11, 14, 1}, 21},
      {2, 100, {6, 18, 4, 5, 16, 25, 15, 24, 1, 7}, 3},
  };
  std::map<std::uint64_t, std::vector<opponent::Puzzle>> series;
  for (const auto& c : cases) {
    std::vector<opponent::Puzzle>& puzzles = series[c.seed];
    if (puzzles.empty()) puzzles = Series(c.seed, 100);
    const opponent::Puzzle& puzzle = puzzles[c.number - 1];
    EXPECT_EQ(AsInts(puzzle.moves), c.moves) << "seed " << c.seed << ", puzzle " << c.number;
    EXPECT_EQ(puzzle.solution, c.solution) << "seed " << c.seed << ", puzzle " << c.number;
  }
}

}  // namespace
