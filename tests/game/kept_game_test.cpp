// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept through a change of its set-up, on the controller alone: another opponent, the
// coach and a level chosen in the middle of a game, in the computer's pause, on a puzzle and on a
// finished game. The pace timer is the fixture's: a test runs ReplyDue where the timer would run
// out.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawn_cells.h"
#include "engine/best_play.h"
#include "engine/board.h"
#include "engine/move_value.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "mouse_play.h"
#include "opponent/puzzles.h"
#include "platform/canvas.h"
#include "puzzle_cells.h"
#include "reference_review.h"

namespace game {
namespace {

using engine::Player;

class KeptGameTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(0); }
  void TearDown() override { ResetModules(); }

  void StartWith(GameSetup setup) {
    ResetModules();
    AttachBoardCanvas(&canvas);
    AttachControllerSinks({[this](const std::string& text, platform::TColor) { status = text; },
                           nullptr, [this] { ++replyTimerStarts; }, nullptr});
    SetUpGame(std::move(setup));
    StartGame();
  }
  void Start(Player computer, std::vector<engine::CellIndex> moves = {}, bool coach = false,
             int level = opponent::StrongestLevel, std::uint32_t seed = 1) {
    StartWith({std::move(moves), computer, level, opponent::RandomSource(seed), coach});
  }
  // A puzzle of the series the puzzle tests play, its person to move.
  void StartPuzzle() {
    StartWith({{},
               0,
               opponent::DefaultLevel,
               opponent::RandomSource(1),
               false,
               opponent::MakePuzzleSeries(PuzzleSeed)});
  }
  // The person's fastest win to the end, the computer defending.
  void SolvePuzzle() {
    while (CurrentGameState() == AwaitingMove) {
      Play({engine::LowestCell(engine::ValueMoves().bestCells)});
      ReplyDue();
    }
  }
  // The grade the straightforward search gives the mark of the player to move on cell.
  static int VerdictOf(int cell) {
    const auto at = static_cast<engine::CellIndex>(cell);
    const testing_support::ReferenceReview review = testing_support::ReviewByReference(at);
    return static_cast<int>(engine::Judge({at, review.played, review.best}));
  }
  static std::string Summary(const int (&count)[3][3]) {
    std::string text;
    for (int player = 1; player <= 2; ++player)
      text += std::string("  ") + engine::PlayerMark[player] + ": ! " +
              std::to_string(count[player][0]) + ", ?! " + std::to_string(count[player][1]) +
              ", ? " + std::to_string(count[player][2]);
    return text;
  }

  static constexpr std::uint64_t PuzzleSeed = 7;
  const std::string coachOn = "   coach aan",
                    signMeanings = ": ! beste zet, ?! minder goed, ? fout";
  platform::TCanvas canvas{0, 0};
  std::string status;
  int replyTimerStarts = 0;
};

