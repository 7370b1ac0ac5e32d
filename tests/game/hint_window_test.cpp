// SPDX-License-Identifier: GPL-3.0-or-later
// What the real window tells where the pointer rests, and the right click's menu wherever a press
// places nothing, on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QObject>
#include <QToolTip>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawn_cells.h"
#include "engine/board.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "game/game_menu.h"
#include "game/hint_text.h"
#include "game/main_window.h"
#include "opponent/opponent.h"
#include "opponent/puzzles.h"
#include "platform/application.h"
#include "platform/internal/widgets.h"
#include "window_driver.h"

namespace {

using game::Form1;
using namespace window_test;

// A press anywhere in the application takes a shown tip away at once, as it does a person's; so
// that no tip from before is taken for the one the pointer's rest brings.
void TakeTipAway() {
  QObject anywhere;
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&anywhere, &press);
}

// The tip the window shows when the pointer comes to rest at the point of the widget, as the
// window system tells it; "" for none.
std::string RestingHint(QWidget* widget, QPoint at) {
  TakeTipAway();
  EXPECT_FALSE(QToolTip::isVisible()) << "a tip stayed from before";
  QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &rest);
  return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
}

QPoint Middle(QWidget* widget) {
  return widget->rect().center();
}

std::string HintOn(const platform::TControl& control) {
  QWidget* widget = WidgetOf(control);
  return RestingHint(widget, Middle(widget));
}

std::string HintOnBoard(QPoint at) {
  return RestingHint(BoardWidget(), at);
}

std::string HintOnCell(int cell) {
  return HintOnBoard(CellCentre(cell));
}

// Places on the board between the cells: above the small layer's left, left of the middle one,
// below the middle one.
constexpr QPoint WhiteArea[] = {{300, 100}, {150, 300}, {400, 520}};

class HintWindowTest : public LiveWindowTest {
 protected:
  void SetUp() override { game::ResetModules(); }
  void TearDown() override {
    TakeTipAway();
    LiveWindowTest::TearDown();
  }
  void Open(game::GameSetup setup) {
    game::SetUpGame(std::move(setup));
    OpenWindow();
  }
  // As the program opens it without options.
  void Open() { OpenWindow(); }
};

TEST_F(HintWindowTest, ThePicturesNameTheirKeysAndWhereNoCellIsTheMenuAndTheHelpAreNamed) {
  Open();
  const struct {
    const platform::TControl* control;
    const char* hint;
    const char* name;  // what a screen reader calls it, as before
  } pictures[] = {
      {Form1->newBtn, "nieuw spel (Ctrl+N)", "nieuw spel"},
      {Form1->backBtn, "zet terug (Ctrl+Z)", "zet terug"},
      {Form1->analyseBtn, "analyseren (H)", "analyseren"},
      {Form1->Image2, "naar website", "naar website"},
  };
  for (const auto& p : pictures) {
    EXPECT_EQ(HintOn(*p.control), p.hint);
    EXPECT_EQ(WidgetOf(*p.control)->accessibleName().toStdString(), p.name);
  }
  for (const QPoint at : WhiteArea)
    EXPECT_EQ(HintOnBoard(at), game::MenuHint()) << at.x() << "," << at.y();
  EXPECT_EQ(HintOn(*Form1->msgtext), game::MenuHint());
  // Aiming at the cells brings up nothing, empty or with a plain mark.
  PlayCell(14);
  for (const int cell : {14, 1, 27})
    EXPECT_EQ(HintOnCell(cell), "") << "cell " << cell;
}

TEST_F(HintWindowTest, InASeriesOfPuzzlesTheCubeBringsTheNextPuzzle) {
  game::GameSetup puzzles;
  puzzles.puzzles = opponent::MakePuzzleSeries(7);
  Open(std::move(puzzles));
  EXPECT_EQ(HintOn(*Form1->newBtn), "volgende puzzel (Ctrl+N)");
  EXPECT_EQ(WidgetOf(*Form1->newBtn)->accessibleName().toStdString(), "nieuw spel");
  game::StartMode(game::GameMode::TwoPeople);
  EXPECT_EQ(HintOn(*Form1->newBtn), "nieuw spel (Ctrl+N)");
}

