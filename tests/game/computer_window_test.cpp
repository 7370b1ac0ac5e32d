// SPDX-License-Identifier: GPL-3.0-or-later
// The real window with the computer on one side, and with a start position.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTest>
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
using game::GameState;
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
    LiveWindowTest::SetUp();
  }
  void SetUp() override {}
  void TearDown() override {
    game::SetUpGame({});
    LiveWindowTest::TearDown();
  }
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
  ExpectStatus("X  aan zet", clBlue);
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_GT(MarkPixels(1, clRed), 0);

  // Pending: the board, the buttons and Backspace do nothing; the logo still works.
  PlayCell(5);
  Click(Form1->newBtn);
  Click(Form1->backBtn);
  Click(Form1->analyseBtn);
  TypeBackspace();
  Click(Form1->Image2);
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_FALSE(game::AnnotationsShown);
  EXPECT_EQ(opened.size(), 1u);

  ASSERT_TRUE(QTest::qWaitFor([] { return engine::MoveCount == 2; }, Patience));
  EXPECT_GE(clock.elapsed(), game::ReplyDelay);
  EXPECT_EQ(engine::Board[14], 2);
  EXPECT_GT(MarkPixels(14, clBlue), 0);
  ExpectStatus("O  aan zet", clRed);
  PlayCell(5);
  EXPECT_EQ(engine::MoveCount, 3) << "the person's turn again";
}

TEST_F(StartedWindowTest, APositionThatEndsOnALineOpensFinishedWithTheLineShown) {
  Start(0, {1, 10, 2, 11, 3});
  ExpectStatus("O wint. ", clBlack);
  EXPECT_EQ(GameState, game::GameOver);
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
  ExpectStatus("O  aan zet", clRed);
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
        pendingAtClose = GameState == game::AwaitingReply;
        Form1->Close();
      },
      Qt::QueuedConnection);
  platform::Application->Run();
  EXPECT_TRUE(pendingAtClose);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(engine::MoveCount, 1);
}

}  // namespace
