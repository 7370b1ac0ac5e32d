// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle played through the controller without a window: its position, the person's search for
// the win against the computer's defence, try-again, and the next puzzle. Values come from the
// straightforward search, not from the engine that set the puzzle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawn_cells.h"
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
    // The same series as the game's, played apart from it, says which puzzles it must show.
    opponent::PuzzleSeries series = opponent::MakePuzzleSeries(Seed);
    for (opponent::Puzzle& puzzle : expected)
      puzzle = opponent::NextPuzzle(series);
    StartSeries(false);
  }
  void TearDown() override { ResetModules(); }

  // The series from its first puzzle, with the coach or without.
  void StartSeries(bool coach, std::uint64_t seed = Seed) {
    ResetModules();
    AttachBoardCanvas(&canvas);
    AttachControllerSinks({[this](const std::string& text, platform::TColor) { status = text; },
                           nullptr, nullptr, nullptr});
    SetUpGame({{},
               0,
               opponent::DefaultLevel,
               opponent::RandomSource(1),
               coach,
               opponent::MakePuzzleSeries(seed)});
    StartGame();
    number = 1;
  }
  void NextPuzzle() {
    ExecuteCommand(NewGame);
    ++number;
  }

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
  // The person's own marks to the win by best play, as the reference search values it: W1 is
  // this mark, W3 this mark, the reply and the next.
  static int OwnMarksToWin() { return (engine::WinNow + 2 - Review(FreeCell()).best) / 2; }
  // The status line of the person's turn while the reference search says they win: the puzzle's
  // number in the series, whose it is, and the win to find.
  std::string TurnStatus() const {
    const int marks = OwnMarksToWin();
    return "Puzzel " + std::to_string(number) + " voor " +
           engine::PlayerMark[engine::PlayerToMove()] + ": win in " + std::to_string(marks) +
           (marks == 1 ? " zet" : " zetten");
  }
  // The status line after a mark on cell that does not win fastest, by what the reference search
  // says it does: only a slower win is called one.
  static std::string MissedStatus(engine::CellIndex cell) {
    const engine::MoveValue played = Review(cell).played;
    const char* what = played > engine::Draw    ? ": niet de snelste winst"
                       : played == engine::Draw ? ": deze zet wint niet"
                                                : ": deze zet verliest";
    return engine::PlayerMark[engine::PlayerToMove()] + std::string(what) +
           "   zet terug en probeer opnieuw";
  }
  static engine::CellIndex WrongCell(const opponent::Puzzle& puzzle) {
    engine::CellIndex wrong = 1;
    while (engine::Board[wrong] != engine::Empty || wrong == puzzle.solution)
      ++wrong;
    return wrong;
  }
  // Plays the reference search's best cell until the game ends; the computer's replies are held
  // to the reference too: a perfect defence holds out longest. The count falls by one with each
  // of the person's marks, to "1 zet" before the mark that completes the line. Returns the
  // person's marks played.
  int PlayBestToTheEnd() {
    int marks = 0;
    while (CurrentGameState() == AwaitingMove) {
      const int promised = OwnMarksToWin();
      EXPECT_EQ(status, TurnStatus());
      const engine::CellIndex cell = engine::LowestCell(Review(FreeCell()).bestCells);
      TrackHover(cell);
      ExecuteCommand(PlaceMark);
      ++marks;
      if (CurrentGameState() != AwaitingReply) {
        EXPECT_EQ(promised, 1) << "the last mark was promised as one";
        continue;
      }
      ReplyDue();
      if (CurrentGameState() == AwaitingMove) {
        EXPECT_EQ(OwnMarksToWin(), promised - 1);
      }
      if (CurrentGameState() == GameOver) continue;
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
  int number = 0;                // of the puzzle shown, counted from the series' first
};

TEST_F(PuzzleGameTest, OpensOnThePuzzleWithThePersonToMoveAndTheWinToFind) {
  const opponent::Puzzle& puzzle = expected[0];
  EXPECT_EQ(Position(), puzzle.moves);
  EXPECT_EQ(engine::PlayerToMove(), puzzle.toMove);
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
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
    if (&puzzle != expected) NextPuzzle();
    const int promised = (engine::WinNow + 2 - Review(puzzle.solution).best) / 2;
    EXPECT_EQ(status, TurnStatus());
    Play(puzzle.solution);
    EXPECT_EQ(ShownGrade().cell, puzzle.solution);
    EXPECT_EQ(ShownGrade().verdict, engine::Verdict::Best);
    EXPECT_EQ(status, TurnStatus()) << "the way on is counted down";
    EXPECT_EQ(1 + PlayBestToTheEnd(), promised);
    EXPECT_EQ(CurrentGameState(), GameOver);
    EXPECT_EQ(status,
              std::string(1, engine::PlayerMark[puzzle.toMove]) + " (u) wint. Puzzel opgelost.");
  }
}