// X to move after O on 14 and 9 and X on 1: only 19 holds out until the sixth mark; on every
// other free cell O completes a line with the reply.
TEST_F(HintWindowTest, AValuedCellSaysInWordsWithWhoseMarkTheGameIsWon) {
  game::GameSetup position;
  position.startMoves = {14, 1, 9};
  Open(std::move(position));
  Click(Form1->analyseBtn);
  ASSERT_TRUE(game::AreAnnotationsShown());
  const struct {
    int cell;
    const char* hint;
  } cells[] = {
      {19, "V6: de ander wint met zijn derde zet vanaf nu"},
      {2, "V2: de ander wint met zijn antwoord"},
      {27, "V2: de ander wint met zijn antwoord"},
      {14, ""},  // O's mark carries no value
  };
  for (const auto& c : cells)
    EXPECT_EQ(HintOnCell(c.cell), c.hint) << "cell " << c.cell;

  // O to move with two in a row on 1 and 2: 3 completes it.
  Click(Form1->newBtn);
  PlayCells({1, 10, 2, 11});
  Click(Form1->analyseBtn);
  EXPECT_EQ(HintOnCell(3), "W1: u wint met deze zet");
  EXPECT_EQ(HintOnBoard(WhiteArea[0]), game::MenuHint()) << "between the values";
}

// O's first mark in the corner gives the won game away: the coach signs it and outlines the
// centre twice, as O's lesson and as X's best reply, which wins there.
TEST_F(HintWindowTest, TheCoachsSignAndOutlinesSayWhatTheyMeanAndWhoseTheyAre) {
  game::GameSetup coached;
  coached.coach = true;
  Open(std::move(coached));
  PlayCell(1);
  ASSERT_EQ(game::DrawnLook(1).sign, engine::Verdict::Mistake);
  EXPECT_EQ(HintOnCell(1), "De coach: ? fout, een gewonnen stelling weggegeven");
  ASSERT_EQ(game::LessonCells() | game::RefutationCells(), engine::CellBit(14));
  EXPECT_EQ(HintOnCell(14),
            "Omlijnd: hier was een betere zet voor O, volgens de coach\n"
            "Omlijnd: hier wint X met zijn beste antwoord, volgens de coach");
  // A better mark taken back and played: its sign is the best one's.
  Click(Form1->backBtn);
  PlayCell(14);
  ASSERT_EQ(game::DrawnLook(14).sign, engine::Verdict::Best);
  EXPECT_EQ(HintOnCell(14), "De coach: ! beste zet");
  EXPECT_EQ(HintOnCell(1), "") << "the outlines went with the lesson";
}

TEST_F(HintWindowTest, TheComputersLastMarkAndTheWinningLineAreNamed) {
  game::GameSetup computer;
  computer.computer = 1;  // it opens at once
  computer.level = opponent::StrongestLevel;
  computer.random = opponent::RandomSource(3);
  Open(std::move(computer));
  const engine::CellMask framed =
      game::DrawnCells([](const game::CellLook& look) { return look.framed; });
  ASSERT_EQ(engine::CellCount(framed), 1);
  EXPECT_EQ(HintOnCell(engine::LowestCell(framed)), "De laatste zet van de computer");

  game::StartMode(game::GameMode::TwoPeople);
  Click(Form1->newBtn);
  PlayCells({1, 10, 2, 11, 3});
  ASSERT_EQ(game::CurrentGameState(), game::GameOver);
  for (const int cell : {1, 2, 3})
    EXPECT_EQ(HintOnCell(cell), "De winnende lijn van O") << "cell " << cell;
  EXPECT_EQ(HintOnCell(10), "");
}

// Whether the menu came up, dismissed at once, while `press` ran.
bool MenuOpenedBy(const std::function<void()>& press) {
  return WhileOpen(press, Escape);
}

