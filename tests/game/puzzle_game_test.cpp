// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle played through the controller without a window: its position, the person's search for
// the win against the computer's defence, try-again, and the next puzzle. Values come from the
// straightforward search, not from the engine that set the puzzle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/best_play.h"
#include "engine/board.h"
#include "engine/move_value.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "opponent/puzzles.h"
#include "platform/canvas.h"
#include "reference_review.h"

namespace game {
namespace {

constexpr std::uint64_t Seed = 7;

class PuzzleGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModules();
    AttachBoardCanvas(&canvas);
    AttachControllerSinks({[this](const std::string& text, platform::TColor) { status = text; },
                           nullptr, nullptr, nullptr});
    // The same series as the game's, played apart from it, says which puzzles it must show.
    opponent::PuzzleSeries series = opponent::MakePuzzleSeries(Seed);
    for (opponent::Puzzle& puzzle : expected)
      puzzle = opponent::NextPuzzle(series);
    SetUpGame({{},
               0,
               opponent::DefaultLevel,
               opponent::RandomSource(1),
               false,
               opponent::MakePuzzleSeries(Seed)});
    StartGame();
  }
  void TearDown() override { ResetModules(); }

  void Play(engine::CellIndex cell) {
    TrackHover(cell);
    ExecuteCommand(PlaceMark);
    ReplyDue();
  }
  static std::vector<engine::CellIndex> Position() {
    std::vector<engine::CellIndex> moves;
    for (int level = 1; level <= engine::MoveCount; ++level)
      moves.push_back(engine::PlyStack[level].cell);
    return moves;
  }
  static engine::CellIndex FreeCell() {
    engine::CellIndex cell = 1;
    while (engine::Board[cell] != engine::Empty)
      ++cell;
    return cell;
  }
  static testing_support::ReferenceReview Review(engine::CellIndex cell) {
    return testing_support::ReviewByReference(cell);
  }
  // The status line of the person's turn while the reference search says they win.
  std::string TurnStatus() const {
    const engine::MoveValue best = Review(FreeCell()).best;
    const int moves = engine::WinNow + 1 - best;
    return std::string(1, engine::PlayerMark[engine::PlayerToMove()]) + "  aan zet: win in " +
           std::to_string(moves) + (moves == 1 ? " zet" : " zetten");
  }
  // Plays the reference search's best cell until the game ends; the computer's replies are held
  // to the reference too: a perfect defence holds out longest. Returns the marks played.
  int PlayBestToTheEnd() {
    int marks = 0;
    while (GameState == AwaitingMove) {
      const engine::CellIndex cell = engine::LowestCell(Review(FreeCell()).bestCells);
      TrackHover(cell);
      ExecuteCommand(PlaceMark);
      ++marks;
      if (GameState != AwaitingReply) continue;
      ReplyDue();
      ++marks;
      if (GameState == GameOver) continue;
      const engine::CellIndex reply = engine::TakeBackMove();
      const testing_support::ReferenceReview defence = Review(reply);
      engine::PlayMove(reply);
      EXPECT_EQ(defence.played, defence.best) << "reply " << int(reply);
    }
    return marks;
  }

  platform::TCanvas canvas{0, 0};
  std::string status;
  opponent::Puzzle expected[3];  // wins in 3, 5 and 7
};

TEST_F(PuzzleGameTest, OpensOnThePuzzleWithThePersonToMoveAndTheWinToFind) {
  const opponent::Puzzle& puzzle = expected[0];
  EXPECT_EQ(Position(), puzzle.moves);
  EXPECT_EQ(engine::PlayerToMove(), puzzle.toMove);
  EXPECT_EQ(GameState, AwaitingMove);
  const testing_support::ReferenceReview solution = Review(puzzle.solution);
  EXPECT_EQ(solution.bestCells, engine::CellBit(puzzle.solution)) << "one fastest win";
  EXPECT_GT(solution.best, engine::Draw);
  EXPECT_EQ(status, TurnStatus());
}

// The solution is confirmed as the best mark, and best play from there wins in as many moves as
// the status line promised, the computer holding out as long as it can: in the series' first
// three puzzles, wins in 3, 5 and 7.
TEST_F(PuzzleGameTest, TheSolutionWinsInThePromisedMovesAgainstThePerfectDefence) {
  for (const opponent::Puzzle& puzzle : expected) {
    if (&puzzle != expected) ExecuteCommand(NewGame);
    const int promised = engine::WinNow + 1 - Review(puzzle.solution).best;
    Play(puzzle.solution);
    EXPECT_EQ(ShownGrade().cell, puzzle.solution);
    EXPECT_EQ(ShownGrade().verdict, engine::Verdict::Best);
    EXPECT_EQ(status, TurnStatus()) << "the way on is counted down";
    EXPECT_EQ(2 + PlayBestToTheEnd(), promised);
    EXPECT_EQ(GameState, GameOver);
    EXPECT_EQ(status,
              std::string(1, engine::PlayerMark[puzzle.toMove]) + " (u) wint. Puzzel opgelost.");
  }
}

// A wrong mark is graded with its lesson; taking it back returns to the puzzle and no further, and
// the solution found then still solves it.
TEST_F(PuzzleGameTest, AWrongMarkIsGradedAndTakenBackToThePuzzleButNeverBehindIt) {
  const opponent::Puzzle& puzzle = expected[0];
  engine::CellIndex wrong = 1;
  while (engine::Board[wrong] != engine::Empty || wrong == puzzle.solution)
    ++wrong;
  Play(wrong);
  EXPECT_NE(ShownGrade().verdict, engine::Verdict::Best);
  EXPECT_EQ(ShownGrade().betterCells, engine::CellBit(puzzle.solution));
  for (int press = 0; press < 3; ++press)
    ExecuteCommand(TakeBack);
  EXPECT_EQ(Position(), puzzle.moves);
  EXPECT_EQ(status, TurnStatus() + "   zoek een betere zet");
  Play(puzzle.solution);
  EXPECT_EQ(ShownGrade().verdict, engine::Verdict::Best);
  PlayBestToTheEnd();
  EXPECT_NE(status.find("Puzzel opgelost."), std::string::npos) << status;
}

TEST_F(PuzzleGameTest, ANewGameBringsTheSeriesNextPuzzle) {
  Play(expected[0].solution);
  ExecuteCommand(NewGame);
  EXPECT_EQ(Position(), expected[1].moves);
  EXPECT_EQ(GameState, AwaitingMove);
  EXPECT_EQ(ShownGrade().cell, 0);
  EXPECT_EQ(status, TurnStatus());
  ExecuteCommand(TakeBack);
  EXPECT_EQ(Position(), expected[1].moves);
}

}  // namespace
}  // namespace game
