// SPDX-License-Identifier: GPL-3.0-or-later
// The controller on its own: no window and no Qt application. The status line and the board
// cursor go to recorders; the board view draws on a canvas without pixels, so what the board
// shows is left to the view's and the window's tests, and only the view's state is read here.

#include "game/controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawn_cells.h"
#include "engine/board.h"
#include "engine/move_value.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/cell_cursor.h"
#include "mouse_play.h"
#include "opponent/puzzles.h"
#include "platform/canvas.h"
#include "puzzle_cells.h"

namespace game {
namespace {

using platform::clBlack;
using platform::clBlue;
using platform::clRed;
using platform::crArrow;
using platform::crHandPoint;
using platform::TColor;
using platform::TCursor;

// One call of the status sink. The defaulted comparison covers text and colour together, so a
// right text in the wrong colour fails, and a whole vector of these can be compared at once.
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
  std::size_t statusWrites, cursorWrites, toldNews;
  bool coach;
  engine::Player computer;
  bool operator==(const Trace&) const = default;
};

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { Attach(); }
  void TearDown() override { ResetModules(); }

  // The modules as the program starts with them, wired to this fixture's canvas and recorders,
  // and the game set up started as the window starts it.
  void Attach(GameSetup setup = {}) {
    ResetModules();
    AttachBoardCanvas(&canvas);
    SetUpGame(std::move(setup));
    told.clear();
    StartController(Sinks());
  }
  // A puzzle whose person has just placed a mark that does not win fastest.
  void MissPuzzle() {
    Attach({{},
            0,
            opponent::DefaultLevel,
            opponent::RandomSource(1),
            false,
            opponent::MakePuzzleSeries(7)});
    Play({WrongPuzzleCell()});
  }
  ControllerSinks Sinks() {
    return {[this](const std::string& text, TColor colour) {
              statuses.push_back({text, colour});
              if (onStatus) std::exchange(onStatus, nullptr)();
            },
            [this](TCursor cursor) {
              cursors.push_back(cursor);
              if (onCursor) std::exchange(onCursor, nullptr)();
            },
            [this] { ++replyTimerStarts; },
            [this] {
              ++pointerReads;
              return pointerCell;
            },
            [this](const std::string& news) { told.push_back(news); }};
  }
  Status LastStatus() const { return statuses.empty() ? Status{} : statuses.back(); }
  Trace Now() const {
    return {CurrentGameState(),
            engine::MoveCount,
            {std::begin(engine::Board) + 1, std::begin(engine::Board) + 1 + engine::CellTotal},
            CurrentHoverCell(),
            IsWinningLineShown(),
            AreAnnotationsShown(),
            statuses.size(),
            cursors.size(),
            told.size(),
            CurrentSetup().coach,
            CurrentSetup().computer};
  }

  platform::TCanvas canvas{0, 0};
  std::vector<Status> statuses;
  std::vector<std::string> told;  // to a screen reader alone
  std::vector<TCursor> cursors;
  int replyTimerStarts = 0;
  // Where the pointer rests, as the window would read it for the controller.
  std::optional<engine::CellIndex> pointerCell;
  int pointerReads = 0;
  // Run once from inside the sinks, where the controller next writes the status line or the
  // board's cursor, in the middle of an operation.
  std::function<void()> onStatus, onCursor;
};

