// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/best_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/move_value.h"
#include "position.h"
#include "reference_review.h"

namespace {

using engine::CellIndex;
using engine::MoveValue;
using testing_support::Describe;
using testing_support::PlayMoves;

// The texts come out in move order, and each reads from the side of the player making that move,
// so in a won game W and V alternate.
std::vector<std::string> Texts(const engine::Continuation& line) {
  std::vector<std::string> texts;
  for (int i = 0; i < line.length; ++i)
    texts.push_back(engine::AnnotationText(line.moves[i].value));
  return texts;
}

// The game's part of the engine's state, to see that an operation leaves it alone.
struct GameState {
  // Slot 0 is kept with the cells, so that the copy from engine::Board is one block of the same
  // size and a stray write to slot 0 shows as well.
  engine::CellContent board[engine::CellTotal + 1];
  CellIndex cells[engine::PlyLimit + 1];
  int moveCount;

  static GameState Now() {
    // Starting from zeros matters because operator== compares the whole object: entries of cells
    // that no move fills must be the same in both snapshots.
    GameState state{};
    std::memcpy(state.board, engine::Board, sizeof state.board);
    // Levels above MoveCount are left out, as are alpha and beta at every level: a search may
    // leave its own records there without changing the game.
    for (int level = 1; level <= engine::MoveCount; ++level)
      state.cells[level] = engine::PlyStack[level].cell;
    state.moveCount = engine::MoveCount;
    return state;
  }
  bool operator==(const GameState& other) const {
    return std::memcmp(this, &other, sizeof *this) == 0;
  }
};

// The callback receives only a cell and a value, so the results have to go to a global. Zero
// stands for a cell that was not reported, which is why the array is cleared before each analysis.
MoveValue ReportedValues[engine::CellTotal + 1];
void RecordReport(CellIndex cell, MoveValue value) {
  ReportedValues[cell] = value;
}

// Runs both routes on the same position and compares them cell by cell. After 14, 1, 3 the best
// value is 5, at cell 25 alone; after 1, 14, 2, 5 only cell 3 is valued, at 100.
TEST(BestPlay, ValuesTheMovesAsTheAnalysisReportsThem) {
  for (const std::vector<int>& moves :
       {std::vector<int>{14, 1, 3}, {14, 1, 5, 23}, {1, 14, 2, 5}}) {
    PlayMoves(moves);
    std::memset(ReportedValues, 0, sizeof ReportedValues);
    engine::AnalysePosition(RecordReport);
    const engine::MoveValues values = engine::ValueMoves();
    MoveValue best = 0;
    for (int cell = 1; cell <= engine::CellTotal; ++cell) {
      // The bit in cells tells whether a value exists; value[cell] is compared only when it is
      // set.
      const bool valued = values.cells & engine::CellBit(cell);
      EXPECT_EQ(valued, ReportedValues[cell] != 0) << Describe(moves) << " cell " << cell;
      if (valued) {
        EXPECT_EQ(values.value[cell], ReportedValues[cell]) << Describe(moves);
      }
      // Unreported cells add a 0 here, which cannot exceed a reported value.
      best = std::max(best, ReportedValues[cell]);
    }
    EXPECT_EQ(values.best, best) << Describe(moves);
    // This needs the final best, so it cannot be joined to the loop above. Occupied cells hold 0
    // and must have no bit in bestCells.
    for (int cell = 1; cell <= engine::CellTotal; ++cell)
      EXPECT_EQ(bool(values.bestCells & engine::CellBit(cell)), ReportedValues[cell] == best);
  }
}

// The analysis reports only cell 3 here, so the values of 4 and 23 must come from a search of that
// one move. After 4, X completes at 23: 100 backs up to 1, which is V2. Blocking at 23 lasts one
// exchange longer: 100, 1, 98, 3, which is V4.
TEST(BestPlay, ValuesAMoveThatTheImmediateWinsHideFromTheAnalysis) {
  PlayMoves({1, 14, 2, 5});  // O can complete 1-2-3; X threatens 5-14-23
  const GameState before = GameState::Now();
  EXPECT_EQ(engine::ValueOfMove(3), engine::WinNow);
  EXPECT_EQ(engine::AnnotationText(engine::ValueOfMove(4)), "V2");
  // Blocking at 23 makes X block at 3, which threatens both 3-5-7 and 3-14-25.
  EXPECT_EQ(engine::AnnotationText(engine::ValueOfMove(23)), "V4");
  EXPECT_TRUE(GameState::Now() == before);
}

// Each value is the backed-up value of the next one. Read from the end, 100 gives 1, then 98, 3,
// 96, 5 and 94, which are the texts W1 back to W7.
TEST(BestPlay, ContinuesWithBestPlayToTheCompletedLine) {
  PlayMoves({});
  const engine::Continuation line = engine::BestContinuation();
  EXPECT_EQ(Texts(line), (std::vector<std::string>{"W7", "V6", "W5", "V4", "W3", "V2", "W1"}));
  EXPECT_EQ(line.moves[0].cell, 14) << "the only winning opening";
  EXPECT_EQ(line.moves[1].cell, 1) << "the lowest of the equal replies";
  ASSERT_TRUE(line.completed);
  // The line runs through the last mark and belongs to its player (O, the seventh mark).
  PlayMoves({});
  std::vector<int> played;
  for (int i = 0; i < line.length; ++i)
    played.push_back(line.moves[i].cell);
  PlayMoves(played);
  engine::LineRecord found{};
  EXPECT_TRUE(engine::FindCompletedLine(found, 1));
  // Packs three cells into one number, two decimal digits each, so 1-14-27 becomes 11427. Cells
  // stop at 27, so different lines cannot give the same number.
  EXPECT_EQ(found.first * 10000 + found.middle * 100 + found.last,
            line.line.first * 10000 + line.line.middle * 100 + line.line.last);
}

// The order counts: ValueMoves has to see the same position as BestContinuation did, so the state
// is compared before its result is used.
TEST(BestPlay, LeavesThePositionAsItFoundIt) {
  PlayMoves({14, 1, 5});
  const GameState before = GameState::Now();
  const engine::Continuation line = engine::BestContinuation();
  EXPECT_TRUE(GameState::Now() == before);
  EXPECT_EQ(line.moves[0].value, engine::ValueMoves().best);
  engine::ReviewGame();
  EXPECT_TRUE(GameState::Now() == before);
}

TEST(BestPlay, ReviewsEveryMoveAgainstTheBestOneThen) {
  // X leaves O's threat at 3 open, O leaves its win there and lets X complete 5-14-23.
  PlayMoves({1, 14, 2, 5, 4});
  const engine::GameReview review = engine::ReviewGame();
  // The loop below indexes want by the review's length, so a wrong length must end the test here.
  ASSERT_EQ(review.length, 5);
  const struct {
    const char* played;
    const char* best;
    engine::Verdict verdict;
  } want[] = {
      {"V10", "W7", engine::Verdict::Mistake}, {"W9", "W9", engine::Verdict::Best},
      {"V8", "V8", engine::Verdict::Best},     {"V2", "W7", engine::Verdict::Mistake},
      {"V2", "W1", engine::Verdict::Mistake},
  };
  for (int i = 0; i < review.length; ++i) {
    EXPECT_EQ(review.moves[i].cell, std::vector<int>({1, 14, 2, 5, 4})[i]);
    EXPECT_EQ(engine::AnnotationText(review.moves[i].played), want[i].played) << "move " << i + 1;
    EXPECT_EQ(engine::AnnotationText(review.moves[i].best), want[i].best) << "move " << i + 1;
    EXPECT_EQ(engine::Judge(review.moves[i]), want[i].verdict) << "move " << i + 1;
  }
}

TEST(BestPlay, ReviewsOneMoveAsTheStraightforwardSearchValuesIt) {
  const struct {
    std::vector<int> moves;
    CellIndex cell;
    engine::Verdict verdict;
  } cases[] = {
      {{}, 14, engine::Verdict::Best},               // the only winning opening
      {{}, 1, engine::Verdict::Mistake},             // every other opening loses
      {{}, 27, engine::Verdict::Mistake},            //
      {{14, 1}, 2, engine::Verdict::Best},           // W5, the fastest win
      {{14, 1}, 3, engine::Verdict::Slower},         // W7
      {{14, 1}, 15, engine::Verdict::Slower},        // W9
      {{14, 1, 3}, 25, engine::Verdict::Best},       // V6, the slowest loss
      {{14, 1, 3}, 2, engine::Verdict::Slower},      // V2
      {{1, 14, 2, 5}, 3, engine::Verdict::Best},     // W1
      {{1, 14, 2, 5}, 4, engine::Verdict::Mistake},  // a cell the analysis leaves unvalued
  };
  for (const auto& c : cases) {
    PlayMoves(c.moves);
    // The reference runs before the snapshot is taken, so the comparison at the end covers only
    // the engine's own calls.
    const testing_support::ReferenceReview want = testing_support::ReviewByReference(c.cell);
    const GameState before = GameState::Now();
    const engine::MoveValues values = engine::ValueMoves();
    const engine::MoveReview review = engine::ReviewMove(c.cell, values);
    EXPECT_EQ(review.cell, c.cell);
    EXPECT_EQ(int{review.played}, int{want.played}) << Describe(c.moves) << " cell " << int{c.cell};
    EXPECT_EQ(int{review.best}, int{want.best}) << Describe(c.moves);
    EXPECT_EQ(engine::Judge(review), c.verdict) << Describe(c.moves) << " cell " << int{c.cell};
    EXPECT_TRUE(GameState::Now() == before) << Describe(c.moves);
  }
}

// Equal values are Best. A lower value on the same side of 50 is Slower, as 94 (W7) against 96
// (W5); one on the other side is a Mistake, as 9 (V10) against 96. The cell, always 1 here, plays
// no part in the expected verdict.
TEST(BestPlay, JudgesAMoveByItsValueAgainstTheBest) {
  const struct {
    MoveValue played;
    MoveValue best;
    engine::Verdict verdict;
  } cases[] = {
      {96, 96, engine::Verdict::Best},   {5, 5, engine::Verdict::Best},
      {94, 96, engine::Verdict::Slower}, {3, 9, engine::Verdict::Slower},
      {9, 96, engine::Verdict::Mistake}, {1, 100, engine::Verdict::Mistake},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::Judge({1, c.played, c.best}), c.verdict)
        << int{c.played} << " against " << int{c.best};
}

}  // namespace
