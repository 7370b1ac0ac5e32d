// SPDX-License-Identifier: GPL-3.0-or-later
// The real window with the computer on one side, and with a start position.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "game/main_window.h"
#include "platform/application.h"
#include "window_driver.h"

namespace {

using game::Form1;
using namespace window_test;
using platform::clBlack;
using platform::clBlue;
using platform::clRed;

constexpr int Patience = 5000;  // milliseconds: a loaded machine may serve the loop late

// The window as the program creates it after reading its options.
class StartedWindowTest : public LiveWindowTest {
 protected:
  void Start(engine::Player computer, std::vector<engine::CellIndex> moves = {}) {
    game::SetUpGame(
        {std::move(moves), computer, opponent::StrongestLevel, opponent::RandomSource(1)});
    OpenWindow();
    // On a window system the first paint, which draws the start position, comes with the expose.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform::WidgetOf(*Form1)->windowHandle()));
    platform::Application->ProcessMessages();
  }
  void SetUp() override { game::ResetModules(); }
};

void ExpectStatus(const char* text, platform::TColor colour) {
  EXPECT_EQ(StatusText(), text);
  EXPECT_EQ(StatusColour(), colour);
}

int MarkPixels(int cell, platform::TColor colour) {
  return CountOnBoard(game::CellRect(static_cast<engine::CellIndex>(cell)), colour);
}

TEST_F(StartedWindowTest, TheComputersMarkFollowsHalfASecondAfterThePersonsMark) {
  Start(2);
  QElapsedTimer clock;
  clock.start();
  PlayCell(1);
  ExpectStatus("X (computer) denkt na", clBlue);
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_GT(MarkPixels(1, clRed), 0);

  // Pending: the board and the analysis do nothing; the logo still works.
  PlayCell(5);
  Click(Form1->analyseBtn);
  Click(Form1->Image2);
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_FALSE(game::AreAnnotationsShown());
  EXPECT_EQ(opened.size(), 1u);

  ASSERT_TRUE(QTest::qWaitFor([] { return engine::MoveCount == 2; }, Patience));
  EXPECT_GE(clock.elapsed(), game::ReplyDelay);
  EXPECT_EQ(engine::Board[14], 2);
  EXPECT_GT(MarkPixels(14, clBlue), 0);
  ExpectStatus("O (u)  aan zet", clRed);
  PlayCell(5);
  EXPECT_EQ(engine::MoveCount, 3) << "the person's turn again";
}

// Take-back and a new game are carried out while the reply is pending, by button and by key, and
// the reply never comes.
TEST_F(StartedWindowTest, TakeBackAndANewGameDuringThePauseCancelTheReply) {
  Start(2);
  const std::function<void()> presses[] = {[] { Click(Form1->backBtn); }, [] { TypeBackspace(); },
                                           [] { Click(Form1->newBtn); }};
  for (const auto& press : presses) {
    PlayCell(1);
    ASSERT_EQ(game::CurrentGameState(), game::AwaitingReply);
    press();
    EXPECT_EQ(engine::MoveCount, 0);
    ExpectStatus("O (u)  aan zet", clRed);
    QTest::qWait(game::ReplyDelay + 200);
    EXPECT_EQ(engine::MoveCount, 0) << "the reply was cancelled";
    EXPECT_EQ(MarkPixels(1, clRed), 0);
  }
}

TEST_F(StartedWindowTest, APositionThatEndsOnALineOpensFinishedWithTheLineShown) {
  Start(0, {1, 10, 2, 11, 3});
  ExpectStatus("O wint. ", clBlack);
  EXPECT_EQ(game::CurrentGameState(), game::GameOver);
  for (int repaint : {0, 1}) {
    for (int cell : {1, 2, 3})
      EXPECT_GT(MarkPixels(cell, game::WinHighlight), 0)
          << "cell " << cell << ", paint " << repaint;
    Form1->PaintBox1->Invalidate();
    platform::Application->ProcessMessages();
  }
  EXPECT_GT(MarkPixels(10, clBlue), 0);
  TypeBackspace();
  EXPECT_EQ(MarkPixels(1, game::WinHighlight), 0);
  EXPECT_EQ(MarkPixels(3, clRed), 0);
  ExpectStatus("O  aan zet", clRed);

  // A win in play goes plain on a repaint, as it always has.
  PlayCell(3);
  EXPECT_GT(MarkPixels(1, game::WinHighlight), 0);
  Form1->PaintBox1->Invalidate();
  platform::Application->ProcessMessages();
  EXPECT_EQ(MarkPixels(1, game::WinHighlight), 0);
}

TEST_F(StartedWindowTest, ThePersonsMarkAndTheReplyGoBackTogether) {
  Start(2, {14, 1, 3});
  EXPECT_EQ(engine::MoveCount, 4) << "the computer moved at once";
  const engine::CellIndex reply = engine::PlyStack[4].cell;
  EXPECT_GT(MarkPixels(reply, clBlue), 0);
  Click(Form1->backBtn);
  EXPECT_EQ(engine::MoveCount, 2);
  EXPECT_EQ(MarkPixels(reply, clBlue), 0);
  EXPECT_EQ(MarkPixels(3, clRed), 0);
  ExpectStatus("O (u)  aan zet", clRed);
}

// The program's own run: the window closes while the reply is pending, the loop ends and the
// window goes, its timer with it.
TEST_F(StartedWindowTest, ClosingWhileTheReplyIsPendingEndsTheRun) {
  Start(2);
  bool pendingAtClose = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [&] {
        PlayCell(14);
        pendingAtClose = game::CurrentGameState() == game::AwaitingReply;
        Form1->Close();
      },
      Qt::QueuedConnection);
  platform::Application->Run();
  EXPECT_TRUE(pendingAtClose);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(engine::MoveCount, 1);
}