// Each state as a game reaches it, with something for every command to change: the marks of
// player 1 on 1, 2 and player 2 on 10, 11 (a person's last mark to take back against the
// computer), analysis texts shown and the keyboard's mark aimed at the free cell 6; the mouse over
// the free cell 5 where the mouse counts at all. An unchanged trace means the command was ignored.
// Resetting is met where the start tells the board's cursor and the analysis where it writes its
// waiting text, so the command runs inside them.
TEST_F(ControllerTest, EachStateAcceptsOnlyItsCommands) {
  struct Command {
    const char* name;
    std::function<void()> issue;
  };
  const Command place{"PlaceMark", [] { ExecuteCommand(PlaceMark); }};
  const Command atCursor{"PlaceMarkAtCursor", [] { PlaceMarkAt(6); }};
  const Command analyse{"Analyse", [] { ExecuteCommand(Analyse); }};
  const Command newGame{"NewGame", [] { ExecuteCommand(NewGame); }};
  const Command takeBack{"TakeBack", [] { ExecuteCommand(TakeBack); }};
  // The set-up's changes, which keep the game, obey the same states.
  const Command switchCoach{"SetCoach", [] { SetCoach(true); }};
  const Command changeOpponent{"ChangeOpponent",
                               [] { ChangeOpponent(1, opponent::StrongestLevel); }};
  // A screen reader's requests tell what they find, where the position is the game's.
  const Command repeatNews{"RepeatNews", [] { RepeatNews(); }};
  const Command tellPosition{"TellPosition", [] { TellPosition(); }};
  const Command tellStatus{"TellStatus", [] { TellStatus(); }};
  const Command unknown{"no command", [] {
                          for (int code : {1, 6, 255})
                            ExecuteCommand(GameCommand(code));
                        }};
  // How a state is reached; the one with a command inside runs it there, the others return with
  // the state reached.
  const auto twoPlaying = [this](const std::function<void()>& inside) {
    GameSetup twoPeople;
    twoPeople.startMoves = {1, 10, 2, 11};
    Attach(std::move(twoPeople));
    TrackHover(5);
    AnnotateCell(3, engine::WinNow);
    if (inside) inside();
  };
  const auto starting = [this](const std::function<void()>& inside) {
    onCursor = [&] {
      ASSERT_EQ(CurrentGameState(), Resetting);
      inside();
    };
    Attach();
  };
  const auto analysing = [this, twoPlaying](const std::function<void()>& inside) {
    twoPlaying(nullptr);
    onStatus = [&] {
      ASSERT_EQ(CurrentGameState(), Analysing);
      inside();
    };
    ExecuteCommand(Analyse);
  };
  const auto won = [this](const std::function<void()>& inside) {
    Attach();
    Play({1, 10, 2, 11, 4, 12});
    AnnotateCell(3, engine::WinNow);
    ASSERT_EQ(CurrentGameState(), GameOver);
    if (inside) inside();
  };
  const auto computerThinking = [this](const std::function<void()>& inside) {
    Attach({{1, 10, 2, 11}, 2, opponent::StrongestLevel, opponent::RandomSource(1)});
    Play({4});
    AnnotateCell(3, engine::WinNow);
    ASSERT_EQ(CurrentGameState(), AwaitingReply);
    if (inside) inside();
  };
  const auto puzzleMissed = [this](const std::function<void()>& inside) {
    MissPuzzle();
    ASSERT_EQ(CurrentGameState(), AwaitingTakeBack);
    if (inside) inside();
  };
  const struct {
    const char* state;
    std::function<void(const std::function<void()>&)> reach;
    std::vector<Command> accepted, ignored;
  } table[] = {
      // Nothing to take back or to place with the mouse yet while the board is being set up.
      {"Resetting",
       starting,
       {},
       {atCursor, analyse, newGame, switchCoach, changeOpponent, tellPosition, tellStatus,
        unknown}},
      // The search's trial marks stand on the board while it runs.
      {"Analysing",
       analysing,
       {},
       {place, atCursor, analyse, newGame, takeBack, switchCoach, changeOpponent, repeatNews,
        tellPosition, tellStatus, unknown}},
      {"AwaitingMove",
       twoPlaying,
       {place, atCursor, analyse, newGame, takeBack, switchCoach, changeOpponent, repeatNews,
        tellPosition, tellStatus},
       {unknown}},
      // After a mark the mouse counts as over no cell until it moves, which it cannot then.
      {"GameOver",
       won,
       {newGame, takeBack, switchCoach, changeOpponent, repeatNews, tellPosition, tellStatus},
       {atCursor, analyse, unknown}},
      {"AwaitingReply",
       computerThinking,
       {newGame, takeBack, switchCoach, changeOpponent, repeatNews, tellPosition, tellStatus},
       {atCursor, analyse, unknown}},
      {"AwaitingTakeBack",
       puzzleMissed,
       {newGame, takeBack, switchCoach, changeOpponent, repeatNews, tellPosition, tellStatus},
       {place, atCursor, analyse, unknown}},
  };
  for (const auto& row : table)
    for (bool accepted : {true, false})
      for (const Command& command : accepted ? row.accepted : row.ignored) {
        Trace before{}, after{};
        row.reach([&] {
          before = Now();
          command.issue();
          after = Now();
        });
        EXPECT_EQ(after != before, accepted) << row.state << ", " << command.name;
        EXPECT_TRUE(onStatus == nullptr && onCursor == nullptr) << row.state << ": never reached";
        onStatus = onCursor = nullptr;
      }
}

