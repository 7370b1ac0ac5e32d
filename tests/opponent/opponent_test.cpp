// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/opponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <set>
#include <vector>

#include "engine/analysis.h"
#include "engine/move_value.h"
#include "engine/position.h"

namespace {

using engine::CellIndex;
using engine::MoveValue;
using opponent::ChooseMove;
using opponent::RandomSource;
using testing_support::Describe;
using testing_support::PlayMoves;

RandomSource Seeded(std::uint64_t seed) {
  return opponent::MakeRandomSource(seed);
}

// The exact value of every free cell for the player to move, 0 for the cells not reported.
MoveValue Values[engine::CellTotal + 1];
void CollectValue(CellIndex cell, MoveValue value) {
  Values[cell] = value;
}
MoveValue BestValue() {
  for (MoveValue& value : Values)
    value = 0;
  engine::AnalysePosition(CollectValue);
  MoveValue best = 0;
  for (MoveValue value : Values)
    best = std::max(best, value);
  return best;
}

CellIndex RandomFreeCell(RandomSource& random) {
  std::vector<CellIndex> free;
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    if (engine::Board[cell] == engine::Empty) free.push_back(static_cast<CellIndex>(cell));
  return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
}

// Plays the move and tells whether it completed a line for its player.
bool Play(CellIndex cell, std::vector<int>& moves) {
  EXPECT_EQ(engine::Board[cell], engine::Empty)
      << "moves: " << Describe(moves) << " then " << +cell;
  moves.push_back(cell);
  const engine::Player player = engine::PlayMove(cell);
  engine::LineRecord line{};
  return engine::FindCompletedLine(line, player);
}

using Chooser = std::function<CellIndex()>;

struct GameResult {
  engine::Player winner;
  std::vector<int> moves;
};

// A whole game from the empty board; `beforeMove` sees each position before its mover chooses.
GameResult PlayGame(const Chooser& playerOne, const Chooser& playerTwo,
                    const std::function<void(const std::vector<int>&)>& beforeMove = {}) {
  PlayMoves({});
  GameResult result{0, {}};
  while (result.moves.size() < engine::CellTotal) {
    if (beforeMove) beforeMove(result.moves);
    const engine::Player mover = engine::PlayerToMove();
    const CellIndex cell = mover == 1 ? playerOne() : playerTwo();
    if (Play(cell, result.moves)) {
      result.winner = mover;
      break;
    }
  }
  return result;
}

TEST(Opponent, OpensOnTheCentreWhichTheAnalysisFindsTheOnlyFastestWin) {
  PlayMoves({});
  const MoveValue best = BestValue();
  EXPECT_EQ(engine::AnnotationText(best), "W7");
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    EXPECT_EQ(Values[cell] == best, cell == 14) << "cell " << cell;
  RandomSource random = Seeded(1);
  EXPECT_EQ(ChooseMove(4, random), 14);
}

TEST(Opponent, LeavesThePositionAsItFoundIt) {
  const std::vector<int> moves = {14, 1, 3, 13, 2};
  for (int level = 1; level <= 4; ++level) {
    PlayMoves(moves);
    const std::vector<engine::CellContent> board(std::begin(engine::Board),
                                                 std::end(engine::Board));
    RandomSource random = Seeded(level);
    const CellIndex cell = ChooseMove(level, random);
    EXPECT_EQ(engine::Board[cell], engine::Empty) << "level " << level;
    EXPECT_EQ(std::vector<engine::CellContent>(std::begin(engine::Board), std::end(engine::Board)),
              board);
    EXPECT_EQ(engine::MoveCount, moves.size());
  }
}

TEST(Opponent, LevelOneTakesAWinElseBlocksOneElsePlaysAnywhere) {
  const struct {
    std::vector<int> moves;
    std::set<int> want;  // empty: any free cell
  } cases[] = {
      {{1, 14, 2}, {3}},            // X blocks 1-2-3
      {{1, 14, 2, 13}, {3}},        // O completes 1-2-3 rather than block 13-14-15
      {{1, 14, 2, 13, 4}, {15}},    // X completes 13-14-15 rather than block 1-2-3 or 1-4-7
      {{1, 14, 2, 27, 4}, {3, 7}},  // two threats: either block
      {{14}, {}},
  };
  for (const auto& c : cases) {
    std::set<int> chosen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      PlayMoves(c.moves);
      RandomSource random = Seeded(seed);
      const int cell = ChooseMove(1, random);
      EXPECT_EQ(engine::Board[cell], engine::Empty) << "moves: " << Describe(c.moves);
      chosen.insert(cell);
    }
    if (c.want.empty()) {
      EXPECT_GE(chosen.size(), 10u) << "moves: " << Describe(c.moves);
    } else {
      EXPECT_EQ(chosen, c.want) << "moves: " << Describe(c.moves);
    }
  }
}