// The marks stay where they are, whoever plays them from now on; the computer places its mark
// after its pause when the side to move is its own, and a reply it was pausing for on a side it
// no longer plays never comes.
TEST_F(KeptGameTest, AnotherOpponentPlaysOnFromThePositionTheComputerWhenItIsItsTurn) {
  const struct {
    const char* what;
    Player from;
    std::vector<engine::CellIndex> start;
    std::vector<int> played;  // by the person, the last one perhaps leading to the pause
    Player to;
    bool replies;      // the computer's mark is pending after the change
    bool startsPause;  // the pace timer starts for it, rather than running on
  } cases[] = {
      {"two people, X to move: the computer takes X", 0, {14}, {}, 2, true, true},
      {"two people, O to move: the computer takes X and waits", 0, {14, 1}, {}, 2, false, false},
      {"two people, X to move: the computer takes O and waits", 0, {14}, {}, 1, false, false},
      {"against X on the person's turn: the computer changes to O, to move",
       2,
       {14, 1},
       {},
       1,
       true,
       true},
      {"in the computer's pause: two people, the reply called off", 2, {}, {14}, 0, false, false},
      {"in the computer's pause: the computer changes to the side not to move",
       2,
       {},
       {14},
       1,
       false,
       false},
      {"in the computer's pause: the same opponent again goes on pausing",
       2,
       {},
       {14},
       2,
       true,
       false},
  };
  for (const auto& c : cases) {
    Start(c.from, c.start);
    for (const int cell : c.played)
      Play({cell});
    const std::vector<int> marks = Marks();
    const int timerStarts = replyTimerStarts;
    ChangeOpponent(c.to, opponent::StrongestLevel);
    EXPECT_EQ(CurrentSetup().computer, c.to) << c.what;
    EXPECT_EQ(Marks(), marks) << c.what;
    EXPECT_EQ(CurrentGameState(), c.replies ? AwaitingReply : AwaitingMove) << c.what;
    EXPECT_EQ(replyTimerStarts - timerStarts, c.startsPause ? 1 : 0)
        << c.what << ": the pause starts when the computer's turn comes";
    if (c.replies) {
      EXPECT_EQ(status.find(std::string(1, engine::PlayerMark[c.to]) + " (computer) denkt na"), 0u)
          << c.what << ": " << status;
    } else {
      EXPECT_EQ(status.find("denkt na"), std::string::npos) << c.what << ": " << status;
    }
    const int count = engine::MoveCount;
    ReplyDue();
    EXPECT_EQ(engine::MoveCount, count + (c.replies ? 1 : 0)) << c.what;
    EXPECT_EQ(CurrentGameState(), AwaitingMove) << c.what;
    EXPECT_NE(engine::PlayerToMove(), c.to) << c.what << ": the person's turn";
  }
}

// Take-back goes back to the person's previous turn as the new opponent has it, into the marks
// played before the change too, and the frame marks the computer's last mark only while it is
// the computer's.
TEST_F(KeptGameTest, TakeBackAndTheFrameFollowTheNewOpponent) {
  Start(0, {14, 1, 3});  // X to move
  ChangeOpponent(2, opponent::StrongestLevel);
  ReplyDue();
  ASSERT_EQ(engine::MoveCount, 4);
  EXPECT_EQ(FramedCell(), engine::PlyStack[4].cell);
  ExecuteCommand(TakeBack);
  EXPECT_EQ(engine::MoveCount, 2) << "the computer's reply with the person's mark before it";
  ExecuteCommand(TakeBack);
  EXPECT_EQ(engine::MoveCount, 0) << "X's mark from before the change counts as the computer's";

  Start(2);
  Play({14});
  ReplyDue();
  const engine::CellIndex reply = engine::PlyStack[2].cell;
  ASSERT_EQ(FramedCell(), reply);
  ChangeOpponent(0, opponent::StrongestLevel);
  EXPECT_EQ(FramedCell(), 0) << "no computer plays";
  ExecuteCommand(TakeBack);
  EXPECT_EQ(engine::MoveCount, 1) << "two people: one mark";

  Start(2);
  Play({14});
  ReplyDue();
  ChangeOpponent(1, opponent::StrongestLevel);  // the framed X is the person's now
  EXPECT_EQ(FramedCell(), 0);
  ReplyDue();
  EXPECT_EQ(FramedCell(), engine::PlyStack[3].cell) << "the computer's own mark as O";
}

// The choice that cannot keep anything: after a finished game, or on the empty board, the mode is
// a new game in it, the computer opening after its pause when it plays O.
TEST_F(KeptGameTest, AFinishedGameOrTheEmptyBoardStartsANewGameForTheNewOpponent) {
  const auto finished = [this] {
    Start(0);
    Play({1, 10, 2, 11, 3});
  };
  const auto startedFinished = [this] { Start(0, {1, 10, 2, 11, 3}); };
  const auto empty = [this] { Start(0); };
  const auto emptyInThePause = [this] {
    Start(2);
    ChangeOpponent(1, opponent::StrongestLevel);  // the computer opening, pausing for it
  };
  const struct {
    const char* what;
    std::function<void()> reach;
    Player to;
  } cases[] = {
      {"a finished game, the computer as O", finished, 1},
      {"a finished game, the computer as X", finished, 2},
      {"a finished game, two people again", finished, 0},
      {"a game that started finished", startedFinished, 2},
      {"the empty board, the computer as O", empty, 1},
      {"the empty board in the computer's pause for its opening", emptyInThePause, 2},
  };
  for (const auto& c : cases) {
    c.reach();
    ChangeOpponent(c.to, opponent::StrongestLevel);
    EXPECT_EQ(engine::MoveCount, 0) << c.what;
    EXPECT_FALSE(IsWinningLineShown()) << c.what;
    EXPECT_FALSE(StartLineStands()) << c.what;
    EXPECT_EQ(CurrentGameState(), c.to == 1 ? AwaitingReply : AwaitingMove) << c.what;
    ReplyDue();
    EXPECT_EQ(engine::MoveCount, c.to == 1 ? 1 : 0) << c.what;
  }
}