// A puzzle's wrong mark waits for take-back, and the computer, whose turn it would be, does not
// move: the position key then tells what the status line says, as at the end of a game.
TEST_F(ControllerTest, ThePositionAfterAPuzzlesWrongMarkEndsInItsVerdictNotInATurn) {
  MissPuzzle();
  ASSERT_EQ(CurrentGameState(), AwaitingTakeBack);
  told.clear();
  TellPosition();
  TellStatus();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_TRUE(told[0].ends_with(". " + told[1])) << told[0];
  EXPECT_EQ(told[0].find("aan zet"), std::string::npos) << told[0];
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
  EXPECT_EQ(CurrentGameState(), GameOver);
  EXPECT_TRUE(IsWinningLineShown());
  EXPECT_EQ(CurrentWinningLine().first, 1);
  EXPECT_EQ(CurrentWinningLine().last, 3);

  ExecuteCommand(TakeBack);
  EXPECT_EQ(LastStatus(), (Status{"O  aan zet", clRed})) << "the winner is to move again";
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  EXPECT_FALSE(IsWinningLineShown());
  EXPECT_EQ(engine::Board[3], engine::Empty);

  Play({4, 12});
  EXPECT_EQ(LastStatus(), (Status{"X wint. ", clBlack}));
  ExecuteCommand(NewGame);
  EXPECT_EQ(LastStatus(), (Status{"O  aan zet", clRed}));
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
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
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  Play({11});
  EXPECT_EQ(LastStatus(), (Status{"X wint. ", clBlack}));
  EXPECT_EQ(CurrentGameState(), GameOver);
  EXPECT_EQ(CurrentWinningLine().first, 1);
  EXPECT_EQ(CurrentWinningLine().middle, 11);
  EXPECT_EQ(CurrentWinningLine().last, 21);
}

TEST_F(ControllerTest, AnalysisShowsItsWaitingTextThenTheSameTurnAgain) {
  Play({14, 1, 2, 26, 27});
  statuses.clear();
  ExecuteCommand(Analyse);
  EXPECT_EQ(statuses, (std::vector<Status>{{"analyse, even geduld a.u.b...", clBlack},
                                           {"X  aan zet", clBlue}}));
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  EXPECT_EQ(engine::MoveCount, 5);
  EXPECT_TRUE(AreAnnotationsShown());

  // The texts go with the next move or take-back, and a take-back on the empty board only
  // clears them.
  ExecuteCommand(TakeBack);
  EXPECT_FALSE(AreAnnotationsShown());
  ExecuteCommand(NewGame);
  ExecuteCommand(Analyse);
  ASSERT_TRUE(AreAnnotationsShown());
  statuses.clear();
  ExecuteCommand(TakeBack);
  EXPECT_FALSE(AreAnnotationsShown());
  EXPECT_TRUE(statuses.empty());
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
}