// A wrong mark is graded but not answered and gives nothing away: its sign alone, no outline,
// the status line saying so and inviting take-back, which alone (with a new game) it accepts.
// Taking it back returns to the puzzle and no further; the solution found then wins it, the end
// saying that a mark was taken back.
TEST_F(PuzzleGameTest, AWrongMarkIsLeftUnansweredForTakeBackAndTheWinThenHadHelp) {
  const opponent::Puzzle& puzzle = expected[0];
  const engine::CellIndex wrong = WrongCell(puzzle);
  const std::string person(1, engine::PlayerMark[puzzle.toMove]);
  const std::string missed = MissedStatus(wrong);
  Play(wrong);
  EXPECT_EQ(Position().size(), puzzle.moves.size() + 1) << "no reply";
  EXPECT_EQ(CurrentGameState(), AwaitingTakeBack) << "no game is over";
  EXPECT_EQ(status, missed);
  EXPECT_NE(ShownGrade().verdict, engine::Verdict::Best);
  EXPECT_EQ(ShownGrade().betterCells, 0u) << "the solution is not outlined";
  EXPECT_EQ(SignedCells(), engine::CellBit(wrong));
  EXPECT_EQ(LessonCells() | RefutationCells(), 0u);
  TrackHover(puzzle.solution);
  ExecuteCommand(PlaceMark);
  ExecuteCommand(Analyse);
  EXPECT_EQ(Position().size(), puzzle.moves.size() + 1) << "no mark, no analysis";
  for (int press = 0; press < 3; ++press)
    ExecuteCommand(TakeBack);
  EXPECT_EQ(Position(), puzzle.moves);
  EXPECT_EQ(status, TurnStatus() + "   zoek een betere zet");
  Play(puzzle.solution);
  EXPECT_EQ(ShownGrade().verdict, engine::Verdict::Best);
  PlayBestToTheEnd();
  EXPECT_EQ(status, person + " (u) wint. Puzzel opgelost na 1 teruggenomen zet.");
}

// The bulb is how one asks for the answer: after an analysis the puzzle is solved with it, as its
// end says, and the next puzzle starts without.
TEST_F(PuzzleGameTest, APuzzleSolvedAfterTheAnalysisSaysItHadHelp) {
  const std::string person(1, engine::PlayerMark[expected[0].toMove]);
  ExecuteCommand(Analyse);
  EXPECT_EQ(status, TurnStatus()) << "the analysis leaves the turn as it was";
  Play(expected[0].solution);
  PlayBestToTheEnd();
  EXPECT_EQ(status, person + " (u) wint. Puzzel opgelost met de analyse.");
  NextPuzzle();
  Play(expected[1].solution);
  PlayBestToTheEnd();
  EXPECT_EQ(status,
            std::string(1, engine::PlayerMark[expected[1].toMove]) + " (u) wint. Puzzel opgelost.");
}

