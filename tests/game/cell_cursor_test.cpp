// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cell cursor on the controller alone: no window, no Qt application. Its sink and
// the status line go to recorders; the board view draws on a canvas without pixels.

#include "game/cell_cursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawn_cells.h"
#include "engine/board.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "game/game_setup.h"
#include "opponent/puzzles.h"
#include "platform/canvas.h"

namespace game {
namespace {

struct Told {
  engine::CellIndex cell;
  bool shown;
  bool operator==(const Told&) const = default;
};

class CellCursorTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { ResetModules(); }

  // The modules as the program starts with them, wired to this fixture's canvas and recorders,
  // and the game set up started as the window starts it.
  void Start(GameSetup setup = {}) {
    ResetModules();
    AttachBoardCanvas(&canvas);
    AttachCursorSink([this](engine::CellIndex cell, bool shown) { told.push_back({cell, shown}); });
    SetUpGame(std::move(setup));
    StartController(Sinks());
  }
  ControllerSinks Sinks() {
    return {[this](const std::string& text, platform::TColor) {
              statuses.push_back(text);
              if (onStatus) std::exchange(onStatus, nullptr)();
            },
            [this](platform::TCursor) {
              if (onCursor) std::exchange(onCursor, nullptr)();
            },
            [this] { ++replyTimerStarts; }, nullptr};
  }

  // The cursor shown on the cell, brought there by steps as the keys bring it.
  void ShowOn(engine::CellIndex cell) {
    ShowCursor();
    const CellPosition to = CellCoordinates(cell);
    for (int steps = 0; CursorCell() != cell && steps < 6; ++steps) {
      const CellPosition at = CellCoordinates(CursorCell());
      MoveCursor(at.x < to.x   ? StepRight
                 : at.x > to.x ? StepLeft
                 : at.y < to.y ? StepDown
                 : at.y > to.y ? StepUp
                 : at.z < to.z ? StepToSmallerLayer
                               : StepToLargerLayer);
    }
    ASSERT_EQ(CursorCell(), cell) << "the steps do not reach it";
  }
  // A user's move with the mouse: the mouse enters the cell, then presses.
  void Press(engine::CellIndex cell) {
    TrackHover(cell);
    ExecuteCommand(PlaceMark);
  }
  // A user's move with the keyboard, the cursor already on the cell.
  void Enter(engine::CellIndex cell) {
    ShowOn(cell);
    UseCursor();
  }
  std::vector<int> BoardNow() const {
    return {std::begin(engine::Board) + 1, std::end(engine::Board)};
  }
  // The cells the view has drawn the cursor's frame on.
  static engine::CellMask FramedByTheCursor() {
    return DrawnCells([](const CellLook& look) { return look.cursor; });
  }