TEST_F(ControllerTest, PlaceMarkTakesOnlyAnEmptyCellUnderTheMouse) {
  const struct {
    const char* what;
    std::optional<engine::CellIndex> mouse;  // none: not moved since the mark
  } refused[] = {{"no cell", 0}, {"right after a move", std::nullopt}, {"occupied", 14}};
  for (const auto& r : refused) {
    Attach();
    Play({14});
    if (r.mouse) TrackHover(*r.mouse);
    AnnotateCell(3, engine::WinNow);
    const Trace before = Now();
    ExecuteCommand(PlaceMark);
    EXPECT_EQ(Now(), before) << r.what << ": not even the analysis texts go";
  }

  Attach();
  Play({14});
  TrackHover(5);
  cursors.clear();
  ExecuteCommand(PlaceMark);
  EXPECT_EQ(engine::Board[5], 2);
  EXPECT_EQ(engine::PlyStack[2].cell, 5);
  EXPECT_EQ(CurrentHoverCell(), NoHoverAfterMove);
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
  EXPECT_EQ(CurrentHoverCell(), 0);

  // After a move even the cell just played counts as entered.
  Play({5});
  cursors.clear();
  TrackHover(5);
  EXPECT_EQ(cursors, std::vector<TCursor>{crArrow});
  EXPECT_EQ(CurrentHoverCell(), 5);

  // A take-back leaves the cursor as it was; the vacated cell takes a mark again.
  ExecuteCommand(TakeBack);
  EXPECT_EQ(CurrentHoverCell(), 5);
  EXPECT_EQ(cursors.size(), 1u);
  ExecuteCommand(PlaceMark);
  EXPECT_EQ(engine::Board[5], 2);

  // Outside AwaitingMove the mouse changes nothing: during the analysis, which starts right after
  // a mark here, and at the end.
  Play({1});
  onStatus = [this] {
    ASSERT_EQ(CurrentGameState(), Analysing);
    cursors.clear();
    TrackHover(7);
    EXPECT_TRUE(cursors.empty());
    EXPECT_EQ(CurrentHoverCell(), NoHoverAfterMove);
  };
  ExecuteCommand(Analyse);
  EXPECT_FALSE(onStatus) << "the analysis was not reached";
  Play({10, 2, 11, 3});
  ASSERT_EQ(CurrentGameState(), GameOver);
  cursors.clear();
  TrackHover(7);
  EXPECT_TRUE(cursors.empty());
  EXPECT_EQ(CurrentHoverCell(), NoHoverAfterMove);
}

TEST_F(ControllerTest, CommandsOtherThanPlaceMarkLeaveHoverAndCursorAlone) {
  Play({14, 1});
  TrackHover(5);
  for (GameCommand command : {Analyse, TakeBack, NewGame}) {
    cursors.clear();
    ExecuteCommand(command);
    EXPECT_EQ(CurrentHoverCell(), 5) << int(command);
    EXPECT_TRUE(cursors.empty()) << int(command);
  }
}

// The computer plays one side; the pace timer is the fixture's: a test runs ReplyDue where the
// timer would run out.
class ComputerTest : public ControllerTest {
 protected:
  void Start(engine::Player computer, std::vector<engine::CellIndex> moves = {}) {
    Attach({std::move(moves), computer, opponent::StrongestLevel, opponent::RandomSource(1)});
  }
  // The game is over with the line from first to last highlighted and the winner named.
  void ExpectWon(const char* text, int first, int last) {
    EXPECT_EQ(LastStatus(), (Status{text, clBlack}));
    EXPECT_EQ(CurrentGameState(), GameOver);
    EXPECT_TRUE(IsWinningLineShown());
    EXPECT_EQ(CurrentWinningLine().first, first);
    EXPECT_EQ(CurrentWinningLine().last, last);
  }
};