TEST(Opponent, PerfectMovesTakeTheFastestWinOrTheSlowestLossAtRandomAmongEquals) {
  const std::vector<std::vector<int>> positions = {{14}, {1}, {14, 1}, {14, 2, 5}, {1, 2, 3, 5}};
  for (const std::vector<int>& moves : positions) {
    PlayMoves(moves);
    const MoveValue best = BestValue();
    std::set<int> chosen;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      RandomSource random = Seeded(seed);
      const CellIndex cell = ChooseMove(4, random);
      EXPECT_EQ(Values[cell], best) << "moves: " << Describe(moves) << " cell " << +cell;
      chosen.insert(cell);
    }
    const auto equals = std::count(std::begin(Values), std::end(Values), best);
    EXPECT_EQ(chosen.size() > 1, equals > 1) << "moves: " << Describe(moves);
  }
}

// The cells where the opponent of the player to move would complete a line with its next mark.
std::set<int> Threats() {
  const engine::Player opponent = engine::PlayerOfLevel(engine::MoveCount + 2);
  std::set<int> threats;
  for (int cell = 1; cell <= engine::CellTotal; ++cell) {
    if (engine::Board[cell] != engine::Empty) continue;
    engine::Board[cell] = opponent;
    engine::LineRecord line{};
    if (engine::FindCompletedLine(line, opponent)) threats.insert(cell);
    engine::Board[cell] = engine::Empty;
  }
  return threats;
}

TEST(Opponent, AmongEqualPerfectMovesItBlocksTheOpponentsNextLine) {
  const std::vector<std::vector<int>> positions = {
      {6, 1, 17, 7, 13, 3},   // X holds 2, 4 and 5: every move loses as soon, three block
      {1, 14, 2, 27, 4},      // O holds 3 and 7: likewise, two block
      {1, 14, 2, 13, 4, 27},  // O's own wins at 3 and 7 come before X's threat at 15
      {1, 2, 3, 5},           // the one best move is the block
      {14, 2, 5, 23},         // no threat: six equal wins
      {14, 1},
  };
  int blockedTies = 0, tiesWithoutBlock = 0;
  for (const std::vector<int>& moves : positions) {
    PlayMoves(moves);
    const MoveValue best = BestValue();
    std::set<int> bestCells, blockingBest;
    const std::set<int> threats = Threats();
    for (int cell = 1; cell <= engine::CellTotal; ++cell) {
      if (Values[cell] != best) continue;
      bestCells.insert(cell);
      if (threats.contains(cell)) blockingBest.insert(cell);
    }
    const std::set<int>& want = blockingBest.empty() ? bestCells : blockingBest;
    blockedTies += bestCells.size() > 1 && !blockingBest.empty();
    tiesWithoutBlock += bestCells.size() > 1 && blockingBest.empty() && !threats.empty();
    std::set<int> chosen;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      RandomSource random = Seeded(seed);
      const int cell = ChooseMove(opponent::StrongestLevel, random);
      EXPECT_TRUE(want.contains(cell)) << "moves: " << Describe(moves) << ", cell " << cell;
      chosen.insert(cell);
    }
    // Still at random among the candidates: a few seeds reach all of a handful.
    if (want.size() <= 6) {
      EXPECT_EQ(chosen, want) << "moves: " << Describe(moves);
    }
    EXPECT_EQ(chosen.size() > 1, want.size() > 1) << "moves: " << Describe(moves);
  }
  EXPECT_GE(blockedTies, 2) << "too few positions where a block decides among equals";
  EXPECT_GE(tiesWithoutBlock, 1) << "no position where a threat is left for a better move";
}