// Each mark that does not win fastest is called by what it does, as the reference search values
// it: most puzzles' solution is their only win, so that every other mark loses, and a later one
// of some series has slower wins beside its solution. Each is taken back to try the next.
TEST_F(PuzzleGameTest, AWrongMarkIsCalledAWinOnlyWhenItStillWins) {
  // The first puzzle with slower wins, in the series of the lowest seed that gives one soon.
  std::uint64_t seed = 0;
  int slowerWinsAt = 0;
  for (std::uint64_t s = 1; s <= 8 && slowerWinsAt == 0; ++s) {
    opponent::PuzzleSeries series = opponent::MakePuzzleSeries(s);
    for (int n = 1; n <= 80 && slowerWinsAt == 0; ++n)
      if (!opponent::NextPuzzle(series).onlyWin) seed = s, slowerWinsAt = n;
  }
  ASSERT_NE(slowerWinsAt, 0) << "no series gives a puzzle with slower wins";
  StartSeries(false, seed);
  bool slower = false, losing = false;
  for (;; NextPuzzle()) {
    if (number != 1 && number != slowerWinsAt) continue;
    const std::vector<engine::CellIndex> puzzle = Position();
    for (engine::CellIndex cell = 1; cell <= engine::CellTotal; ++cell) {
      if (engine::Board[cell] != engine::Empty) continue;
      const testing_support::ReferenceReview review = Review(cell);
      if (review.played == review.best) continue;
      (review.played > engine::Draw ? slower : losing) = true;
      const std::string missed = MissedStatus(cell);
      Play(cell);
      ASSERT_EQ(CurrentGameState(), AwaitingTakeBack) << "cell " << int(cell);
      EXPECT_EQ(status, missed) << "puzzle " << number << ", cell " << int(cell);
      ExecuteCommand(TakeBack);
      ASSERT_EQ(Position(), puzzle);
    }
    if (number == slowerWinsAt) break;
  }
  EXPECT_TRUE(slower && losing);
}

// With the coach the end counts the person's marks that stand, all of which won fastest, as the
// review of the game on the board grades them; what helped besides, marks taken back or the
// analysis, the end's words say, so that the two agree.
TEST_F(PuzzleGameTest, TheEndSaysWhatHelpedBesideTheCountOfTheMarksThatStand) {
  StartSeries(true);
  const struct {
    int wrongMarks;
    bool analyse;
    const char* solved;
  } cases[] = {
      {2, false, "Puzzel opgelost na 2 teruggenomen zetten."},
      {1, true, "Puzzel opgelost met de analyse."},
      {0, false, "Puzzel opgelost."},
  };
  for (const auto& c : cases) {
    if (&c != cases) NextPuzzle();
    const opponent::Puzzle& puzzle = expected[number - 1];
    ASSERT_EQ(Position(), puzzle.moves);
    engine::CellIndex wrong = 0;
    for (int i = 0; i < c.wrongMarks; ++i) {
      do
        ++wrong;
      while (engine::Board[wrong] != engine::Empty || wrong == puzzle.solution);
      Play(wrong);
      ASSERT_EQ(CurrentGameState(), AwaitingTakeBack);
      ExecuteCommand(TakeBack);
    }
    if (c.analyse) ExecuteCommand(Analyse);
    Play(puzzle.solution);
    const int marks = 1 + PlayBestToTheEnd();
    const std::string person(1, engine::PlayerMark[puzzle.toMove]);
    EXPECT_EQ(status, person + " (u) wint. " + c.solved + "  " + person + ": ! " +
                          std::to_string(marks) + ", ?! 0, ? 0");
  }
}

TEST_F(PuzzleGameTest, ANewGameBringsTheSeriesNextPuzzle) {
  Play(expected[0].solution);
  NextPuzzle();
  EXPECT_EQ(Position(), expected[1].moves);
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  EXPECT_EQ(ShownGrade().cell, 0);
  EXPECT_EQ(status, TurnStatus());
  ExecuteCommand(TakeBack);
  EXPECT_EQ(Position(), expected[1].moves);
}

}  // namespace
}  // namespace game