TEST_F(ComputerTest, RepliesWhenThePaceTimerRunsOutWithTheUsualTexts) {
  Start(2);
  EXPECT_EQ(LastStatus(), (Status{"O (u)  aan zet", clRed}));
  EXPECT_EQ(replyTimerStarts, 0);
  Play({1});
  EXPECT_EQ(LastStatus(), (Status{"X (computer) denkt na", clBlue}));
  EXPECT_EQ(CurrentGameState(), AwaitingReply);
  EXPECT_EQ(replyTimerStarts, 1);
  EXPECT_EQ(engine::MoveCount, 1);

  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 2);
  EXPECT_EQ(engine::Board[14], 2) << "the only move that does not lose by move 6";
  EXPECT_EQ(LastStatus(), (Status{"O (u)  aan zet", clRed}));
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  EXPECT_EQ(CurrentHoverCell(), NoHoverAfterMove);
  EXPECT_EQ(cursors.back(), crArrow);
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 2) << "no reply is pending";
  EXPECT_EQ(replyTimerStarts, 1);
}

// A screen reader hears the game's start, where each mark went, the person's own and the
// computer's reply, and how the game ended, with the mark that ended it and the line, whatever it
// reads, as Orca reads no change of a cell.
TEST_F(ComputerTest, TellsEachMarkAndTheEndOfTheGame) {
  Start(2, {1, 14, 2, 13});
  Play({5});
  const std::vector<std::string> start = {
      "Nieuw spel tegen de computer, u speelt O. O op laag 1, groot, rij 1 kolom 1 en rij 1 kolom "
      "2. X op laag 2, middel, rij 2 kolom 1 en rij 2 kolom 2. O aan zet",
      "O zet op laag 1, groot, rij 2, kolom 2. X denkt na"};
  EXPECT_EQ(told, start);
  ReplyDue();
  std::vector<std::string> all = start;
  all.push_back(
      "X zet op laag 2, middel, rij 2, kolom 3. De computer wint met laag 2, middel, rij 2, kolom "
      "1 en laag 2, middel, rij 2, kolom 2 en laag 2, middel, rij 2, kolom 3");
  EXPECT_EQ(told, all);
}

// A new opponent chosen from the menu where it is to move starts its pause at once, and a screen
// reader hears so then, not in front of the next announcement.
TEST_F(ComputerTest, ANewOpponentToMoveIsToldThinkingAtOnce) {
  Start(0, {1});
  told.clear();
  ChangeOpponent(2, opponent::StrongestLevel);
  ASSERT_EQ(CurrentGameState(), AwaitingReply);
  EXPECT_EQ(told, std::vector<std::string>{"X denkt na"});
  ExecuteCommand(TakeBack);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_TRUE(told[1].starts_with("Zet teruggenomen")) << told[1];
}

// While the reply is pending a mark, the analysis and the mouse do nothing; take-back and a new
// game are carried out and cancel the reply, whose timer then runs out to nothing, also when the
// computer opens the new game and its own reply is pending again.
TEST_F(ComputerTest, WhileTheReplyIsPendingOnlyTakeBackAndANewGameWorkAndCancelIt) {
  Start(2);
  Play({14});
  ASSERT_EQ(CurrentGameState(), AwaitingReply);
  TrackHover(5);
  for (GameCommand command : {PlaceMark, Analyse}) {
    const Trace before = Now();
    ExecuteCommand(command);
    TrackHover(7);
    EXPECT_EQ(Now(), before) << int(command);
  }
  ExecuteCommand(TakeBack);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  EXPECT_EQ(LastStatus(), (Status{"O (u)  aan zet", clRed}));
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 0) << "the reply was cancelled";
  Play({14});
  ExecuteCommand(NewGame);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(LastStatus(), (Status{"O (u)  aan zet", clRed}));
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 0) << "the reply was cancelled";

  Start(1);  // the computer opens at once
  Play({1});
  const int starts = replyTimerStarts;
  ExecuteCommand(NewGame);
  EXPECT_EQ(CurrentGameState(), AwaitingReply) << "the new game's opening is pending";
  EXPECT_EQ(replyTimerStarts, starts + 1) << "its own pace, from the new game";
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 1);
  Start(2);
  Play({14});
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 2);
  ExecuteCommand(Analyse);
  EXPECT_TRUE(AreAnnotationsShown()) << "analysis works on the person's turn";
  EXPECT_EQ(LastStatus(), (Status{"O (u)  aan zet", clRed}));
}