// Switched on, the coach grades from the person's next mark; switched off, its grade and lesson
// leave the board and the status line at once. The end counts exactly the marks it graded: not a
// graded mark taken back and placed again while it was off.
TEST_F(KeptGameTest, TheCoachSwitchedInTheGameGradesFromTheNextMarkAndTheEndCountsThoseMarks) {
  int count[3][3] = {};
  const auto graded = [&count, this](int cell) {
    ++count[engine::PlayerToMove()][VerdictOf(cell)];
    Play({cell});
    EXPECT_EQ(ShownGrade().cell, cell);
  };
  Play({1});  // O's opening, which loses, ungraded
  EXPECT_EQ(ShownGrade().cell, 0);
  SetCoach(true);
  EXPECT_EQ(status, "X  aan zet" + coachOn + signMeanings);
  EXPECT_EQ(SignedCells(), 0u) << "the mark before it stays ungraded";
  graded(14);
  Play({3});  // a slower loss, with six better cells
  ASSERT_NE(LessonCells(), 0u);
  ASSERT_NE(status, "X  aan zet");
  SetCoach(false);
  EXPECT_EQ(ShownGrade().cell, 0);
  EXPECT_EQ(SignedCells() | LessonCells() | RefutationCells(), 0u) << "nothing of the grade stays";
  EXPECT_EQ(status, "X  aan zet") << "nor its lesson";
  ExecuteCommand(TakeBack);
  Play({3, 27});  // again, and X leaves 1-2-3 open: both ungraded
  EXPECT_EQ(ShownGrade().cell, 0);
  SetCoach(true);
  EXPECT_EQ(status, "O  aan zet" + coachOn) << "the signs were explained before";
  graded(2);
  ASSERT_EQ(CurrentGameState(), GameOver);
  EXPECT_EQ(status, "O wint. " + Summary(count));
}

// A puzzle grades its person's marks whatever the coach says; left for a game with the coach
// off, the coach that comes on later counts only the marks it graded itself.
TEST_F(KeptGameTest, TheEndCountsNoneOfAPuzzlesMarksGradedWithTheCoachOff) {
  StartPuzzle();
  Play({engine::LowestCell(engine::ValueMoves().bestCells)});
  ASSERT_NE(ShownGrade().cell, 0) << "the puzzle graded it";
  ReplyDue();
  ChangeOpponent(0, opponent::DefaultLevel);
  SetCoach(true);
  int count[3][3] = {};
  while (CurrentGameState() == AwaitingMove) {
    const int cell = engine::LowestCell(engine::ValueMoves().bestCells);
    ++count[engine::PlayerToMove()][VerdictOf(cell)];
    Play({cell});
  }
  ASSERT_EQ(CurrentGameState(), GameOver);
  EXPECT_TRUE(status.ends_with(Summary(count))) << status;
}

