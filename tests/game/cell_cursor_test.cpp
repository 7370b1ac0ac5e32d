// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cell cursor on the controller alone: no window, no Qt application. Its sink and
// the status line go to recorders; the board view draws on a canvas without pixels.

#include "game/cell_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "platform/canvas.h"

namespace game {
namespace {

using cursor_state::CursorCell;
using cursor_state::CursorShown;

struct Told {
  engine::CellIndex cell;
  bool shown;
  bool operator==(const Told&) const = default;
};

class CellCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModules();
    AttachBoardCanvas(&canvas);
    AttachControllerSinks(
        {[this](const std::string& text, platform::TColor) { statuses.push_back(text); }, nullptr,
         [this] { ++replyTimerStarts; }, nullptr});
    AttachCursorSink([this](engine::CellIndex cell, bool shown) { told.push_back({cell, shown}); });
    GameState = AwaitingMove;
    HoverCell = 0;
  }
  void TearDown() override { ResetModules(); }

  // The cursor shown on the cell, as keys would bring it there.
  void ShowOn(engine::CellIndex cell) {
    ShowCursor();
    CursorCell = cell;
    FrameCursor(cell);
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

  platform::TCanvas canvas{0, 0};
  std::vector<std::string> statuses;
  std::vector<Told> told;
  int replyTimerStarts = 0;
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
    EXPECT_EQ(CursorCell, c.to) << "from " << int(c.from) << " step " << int(c.step);
    EXPECT_EQ(view_state::CursorFrame, c.to);
    // The sink hears of a move, and of nothing at an edge.
    const std::vector<Told> expected =
        c.to == c.from ? std::vector<Told>{} : std::vector<Told>{{c.to, true}};
    EXPECT_EQ(told, expected) << "from " << int(c.from) << " step " << int(c.step);
  }
}

TEST_F(CellCursorTest, TheFirstKeyOnlyShowsTheCursorWhereItStandsAndTheMouseHidesItInPlace) {
  EXPECT_FALSE(CursorShown);
  MoveCursor(StepRight);
  EXPECT_EQ(told, (std::vector<Told>{{14, true}}));
  MoveCursor(StepRight);
  MoveCursor(StepUp);
  HideCursor();
  EXPECT_EQ(view_state::CursorFrame, 0);
  UseCursor();  // appears again on 12, and places nothing
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(view_state::CursorFrame, 12);
  EXPECT_EQ(told, (std::vector<Told>{{14, true}, {15, true}, {12, true}, {12, false}, {12, true}}));
  ShowCursor();
  HideCursor();
  HideCursor();
  EXPECT_EQ(told.size(), 6u) << "showing the shown or hiding the hidden tells nothing";
}

TEST_F(CellCursorTest, EnterPlacesAsAPressDoesAndAnOccupiedCellTakesNothing) {
  const engine::CellIndex game[] = {14, 1, 3, 25, 5, 2, 7};  // O wins on 3-5-7
  for (const engine::CellIndex cell : game)
    Press(cell);
  const std::vector<int> byMouse = BoardNow();
  const std::vector<std::string> mouseStatuses = std::exchange(statuses, {});
  const TGameState mouseState = GameState;
  const bool mouseLine = view_state::WinningLineShown;
  engine::ResetBoard();
  GameState = AwaitingMove;
  view_state::WinningLineShown = false;
  for (const engine::CellIndex cell : game) {
    Enter(cell);
    EXPECT_EQ(HoverCell, NoHoverAfterMove) << "as after a press";
  }
  EXPECT_EQ(BoardNow(), byMouse);
  EXPECT_EQ(statuses, mouseStatuses);
  EXPECT_EQ(GameState, mouseState);
  EXPECT_EQ(mouseState, GameOver);
  EXPECT_EQ(view_state::WinningLineShown, mouseLine);

  ExecuteCommand(TakeBack);
  const std::size_t writes = statuses.size();
  Enter(14);
  EXPECT_EQ(engine::MoveCount, 6) << "an occupied cell";
  EXPECT_EQ(statuses.size(), writes);
}

TEST_F(CellCursorTest, EveryStateThatRefusesAPressRefusesTheKeysToo) {
  for (const TGameState state : {Resetting, Analysing, GameOver, AwaitingReply}) {
    engine::ResetBoard();
    GameState = AwaitingMove;
    Press(1);
    ShowOn(5);
    GameState = state;
    told.clear();
    const std::size_t writes = statuses.size();
    UseCursor();
    EXPECT_EQ(engine::MoveCount, 1) << "state " << int(state);
    EXPECT_EQ(statuses.size(), writes) << "state " << int(state);
    if (state == GameOver) continue;  // the cursor still moves over a finished game
    MoveCursor(StepRight);
    EXPECT_EQ(CursorCell, 5) << "state " << int(state);
    EXPECT_TRUE(told.empty()) << "state " << int(state);
  }
  GameState = GameOver;
  MoveCursor(StepRight);
  EXPECT_EQ(CursorCell, 6);
}

TEST_F(CellCursorTest, AgainstTheComputerTheKeysWaitForItsMark) {
  SetUpGame({{}, 2, opponent::StrongestLevel, opponent::RandomSource(1)});
  StartGame();
  Enter(14);
  EXPECT_EQ(GameState, AwaitingReply);
  EXPECT_EQ(replyTimerStarts, 1);
  MoveCursor(StepRight);
  UseCursor();
  EXPECT_EQ(CursorCell, 14);
  EXPECT_EQ(engine::MoveCount, 1) << "no key counts during the computer's pause";
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 2);
  const engine::CellIndex free = engine::Board[13] == engine::Empty ? 13 : 15;
  Enter(free);
  EXPECT_EQ(engine::MoveCount, 3) << "the person's turn again";
}

}  // namespace
}  // namespace game