TEST_F(ComputerTest, ItsWinningReplyEndsTheGameAsAPersonsWouldAndIsTakenBackWithTheMoveBefore) {
  Start(2, {1, 14, 2, 13});
  Play({5});  // leaves 13-14-15 open
  ReplyDue();
  EXPECT_EQ(engine::Board[15], 2);
  ExpectWon("X (computer) wint. ", 13, 15);

  ExecuteCommand(TakeBack);
  EXPECT_EQ(engine::MoveCount, 4);
  EXPECT_EQ(engine::Board[5], engine::Empty);
  EXPECT_EQ(engine::Board[15], engine::Empty);
  EXPECT_FALSE(IsWinningLineShown());
  EXPECT_EQ(LastStatus(), (Status{"O (u)  aan zet", clRed}));
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
}

TEST_F(ComputerTest, TakeBackReturnsToThePersonsPreviousTurn) {
  const struct {
    const char* what;
    engine::Player computer;
    std::vector<engine::CellIndex> moves;
    int left;  // marks on the board after one take-back
  } cases[] = {
      {"the computer's reply goes with the person's mark", 2, {14, 1, 3, 5}, 2},
      {"down to the empty board", 2, {14, 1}, 0},
      {"a game that ended on the person's mark", 2, {1, 14, 2, 13, 3}, 4},
      {"the computer's opening stays", 1, {14}, 1},
      {"two people: one mark", 0, {14, 1, 3}, 2},
  };
  for (const auto& c : cases) {
    Start(c.computer, c.moves);
    AnnotateCell(27, engine::WinNow);
    ExecuteCommand(TakeBack);
    EXPECT_EQ(engine::MoveCount, c.left) << c.what;
    EXPECT_FALSE(AreAnnotationsShown()) << c.what;
    EXPECT_EQ(CurrentGameState(), AwaitingMove) << c.what;
    EXPECT_NE(engine::PlayerToMove(), c.computer) << c.what;
    for (int k = 0; k < engine::CellTotal; ++k) {
      const auto played = std::find(c.moves.begin(), c.moves.begin() + c.left, k + 1);
      EXPECT_EQ(engine::Board[k + 1] != engine::Empty, played != c.moves.begin() + c.left)
          << c.what << ", cell " << k + 1;
    }
  }
}

TEST_F(ComputerTest, ANewGameLetsTheComputerOpenAfterThePaceAsO) {
  Start(1, {14, 1, 3, 2});
  ASSERT_EQ(engine::MoveCount, 5);
  ExecuteCommand(NewGame);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(LastStatus(), (Status{"O (computer) denkt na", clRed}));
  EXPECT_EQ(CurrentGameState(), AwaitingReply);
  EXPECT_EQ(replyTimerStarts, 1);
  ReplyDue();
  EXPECT_EQ(engine::Board[14], 1);
  EXPECT_EQ(LastStatus(), (Status{"X (u)  aan zet", clBlue}));

  Start(2, {14});
  replyTimerStarts = 0;
  ExecuteCommand(NewGame);
  EXPECT_EQ(CurrentGameState(), AwaitingMove) << "the person opens";
  EXPECT_EQ(replyTimerStarts, 0);
}

