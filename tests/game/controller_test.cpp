// The controller on its own: no window and no Qt application. The status line and the board
// cursor go to recorders; the board view draws on a canvas without pixels, so what the board
// shows is left to the view's and the window's tests, and only the view's state is read here.

#include "game/controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board.h"
#include "game/board_view.h"
#include "platform/canvas.h"

namespace game {
namespace {

using platform::clBlack;
using platform::clBlue;
using platform::clRed;
using platform::crArrow;
using platform::crHandPoint;
using platform::TColor;
using platform::TCursor;

struct Status {
  std::string text;
  TColor colour;
  bool operator==(const Status&) const = default;
};

// Everything a command could change, to tell a command carried out from one ignored.
struct Trace {
  TGameState state;
  int moveCount;
  std::vector<int> board;
  engine::CellIndex hover;
  bool lineShown, annotationsShown;
  std::size_t statusWrites, cursorWrites;
  bool operator==(const Trace&) const = default;
};

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::BuildLineTable();
    engine::ResetBoard();
    view_state::WinningLine = {};
    view_state::WinningLineShown = view_state::AnnotationsShown = false;
    view_state::BoardWithdrawn = false;
    AttachBoardCanvas(&canvas);
    AttachControllerSinks({[this](const std::string& text, TColor colour) {
                             statuses.push_back({text, colour});
                           },
                           [this](TCursor cursor) { cursors.push_back(cursor); }});
    GameState = AwaitingMove;
    HoverCell = 0;
  }
  void TearDown() override {
    AttachControllerSinks({});
    AttachBoardCanvas(nullptr);
  }

  // A user's move: the mouse enters the cell, then presses.
  void Play(std::initializer_list<int> cells) {
    for (int cell : cells) {
      TrackHover(static_cast<engine::CellIndex>(cell));
      ExecuteCommand(PlaceMark);
    }
  }
  Status LastStatus() const { return statuses.empty() ? Status{} : statuses.back(); }
  Trace Now() const {
    return {GameState,
            engine::MoveCount,
            {std::begin(engine::Board) + 1, std::begin(engine::Board) + 1 + engine::CellTotal},
            HoverCell,
            view_state::WinningLineShown,
            view_state::AnnotationsShown,
            statuses.size(),
            cursors.size()};
  }

  platform::TCanvas canvas{0, 0};
  std::vector<Status> statuses;
  std::vector<TCursor> cursors;
};

// Player 1 on 1, 2; player 2 on 10, 11; the mouse over the free cell 5; analysis texts shown.
// Every command changes something here, so an unchanged trace means the command was ignored.
TEST_F(ControllerTest, EachStateAcceptsOnlyItsCommands) {
  const struct {
    TGameState state;
    bool placeMark, analyse, newGame, takeBack;
  } table[] = {
      {Resetting, false, false, false, false},
      {Analysing, false, false, false, false},
      {AwaitingMove, true, true, true, true},
      {GameOver, false, false, true, true},
  };
  for (const auto& row : table) {
    const struct {
      std::uint8_t command;
      bool accepted;
    } commands[] = {{PlaceMark, row.placeMark},
                    {1, false},
                    {Analyse, row.analyse},
                    {NewGame, row.newGame},
                    {TakeBack, row.takeBack},
                    {5, false},
                    {255, false}};
    for (const auto& c : commands) {
      engine::ResetBoard();
      GameState = AwaitingMove;
      Play({1, 10, 2, 11});
      TrackHover(5);
      view_state::AnnotationsShown = true;
      GameState = row.state;
      const Trace before = Now();
      ExecuteCommand(c.command);
      EXPECT_EQ(Now() != before, c.accepted)
          << "state " << int(row.state) << ", command " << int(c.command);
    }
  }
}

TEST_F(ControllerTest, StatusLineNamesThePlayerToMoveInTheirColourAndTheWinnerInBlack) {
  ShowTurnMessage();
  EXPECT_EQ(LastStatus(), (Status{"O  aan zet", clRed}));
  Play({1});
  EXPECT_EQ(LastStatus(), (Status{"X  aan zet", clBlue}));
  Play({10, 2, 11});
  EXPECT_EQ(LastStatus(), (Status{"O  aan zet", clRed}));
  Play({3});
  EXPECT_EQ(LastStatus(), (Status{"O wint. ", clBlack}));
  EXPECT_EQ(GameState, GameOver);
  EXPECT_TRUE(view_state::WinningLineShown);
  EXPECT_EQ(view_state::WinningLine.first, 1);
  EXPECT_EQ(view_state::WinningLine.last, 3);

  ExecuteCommand(TakeBack);
  EXPECT_EQ(LastStatus(), (Status{"O  aan zet", clRed})) << "the winner is to move again";
  EXPECT_EQ(GameState, AwaitingMove);
  EXPECT_FALSE(view_state::WinningLineShown);
  EXPECT_EQ(engine::Board[3], engine::Empty);

  Play({4, 12});
  EXPECT_EQ(LastStatus(), (Status{"X wint. ", clBlack}));
  ExecuteCommand(NewGame);
  EXPECT_EQ(LastStatus(), (Status{"O  aan zet", clRed}));
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(GameState, AwaitingMove);
}