void RightClick(const platform::TControl& control) {
  QWidget* widget = WidgetOf(control);
  const QPoint at = Middle(widget);
  SendMouse(widget, QEvent::MouseButtonPress, at.x(), at.y(), Qt::RightButton);
  SendMouse(widget, QEvent::MouseButtonRelease, at.x(), at.y(), Qt::RightButton);
}

void RightClickOnBoard(QPoint at) {
  MoveOnBoard(at.x() - 1, at.y());
  MoveOnBoard(at.x(), at.y());
  PressOnBoard(at.x(), at.y(), Qt::RightButton);
}

// Wherever a right click has nothing to place it opens the menu, and a picture's own click does
// not run besides: the marks stay, no analysis is written, no website opens.
TEST_F(HintWindowTest, ARightClickThatPlacesNothingOpensTheMenuAndNothingElse) {
  Open();
  PlayCells({14, 1});
  const struct {
    const char* place;
    std::function<void()> press;
  } places[] = {
      {"O's mark", [] { RightClickOnBoard(CellCentre(14)); }},
      {"X's mark", [] { RightClickOnBoard(CellCentre(1)); }},
      {"the cube", [] { RightClick(*Form1->newBtn); }},
      {"the arrow", [] { RightClick(*Form1->backBtn); }},
      {"the bulb", [] { RightClick(*Form1->analyseBtn); }},
      {"the logo", [] { RightClick(*Form1->Image2); }},
      {"the white area", [] { RightClickOnBoard(WhiteArea[1]); }},
      {"the status line", [] { RightClick(*Form1->msgtext); }},
  };
  for (const auto& p : places) {
    EXPECT_TRUE(MenuOpenedBy(p.press)) << p.place;
    EXPECT_EQ(engine::MoveCount, 2) << p.place;
  }
  EXPECT_FALSE(game::AreAnnotationsShown());
  EXPECT_TRUE(opened.empty());
}

TEST_F(HintWindowTest, ARightClickOnAFreeCellStillPlacesTheMarkAndOnlyThere) {
  Open();
  EXPECT_FALSE(MenuOpenedBy([] { PlayCell(5, Qt::RightButton); }));
  EXPECT_EQ(engine::Board[5], 1);
  // A double click's second press lands on the mark its first placed: neither a menu nor a mark.
  EXPECT_FALSE(MenuOpenedBy([] {
    const QPoint at = CellCentre(6);
    MoveOnBoard(at.x() - 1, at.y());
    MoveOnBoard(at.x(), at.y());
    SendMouse(BoardWidget(), QEvent::MouseButtonPress, at.x(), at.y(), Qt::RightButton);
    SendMouse(BoardWidget(), QEvent::MouseButtonRelease, at.x(), at.y(), Qt::RightButton);
    SendMouse(BoardWidget(), QEvent::MouseButtonDblClick, at.x(), at.y(), Qt::RightButton);
    SendMouse(BoardWidget(), QEvent::MouseButtonRelease, at.x(), at.y(), Qt::RightButton);
  }));
  EXPECT_EQ(engine::Board[6], 2);
  EXPECT_EQ(engine::MoveCount, 2);
  // Right after a mark the mouse counts as over no cell until it moves: a press on a free cell
  // without moving places nothing, so the right one opens the menu.
  EXPECT_TRUE(MenuOpenedBy([] {
    const QPoint at = CellCentre(7);
    PressOnBoard(at.x(), at.y(), Qt::RightButton);
  }));
  EXPECT_EQ(engine::Board[7], engine::Empty);
  // Once the game is over a free cell takes no mark, and the right click opens the menu there.
  PlayCells({1, 10, 2, 11, 3});
  ASSERT_EQ(game::CurrentGameState(), game::GameOver);
  EXPECT_TRUE(MenuOpenedBy([] { RightClickOnBoard(CellCentre(27)); }));
  EXPECT_EQ(engine::Board[27], engine::Empty);
}

}  // namespace