TEST_F(ComputerTest, AGameStartsFromAPositionWithTheRightPlayerToMove) {
  Start(0, {14, 1, 3});
  EXPECT_FALSE(StartLineStands());
  EXPECT_EQ(engine::MoveCount, 3);
  EXPECT_EQ(engine::Board[14], 1);
  EXPECT_EQ(engine::Board[1], 2);
  EXPECT_EQ(engine::PlyStack[3].cell, 3);
  EXPECT_EQ(LastStatus(), (Status{"X  aan zet", clBlue}));
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  for (int i = 0; i < 3; ++i)
    ExecuteCommand(TakeBack);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(LastStatus(), (Status{"O  aan zet", clRed}));

  // A position that ends on a completed line opens finished.
  Start(0, {1, 10, 2, 11, 3});
  ExpectWon("O wint. ", 1, 3);
  EXPECT_TRUE(StartLineStands());
  ExecuteCommand(TakeBack);
  EXPECT_FALSE(StartLineStands());
  EXPECT_EQ(engine::MoveCount, 4);
  EXPECT_EQ(LastStatus(), (Status{"O  aan zet", clRed}));
}

TEST_F(ComputerTest, OnItsTurnAtTheStartTheComputerMovesAtOnce) {
  Start(2, {14, 1, 3});
  EXPECT_EQ(engine::MoveCount, 4);
  EXPECT_EQ(LastStatus(), (Status{"O (u)  aan zet", clRed}));
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  EXPECT_EQ(replyTimerStarts, 0);

  Start(1);
  EXPECT_EQ(engine::Board[14], 1);
  EXPECT_EQ(LastStatus(), (Status{"X (u)  aan zet", clBlue}));

  Start(1, {1, 14, 2, 13});
  EXPECT_EQ(engine::Board[3], 1) << "a win at once";
  ExpectWon("O (computer) wint. ", 1, 3);
  EXPECT_TRUE(StartLineStands()) << "its line stays through the first paints";
  ExecuteCommand(TakeBack);
  EXPECT_FALSE(StartLineStands());

  // A start of 25 marks without a line: either free cell, 3 or 25, completes one for X.
  Start(2, {1, 16, 20, 10, 23, 27, 6, 26, 17, 11, 13, 19, 21,
            4, 2,  7,  12, 5,  18, 8, 9,  22, 14, 15, 24});
  EXPECT_EQ(engine::MoveCount, 26);
  EXPECT_EQ(LastStatus().text, "X (computer) wint. ");
  EXPECT_TRUE(IsWinningLineShown());
  EXPECT_TRUE(StartLineStands());
}

// After the computer's mark, the pointer where it rests counts as a mouse move there.
TEST_F(ComputerTest, ThePointerRestingAfterTheComputersMarkCountsAsAMove) {
  const struct {
    const char* what;
    std::optional<engine::CellIndex> pointer;
    engine::CellIndex hover;
    TCursor cursor;
  } cases[] = {
      {"on a free cell", 23, 23, crHandPoint},
      {"on the computer's mark", 14, 14, crArrow},
      {"between the cells", 0, 0, crArrow},
      {"off the board", std::nullopt, NoHoverAfterMove, crArrow},
  };
  for (const auto& c : cases) {
    pointerCell = c.pointer;
    Start(2);
    Play({1});
    TrackHover(23);  // the pointer went there during the pause, unseen
    EXPECT_EQ(pointerReads, 0) << c.what << ": not while the reply is pending";
    ReplyDue();
    ASSERT_EQ(engine::Board[14], 2) << c.what;
    EXPECT_EQ(pointerReads, 1) << c.what;
    EXPECT_EQ(CurrentHoverCell(), c.hover) << c.what;
    EXPECT_EQ(cursors.back(), c.cursor) << c.what;
    ExecuteCommand(PlaceMark);  // the click without moving
    EXPECT_EQ(engine::MoveCount, c.cursor == crHandPoint ? 3 : 2) << c.what;
    pointerReads = 0;
  }
}