// The pointer is a real one only on a window system; Qt's offscreen platform has none to rest.
bool RealPointer() {
  return QGuiApplication::platformName() != "offscreen";
}

// Rests the pointer over the cell's centre, where the board lies or will lie once shown.
void RestPointerOn(int cell, QPoint boardOnScreen) {
  QCursor::setPos(boardOnScreen + CellCentre(cell));
  platform::Application->ProcessMessages();
}

// A click with no mouse move before it, as a hand resting on the mouse gives.
void ClickWithoutMoving(int cell) {
  const QPoint p = CellCentre(cell);
  PressOnBoard(p.x(), p.y());
}

TEST_F(StartedWindowTest, AClickWithoutMovingAfterTheReplyPlacesTheMark) {
  if (!RealPointer()) GTEST_SKIP() << "needs a window system";
  Start(2);
  PlayCell(1);
  RestPointerOn(23, BoardWidget()->mapToGlobal(QPoint(0, 0)));
  ASSERT_EQ(game::CurrentGameState(), game::AwaitingReply) << "the pointer moved during the pause";
  ASSERT_TRUE(QTest::qWaitFor([] { return engine::MoveCount == 2; }, Patience));
  EXPECT_EQ(Form1->PaintBox1->Cursor(), platform::crHandPoint);
  ClickWithoutMoving(23);
  EXPECT_EQ(engine::Board[23], 1);
  EXPECT_GT(MarkPixels(23, clRed), 0);
}

// Without a window manager the window stands where the program puts it, so the pointer can
// wait there before the window appears.
TEST_F(StartedWindowTest, AClickWithoutMovingOnTheWindowThatAppearedAfterTheStartUpMovePlaces) {
  if (!RealPointer()) GTEST_SKIP() << "needs a window system";
  constexpr QPoint BoardOnScreen(game::WindowLeft + game::BoardLeft,
                                 game::WindowTop + game::BoardTop);
  RestPointerOn(5, BoardOnScreen);
  Start(1);
  ASSERT_EQ(BoardWidget()->mapToGlobal(QPoint(0, 0)), BoardOnScreen) << "a window manager?";
  ASSERT_EQ(engine::Board[14], 1);
  ASSERT_TRUE(QTest::qWaitFor([] { return game::CurrentHoverCell() == 5; }, Patience));
  ClickWithoutMoving(5);
  EXPECT_EQ(engine::Board[5], 2);
}

TEST_F(StartedWindowTest, TheComputersWinningStartUpMoveShowsItsLineThroughEveryPaint) {
  const struct {
    const char* what;
    std::vector<engine::CellIndex> moves;
  } cases[] = {
      {"X completes 1-2-3", {5, 1, 6, 2, 19}},
      {"a start of 25 marks, X completes a line on either free cell",
       {1, 16, 20, 10, 23, 27, 6, 26, 17, 11, 13, 19, 21,
        4, 2,  7,  12, 5,  18, 8, 9,  22, 14, 15, 24}},
  };
  for (const auto& c : cases) {
    Start(2, c.moves);
    ExpectStatus("X (computer) wint. ", clBlack);
    for (int repaint : {0, 1}) {
      for (engine::CellIndex cell :
           {game::CurrentWinningLine().first, game::CurrentWinningLine().middle,
            game::CurrentWinningLine().last})
        EXPECT_GT(MarkPixels(cell, game::WinHighlight), 0)
            << c.what << ", cell " << +cell << ", paint " << repaint;
      Form1->PaintBox1->Invalidate();
      platform::Application->ProcessMessages();
    }
    TearDown();
  }
}

// The frame runs along the cell's edges, in the colour of the mark.
int FramePixels(int cell, platform::TColor colour) {
  const platform::TRect r = game::CellRect(static_cast<engine::CellIndex>(cell));
  return CountOnBoard({r.Left, r.Top, r.Right, r.Top + 2}, colour) +
         CountOnBoard({r.Left, r.Bottom - 2, r.Right, r.Bottom}, colour);
}

TEST_F(StartedWindowTest, TheComputersLastMarkIsFramedUntilThePersonsNextMark) {
  Start(1);
  const int edges = 4 * (game::CellRect(14).Right - game::CellRect(14).Left);
  EXPECT_EQ(FramePixels(14, clRed), edges);
  Form1->PaintBox1->Invalidate();
  platform::Application->ProcessMessages();
  EXPECT_EQ(FramePixels(14, clRed), edges) << "after a paint";
  Click(Form1->analyseBtn);
  EXPECT_EQ(FramePixels(14, clRed), edges) << "with the values on the board";
  EXPECT_GT(CountOnBoard(game::CellRect(1), clBlue), 0) << "a value stays readable";
  PlayCell(1);
  EXPECT_EQ(FramePixels(14, clRed), 0);
  ExpectStatus("O (computer) denkt na", clRed);
  TearDown();

  // Its winning mark keeps the orange line's fill inside the frame.
  Start(2, {5, 1, 6, 2, 19});
  EXPECT_EQ(FramePixels(3, clBlue), 4 * (game::CellRect(3).Right - game::CellRect(3).Left));
  EXPECT_GT(MarkPixels(3, game::WinHighlight), 1000);
  TearDown();

  Start(0, {5, 1});
  EXPECT_EQ(FramePixels(1, clBlue), 0) << "two people";
}

}  // namespace