  platform::TCanvas canvas{0, 0};
  std::vector<std::string> statuses;
  std::vector<Told> told;
  int replyTimerStarts = 0;
  // Run once from inside the sinks, where the controller next writes the status line or sets the
  // board's mouse cursor, in the middle of an operation.
  std::function<void()> onStatus, onCursor;
};

TEST_F(CellCursorTest, StepsWithinALayerAndBetweenLayersAndStopsAtTheEdges) {
  const struct {
    engine::CellIndex from;
    CursorStep step;
    engine::CellIndex to;
  } cases[] = {
      {14, StepLeft, 13},
      {14, StepRight, 15},
      {14, StepUp, 11},
      {14, StepDown, 17},
      {5, StepToSmallerLayer, 14},
      {14, StepToSmallerLayer, 23},
      {23, StepToLargerLayer, 14},
      {1, StepToCentre, 14},
      {27, StepToCentre, 14},
      {1, StepLeft, 1},
      {1, StepUp, 1},
      {1, StepToLargerLayer, 1},
      {9, StepRight, 9},
      {9, StepDown, 9},
      {27, StepToSmallerLayer, 27},
      {21, StepRight, 21},
      {19, StepToLargerLayer, 10},
      {3, StepLeft, 2},
  };
  for (const auto& c : cases) {
    ShowOn(c.from);
    told.clear();
    MoveCursor(c.step);
    EXPECT_EQ(CursorCell(), c.to) << "from " << int(c.from) << " step " << int(c.step);
    EXPECT_EQ(FramedByTheCursor(), engine::CellBit(c.to))
        << "from " << int(c.from) << " step " << int(c.step);
    // The sink hears of a move, and of nothing at an edge.
    const std::vector<Told> expected =
        c.to == c.from ? std::vector<Told>{} : std::vector<Told>{{c.to, true}};
    EXPECT_EQ(told, expected) << "from " << int(c.from) << " step " << int(c.step);
  }
}

TEST_F(CellCursorTest, TheFirstKeyOnlyShowsTheCursorWhereItStandsAndTheMouseHidesItInPlace) {
  EXPECT_FALSE(CursorShown());
  MoveCursor(StepRight);
  EXPECT_EQ(told, (std::vector<Told>{{14, true}}));
  MoveCursor(StepRight);
  MoveCursor(StepUp);
  HideCursor();
  EXPECT_FALSE(CursorShown());
  EXPECT_EQ(FramedByTheCursor(), 0u);
  UseCursor();  // appears again on 12, and places nothing
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_TRUE(CursorShown());
  EXPECT_EQ(FramedByTheCursor(), engine::CellBit(12));
  EXPECT_EQ(told, (std::vector<Told>{{14, true}, {15, true}, {12, true}, {12, false}, {12, true}}));
  ShowCursor();
  HideCursor();
  HideCursor();
  EXPECT_EQ(told.size(), 6u) << "showing the shown or hiding the hidden tells nothing";
}

TEST_F(CellCursorTest, EnterPlacesAsAPressDoesAndAnOccupiedCellTakesNothing) {
  const engine::CellIndex game[] = {14, 1, 3, 25, 5, 2, 7};  // O wins on 3-5-7
  statuses.clear();
  for (const engine::CellIndex cell : game)
    Press(cell);
  const std::vector<int> byMouse = BoardNow();
  const std::vector<std::string> mouseStatuses = std::exchange(statuses, {});
  const TGameState mouseState = CurrentGameState();
  const bool mouseLine = IsWinningLineShown();
  ExecuteCommand(NewGame);
  ASSERT_EQ(engine::MoveCount, 0);
  ASSERT_FALSE(IsWinningLineShown());
  statuses.clear();
  for (const engine::CellIndex cell : game) {
    TrackHover(0);  // the mouse rests between the cells
    Enter(cell);
    EXPECT_EQ(CurrentHoverCell(), NoHoverAfterMove) << "as after a press";
  }
  EXPECT_EQ(BoardNow(), byMouse);
  EXPECT_EQ(statuses, mouseStatuses);
  EXPECT_EQ(CurrentGameState(), mouseState);
  EXPECT_EQ(mouseState, GameOver);
  EXPECT_EQ(IsWinningLineShown(), mouseLine);

  ExecuteCommand(TakeBack);
  const std::size_t writes = statuses.size();
  Enter(14);
  EXPECT_EQ(engine::MoveCount, 6) << "an occupied cell";
  EXPECT_EQ(statuses.size(), writes);
}

// Each state that refuses a press, as a game reaches it with the cursor shown on a free cell: Enter
// there places nothing and writes nothing, and the cursor moves only over a game that waits for
// take-back or a new game. Resetting is met where the start sets the board's mouse cursor and the
// analysis where it writes its waiting text, so the keys come inside them.
TEST_F(CellCursorTest, EveryStateThatRefusesAPressRefusesTheKeysToo) {
  using Inside = std::function<void()>;
  // Two people's game with O's mark on 1 and the cursor on 5.
  const auto twoPlaying = [this] {
    Start();
    Press(1);
    ShowOn(5);
  };
  const struct {
    TGameState state;
    std::function<void(const Inside&)> reach;
    bool cursorMoves;
  } table[] = {
      {Resetting,
       [&](const Inside& inside) {
         twoPlaying();
         onCursor = inside;
         StartController(Sinks());
       },
       false},
      {Analysing,
       [&](const Inside& inside) {
         twoPlaying();
         onStatus = inside;
         ExecuteCommand(Analyse);
       },
       false},
      {GameOver,
       [this](const Inside& inside) {
         Start();
         for (const engine::CellIndex cell : {1, 10, 2, 11, 3})
           Press(cell);
         ShowOn(5);
         inside();
       },
       true},
      {AwaitingReply,
       [this](const Inside& inside) {
         Start({{}, 2, opponent::StrongestLevel, opponent::RandomSource(1)});
         ShowOn(5);
         Press(1);
         inside();
       },
       false},
      // A puzzle's mark other than its solution, the one fastest win, stands for take-back.
      {AwaitingTakeBack,
       [this](const Inside& inside) {
         Start({{},
                0,
                opponent::DefaultLevel,
                opponent::RandomSource(1),
                false,
                opponent::MakePuzzleSeries(7)});
         const std::optional<opponent::Puzzle> puzzle = opponent::PuzzleOfPosition();
         ASSERT_TRUE(puzzle.has_value());
         engine::CellIndex wrong = 1;
         while (engine::Board[wrong] != engine::Empty || wrong == puzzle->solution)
           ++wrong;
         Press(wrong);
         engine::CellIndex free = 1;  // with a cell to its right
         while (engine::Board[free] != engine::Empty || CellCoordinates(free).x == 2)
           ++free;
         ShowOn(free);
         inside();
       },
       true},
  };
  for (const auto& row : table) {
    bool reached = false;
    row.reach([&] {
      reached = true;
      ASSERT_EQ(CurrentGameState(), row.state);
      const engine::CellIndex cell = CursorCell();
      ASSERT_TRUE(CursorShown()) << "state " << int(row.state);
      ASSERT_EQ(engine::Board[cell], engine::Empty) << "state " << int(row.state);
      const int marks = engine::MoveCount;
      const std::size_t writes = statuses.size();
      told.clear();
      UseCursor();
      EXPECT_EQ(engine::MoveCount, marks) << "state " << int(row.state);
      EXPECT_EQ(statuses.size(), writes) << "state " << int(row.state);
      MoveCursor(StepRight);
      const engine::CellIndex to = row.cursorMoves ? cell + 1 : cell;
      EXPECT_EQ(CursorCell(), to) << "state " << int(row.state);
      const std::vector<Told> expected =
          row.cursorMoves ? std::vector<Told>{{to, true}} : std::vector<Told>{};
      EXPECT_EQ(told, expected) << "state " << int(row.state);
    });
    EXPECT_TRUE(reached) << "state " << int(row.state) << " never reached";
    onStatus = onCursor = nullptr;
  }
}

TEST_F(CellCursorTest, AgainstTheComputerTheKeysWaitForItsMark) {
  Start({{}, 2, opponent::StrongestLevel, opponent::RandomSource(1)});
  Enter(14);
  EXPECT_EQ(CurrentGameState(), AwaitingReply);
  EXPECT_EQ(replyTimerStarts, 1);
  MoveCursor(StepRight);
  UseCursor();
  EXPECT_EQ(CursorCell(), 14);
  EXPECT_EQ(engine::MoveCount, 1) << "no key counts during the computer's pause";
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 2);
  const engine::CellIndex free = engine::Board[13] == engine::Empty ? 13 : 15;
  Enter(free);
  EXPECT_EQ(engine::MoveCount, 3) << "the person's turn again";
}

}  // namespace
}  // namespace game