TEST_F(ComputerTest, TheRestingPointerCountsAfterEachWayTheComputerMoves) {
  pointerCell = 5;
  Start(1);  // its start-up move
  EXPECT_EQ(engine::Board[14], 1);
  EXPECT_EQ(CurrentHoverCell(), 5);

  Play({1});
  ReplyDue();  // its reply
  EXPECT_EQ(CurrentHoverCell(), 5);

  ExecuteCommand(NewGame);
  ReplyDue();  // its opening after a new game
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_EQ(CurrentHoverCell(), 5);
  EXPECT_EQ(cursors.back(), crHandPoint);
  EXPECT_EQ(pointerReads, 3);
}

TEST_F(ComputerTest, ThePointerIsNotReadWhenNoMoveIsAwaitedOrTwoPeoplePlay) {
  pointerCell = 5;
  Start(0);
  Play({1, 14});
  EXPECT_EQ(CurrentHoverCell(), NoHoverAfterMove) << "two people: the next mouse move counts";

  Start(2, {1, 14, 2, 13});
  Play({5});
  ReplyDue();
  ASSERT_EQ(CurrentGameState(), GameOver);
  EXPECT_EQ(pointerReads, 0);
  EXPECT_EQ(CurrentHoverCell(), NoHoverAfterMove);
}

// The window appeared under the pointer after the computer's start-up move: no mouse move comes.
TEST_F(ComputerTest, APointerArrivingWithoutAMoveCountsOnlyRightAfterTheComputersMark) {
  Start(1);
  ASSERT_EQ(CurrentHoverCell(), NoHoverAfterMove) << "the window was not shown yet";
  PointerArrived(5);
  EXPECT_EQ(CurrentHoverCell(), 5);
  EXPECT_EQ(cursors.back(), crHandPoint);
  PointerArrived(7);
  EXPECT_EQ(CurrentHoverCell(), 5) << "only the first arrival after the mark";

  Play({5});
  PointerArrived(7);
  EXPECT_EQ(CurrentHoverCell(), NoHoverAfterMove) << "after the person's own mark";

  Start(0, {14});
  PointerArrived(5);
  EXPECT_EQ(CurrentHoverCell(), 0) << "two people: a press before moving places nothing";
  Play({5});
  PointerArrived(7);
  EXPECT_EQ(CurrentHoverCell(), NoHoverAfterMove);
}

TEST_F(ComputerTest, ItsLastMarkStaysFramedUntilThePersonsNextMark) {
  Start(1);
  EXPECT_EQ(FramedCell(), 14) << "its start-up move";
  Play({1});
  EXPECT_EQ(FramedCell(), 0);
  ReplyDue();
  const engine::CellIndex reply = engine::PlyStack[3].cell;
  EXPECT_EQ(FramedCell(), reply);
  ExecuteCommand(Analyse);
  EXPECT_EQ(FramedCell(), reply) << "the values go on the free cells";
  ExecuteCommand(TakeBack);
  EXPECT_EQ(FramedCell(), 0);

  Play({1});
  ReplyDue();
  ExecuteCommand(NewGame);
  EXPECT_EQ(FramedCell(), 0);

  Start(0);
  Play({14, 1});
  EXPECT_EQ(FramedCell(), 0) << "two people";
}

TEST_F(ComputerTest, TheStatusLineSaysWhoIsTheComputerAndWhoWon) {
  Start(2, {1, 14, 2, 13});
  Play({3});
  // The person is marked with "(u)" only when the other side is the computer; with two people the
  // name stands alone, as at the end of this test.
  EXPECT_EQ(LastStatus(), (Status{"O (u) wint. ", clBlack}));

  Start(1, {5, 1, 14, 2, 13, 3});
  ExpectWon("X (u) wint. ", 1, 3);  // a finished start position, won by the person's side

  Start(0, {1, 14, 2, 13});
  Play({3});
  EXPECT_EQ(LastStatus(), (Status{"O wint. ", clBlack})) << "two people";
}

}  // namespace
}  // namespace game