// The pause goes on with the coach switched during it, the computer's mark ungraded and the
// person's next one graded; a finished game stays as it ended, and the marks after a take-back
// are the ones counted; a puzzle's wrong mark keeps its sign, as a puzzle grades all the same.
TEST_F(KeptGameTest, TheCoachSwitchKeepsThePauseTheFinishedGameAndAPuzzlesGrade) {
  Start(2);
  Play({14});
  const int timerStarts = replyTimerStarts;
  SetCoach(true);
  EXPECT_EQ(CurrentGameState(), AwaitingReply);
  EXPECT_EQ(replyTimerStarts, timerStarts) << "the same pause";
  EXPECT_EQ(status.find("X (computer) denkt na" + coachOn), 0u) << status;
  ReplyDue();
  EXPECT_EQ(ShownGrade().cell, 0) << "the computer's mark is no one's to grade";
  const engine::CellIndex free = engine::Board[1] == engine::Empty ? 1 : 2;
  Play({free});
  EXPECT_EQ(ShownGrade().cell, free);

  Start(0);
  Play({1, 10, 2, 11, 4, 12});  // X completes 10-11-12
  const std::string end = status;
  SetCoach(true);
  EXPECT_EQ(CurrentGameState(), GameOver);
  EXPECT_TRUE(IsWinningLineShown());
  EXPECT_EQ(status, end);
  ExecuteCommand(TakeBack);
  EXPECT_EQ(status, "X  aan zet" + coachOn + signMeanings);
  Play({12});
  EXPECT_EQ(status, "X wint.   O: ! 0, ?! 0, ? 0  X: ! 1, ?! 0, ? 0")
      << "only the mark placed with the coach on";

  StartPuzzle();
  const engine::CellIndex wrong = WrongPuzzleCell();
  Play({wrong});
  ASSERT_EQ(CurrentGameState(), AwaitingTakeBack);
  const std::string missed = status;
  for (const bool on : {true, false}) {
    SetCoach(on);
    EXPECT_EQ(CurrentGameState(), AwaitingTakeBack) << on;
    EXPECT_EQ(ShownGrade().cell, wrong) << on;
    EXPECT_EQ(SignedCells(), engine::CellBit(wrong)) << on;
    EXPECT_EQ(status, missed) << on;
  }
}

// A level chosen while the computer pauses is the level of the mark it pauses for: level 4 opens
// on the centre, where level 1, with this seed, would not.
TEST_F(KeptGameTest, ALevelChosenInThePauseIsTheLevelOfTheComingMark) {
  constexpr std::uint32_t seed = 3;
  opponent::RandomSource weak(seed);
  ASSERT_NE(opponent::ChooseMove(opponent::WeakestLevel, weak), 14);
  Start(0, {}, false, opponent::WeakestLevel, seed);
  ChangeOpponent(1, opponent::WeakestLevel);
  ASSERT_EQ(CurrentGameState(), AwaitingReply);
  SetComputerLevel(opponent::StrongestLevel);
  EXPECT_EQ(CurrentGameState(), AwaitingReply);
  ReplyDue();
  EXPECT_EQ(engine::Board[14], 1);
}

// A mode chosen in a puzzle takes its position as the game's: the new opponent plays on from it,
// from a wrong mark too, which is then answered, and take-back may go behind it as behind any
// start position. A solved puzzle is a finished game.
TEST_F(KeptGameTest, LeavingAPuzzleKeepsItsPositionForTheNewOpponent) {
  StartPuzzle();
  const Player person = engine::PlayerToMove();
  const std::vector<int> start = Marks();
  const int startCount = engine::MoveCount;
  ChangeOpponent(0, opponent::DefaultLevel);
  EXPECT_FALSE(CurrentSetup().puzzles.has_value());
  EXPECT_EQ(Marks(), start);
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  EXPECT_EQ(status, std::string(1, engine::PlayerMark[person]) + "  aan zet") << "no puzzle's goal";

  StartPuzzle();
  const Player computer = CurrentSetup().computer;
  Play({WrongPuzzleCell()});
  ASSERT_EQ(CurrentGameState(), AwaitingTakeBack);
  ChangeOpponent(computer, 2);
  EXPECT_FALSE(CurrentSetup().puzzles.has_value());
  EXPECT_EQ(CurrentSetup().level, 2);
  EXPECT_EQ(engine::MoveCount, startCount + 1) << "the wrong mark stands";
  EXPECT_EQ(SignedCells(), 0u) << "without the coach nothing grades it any more";
  EXPECT_EQ(CurrentGameState(), AwaitingReply) << "the computer answers it";
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, startCount + 2);
  ExecuteCommand(TakeBack);
  ExecuteCommand(TakeBack);
  EXPECT_LT(engine::MoveCount, startCount);

  StartPuzzle();
  SolvePuzzle();
  ASSERT_EQ(CurrentGameState(), GameOver);
  ChangeOpponent(0, opponent::DefaultLevel);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
}

}  // namespace
}  // namespace game