// No game reaches the full cube; the 26th mark always completes a line of player 2.
TEST_F(ControllerTest, TheTwentySixthMarkWinsForPlayerTwo) {
  const std::initializer_list<int> ones = {2, 4, 5, 7, 9, 10, 12, 15, 16, 20, 22, 26, 27};
  const std::initializer_list<int> twos = {1, 3, 6, 8, 13, 14, 17, 18, 19, 21, 23, 24};
  for (auto one = ones.begin(), two = twos.begin(); one != ones.end(); ++one) {
    Play({*one});
    if (two != twos.end()) Play({*two++});
  }
  ASSERT_EQ(engine::MoveCount, 25);
  EXPECT_EQ(GameState, AwaitingMove);
  Play({11});
  EXPECT_EQ(LastStatus(), (Status{"X wint. ", clBlack}));
  EXPECT_EQ(GameState, GameOver);
  EXPECT_EQ(view_state::WinningLine.first, 1);
  EXPECT_EQ(view_state::WinningLine.middle, 11);
  EXPECT_EQ(view_state::WinningLine.last, 21);
}

TEST_F(ControllerTest, AnalysisShowsItsWaitingTextThenTheSameTurnAgain) {
  Play({14, 1, 2, 26, 27});
  statuses.clear();
  ExecuteCommand(Analyse);
  EXPECT_EQ(statuses, (std::vector<Status>{{"analyse, even geduld a.u.b...", clBlack},
                                           {"X  aan zet", clBlue}}));
  EXPECT_EQ(GameState, AwaitingMove);
  EXPECT_EQ(engine::MoveCount, 5);
  EXPECT_TRUE(view_state::AnnotationsShown);

  // The texts go with the next move or take-back, and a take-back on the empty board only
  // clears them.
  ExecuteCommand(TakeBack);
  EXPECT_FALSE(view_state::AnnotationsShown);
  ExecuteCommand(NewGame);
  ExecuteCommand(Analyse);
  ASSERT_TRUE(view_state::AnnotationsShown);
  statuses.clear();
  ExecuteCommand(TakeBack);
  EXPECT_FALSE(view_state::AnnotationsShown);
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(GameState, AwaitingMove);
}

TEST_F(ControllerTest, PlaceMarkTakesOnlyAnEmptyCellUnderTheMouse) {
  Play({14});
  cursors.clear();
  const struct {
    const char* what;
    engine::CellIndex hover;
  } refused[] = {{"no cell", 0}, {"right after a move", NoHoverAfterMove}, {"occupied", 14}};
  for (const auto& r : refused) {
    HoverCell = r.hover;
    view_state::AnnotationsShown = true;
    const Trace before = Now();
    ExecuteCommand(PlaceMark);
    EXPECT_EQ(Now(), before) << r.what << ": not even the analysis texts go";
  }
  view_state::AnnotationsShown = false;

  HoverCell = 5;
  ExecuteCommand(PlaceMark);
  EXPECT_EQ(engine::Board[5], 2);
  EXPECT_EQ(engine::PlyStack[2].cell, 5);
  EXPECT_EQ(HoverCell, NoHoverAfterMove);
  EXPECT_EQ(cursors, std::vector<TCursor>{crArrow});
  ExecuteCommand(PlaceMark);
  EXPECT_EQ(engine::MoveCount, 2) << "a second press without a mouse move places nothing";
}

TEST_F(ControllerTest, HoverSetsTheCursorOnlyWhenTheMouseEntersAnotherCell) {
  Play({14});
  cursors.clear();
  TrackHover(5);
  TrackHover(5);
  TrackHover(14);
  TrackHover(0);
  TrackHover(0);
  EXPECT_EQ(cursors, (std::vector<TCursor>{crHandPoint, crArrow, crArrow}));
  EXPECT_EQ(HoverCell, 0);

  // After a move even the cell just played counts as entered.
  Play({5});
  cursors.clear();
  TrackHover(5);
  EXPECT_EQ(cursors, std::vector<TCursor>{crArrow});
  EXPECT_EQ(HoverCell, 5);

  // A take-back leaves the cursor as it was; the vacated cell takes a mark again.
  ExecuteCommand(TakeBack);
  EXPECT_EQ(HoverCell, 5);
  EXPECT_EQ(cursors.size(), 1u);
  ExecuteCommand(PlaceMark);
  EXPECT_EQ(engine::Board[5], 2);

  // Outside AwaitingMove the mouse changes nothing.
  for (TGameState state : {Resetting, Analysing, GameOver}) {
    GameState = state;
    HoverCell = NoHoverAfterMove;
    cursors.clear();
    TrackHover(7);
    EXPECT_TRUE(cursors.empty());
    EXPECT_EQ(HoverCell, NoHoverAfterMove);
  }
}

TEST_F(ControllerTest, CommandsOtherThanPlaceMarkLeaveHoverAndCursorAlone) {
  Play({14, 1});
  TrackHover(5);
  for (std::uint8_t command : {Analyse, TakeBack, NewGame}) {
    cursors.clear();
    ExecuteCommand(command);
    EXPECT_EQ(HoverCell, 5) << int(command);
    EXPECT_TRUE(cursors.empty()) << int(command);
  }
}

}  // namespace
}  // namespace game