// Levels 2 and 3 share the perfect level's choice; their other moves block a threat anyway.
TEST(Opponent, EveryLevelBlocksWhenEveryMoveLosesAlike) {
  const std::vector<int> moves = {6, 1, 17, 7, 13, 3};
  for (int level = opponent::WeakestLevel; level <= opponent::StrongestLevel; ++level) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      PlayMoves(moves);
      RandomSource random = Seeded(seed);
      const int cell = ChooseMove(level, random);
      EXPECT_TRUE(cell == 2 || cell == 4 || cell == 5) << "level " << level << ", cell " << cell;
    }
  }
}

TEST(Opponent, ASeedRepeatsTheWholeGame) {
  const auto game = [](std::uint64_t seedOne, std::uint64_t seedTwo) {
    RandomSource one = Seeded(seedOne), two = Seeded(seedTwo);
    return PlayGame([&] { return ChooseMove(2, one); }, [&] { return ChooseMove(3, two); }).moves;
  };
  EXPECT_EQ(game(7, 8), game(7, 8));
  EXPECT_NE(game(7, 8), game(9, 8));

  // Without a seed every run draws its own.
  RandomSource one = opponent::MakeRandomSource(std::nullopt);
  RandomSource two = opponent::MakeRandomSource(std::nullopt);
  EXPECT_NE(std::vector({one(), one(), one()}), std::vector({two(), two(), two()}));
}

TEST(Opponent, PerfectAsOBeatsRandomPlayByItsFourthMark) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    RandomSource computer = Seeded(seed), person = Seeded(seed + 1000);
    const GameResult game =
        PlayGame([&] { return ChooseMove(4, computer); }, [&] { return RandomFreeCell(person); });
    EXPECT_EQ(game.winner, 1) << "moves: " << Describe(game.moves);
    EXPECT_LE(game.moves.size(), 7u) << "moves: " << Describe(game.moves);
  }
}

// The first player wins with best play, so X can only hold a position after O has gone wrong;
// from then on X must win, and no later than the analysis promised.
TEST(Opponent, PerfectAsXWinsEveryPositionItCanHold) {
  int held = 0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    RandomSource computer = Seeded(seed), person = Seeded(seed + 1000);
    std::size_t promisedEnd = 0;
    const GameResult game =
        PlayGame([&] { return RandomFreeCell(person); }, [&] { return ChooseMove(4, computer); },
                 [&](const std::vector<int>& moves) {
                   if (promisedEnd != 0 || engine::PlayerToMove() != 2) return;
                   const MoveValue best = BestValue();
                   if (best > engine::Draw) promisedEnd = moves.size() + 101 - best;
                 });
    if (promisedEnd == 0) continue;
    ++held;
    EXPECT_EQ(game.winner, 2) << "moves: " << Describe(game.moves);
    EXPECT_LE(game.moves.size(), promisedEnd) << "moves: " << Describe(game.moves);
  }
  EXPECT_GT(held, 50) << "too few games where random play let X win";
}

struct Tally {
  int strongerWins = 0;
  int weakerWins = 0;
};

// Games between two levels from two seeded generators, the weaker level playing O in every other
// game.
Tally PlaySeries(int weaker, int stronger, int games) {
  Tally tally;
  for (int game = 0; game < games; ++game) {
    RandomSource weak = Seeded(2 * game + 1), strong = Seeded(2 * game + 2);
    const Chooser weakMove = [&] { return ChooseMove(weaker, weak); };
    const Chooser strongMove = [&] { return ChooseMove(stronger, strong); };
    const bool weakerIsO = game % 2 == 0;
    const GameResult result =
        weakerIsO ? PlayGame(weakMove, strongMove) : PlayGame(strongMove, weakMove);
    EXPECT_NE(result.winner, 0) << "moves: " << Describe(result.moves);
    ((result.winner == 1) == weakerIsO ? tally.weakerWins : tally.strongerWins) += 1;
  }
  return tally;
}

TEST(Opponent, EachLevelBeatsTheOneBelowFarMoreOftenThanItLoses) {
  constexpr int Games = 200;
  for (int level = 2; level <= opponent::StrongestLevel; ++level) {
    const Tally tally = PlaySeries(level - 1, level, Games);
    std::cout << "level " << level << " against level " << level - 1 << ": " << tally.strongerWins
              << " won, " << tally.weakerWins << " lost of " << Games << '\n';
    EXPECT_GE(tally.strongerWins, 2 * tally.weakerWins) << "level " << level;
  }
}

}  // namespace
