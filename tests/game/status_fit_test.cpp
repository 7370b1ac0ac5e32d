// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the controller writes in the status line fits it whole: the widest of each kind,
// composed from the controller's own texts with the widest values, and every text of games
// played through the controller, measured with the status line's font against the room its frame
// leaves, at 100, 125, 150 and 200 % and in a window shrunk to fit 1366 x 768; in Dutch, and in
// English from the catalogue the build compiles.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QFrame>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/best_play.h"
#include "engine/board.h"
#include "engine/cell_bits.h"
#include "engine/move_value.h"
#include "english_catalogue.h"
#include "game/controller.h"
#include "game/main_window.h"
#include "game/status_text.h"
#include "platform/internal/qt_font.h"
#include "platform/internal/scaling.h"
#include "platform/internal/screen_fit.h"
#include "platform/internal/widgets.h"
#include "window_driver.h"

namespace {

using game::Form1;

// The window's zoom on a 1366 x 768 screen with a panel of 32 pixels and a title bar.
double ZoomOnA1366x768Screen() {
  const QSize client(Form1->ClientWidth(), Form1->ClientHeight());
  const QMargins frame(1, 24, 1, 1);
  const std::optional<platform::ScreenPlacement> fit = platform::FitInside(
      QRect(0, 0, 1366, 768 - 32), QRect(QPoint(0, 0), client.grownBy(frame)), frame, client, 1.0);
  return fit ? fit->zoom : 1.0;
}

// The widest text of each kind the controller writes, composed as it composes them: the widest
// mark letter, and two-digit values and counts in place of the real ones, a three-digit number in
// a series of puzzles.
std::vector<std::string> WidestTexts() {
  using namespace game;
  // Digits are of one width, and "W" is the widest letter: W26.
  constexpr engine::MoveValue value = engine::WinNow + 1 - 26;
  const int counts[3] = {14, 14, 14};
  // A puzzle's end counts only marks that won fastest: any other was taken back before it went on.
  const int puzzleCounts[3] = {14, 0, 0};
  const std::string lesson = LessonPart(2, value);
  const std::string puzzleTurn = PuzzleTurnLine(999, 1) + PuzzleGoalPart(14);
  return {
      ThinkingLine(1) + lesson,
      TurnLine(1, 2) + lesson + RefutationPart(1, value),
      TurnLine(1, 0) + lesson + RefutationPart(1, value),
      TurnLine(1, 1) + CoachOnPart(true, false),
      TurnLine(1, 2) + CoachOnPart(true, false),
      puzzleTurn + CoachOnPart(true, true),
      puzzleTurn + TryAgainPart(),
      puzzleTurn + CoachOnPart(false, true),
      PuzzleMissedLine(1, value),
      PuzzleMissedLine(1, engine::Draw),
      PuzzleMissedLine(1, engine::Draw - 1),
      WinnerLine(1, 2) + PuzzleSolvedPart(true, 14) + SummaryPart(1, puzzleCounts),
      WinnerLine(1, 2) + PuzzleSolvedPart(false, 14) + SummaryPart(1, puzzleCounts),
      WinnerLine(1, 1) + SummaryPart(2, counts),
      WinnerLine(1, 0) + FullCubeLine() + SummaryPart(1, counts) + SummaryPart(2, counts),
      AnalysingLine(),
  };
}

// Every status text of coached games through the controller: two people and against the
// computer at each level, the person playing at random, and puzzles with the coach, a wrong mark
// taken back, the bulb and the solution.
std::vector<std::string> PlayedTexts() {
  using namespace game;
  std::vector<std::string> texts;
  AttachControllerSinks(
      {[&texts](const std::string& text, platform::TColor) { texts.push_back(text); }, nullptr,
       nullptr, nullptr});
  std::mt19937 person(7);
  for (int level = 0; level <= opponent::StrongestLevel; ++level)
    for (engine::Player computer : {1, 2}) {
      engine::ResetBoard();
      SetUpGame({{},
                 level == 0 ? engine::Player{0} : computer,
                 std::max(level, 1),
                 opponent::RandomSource(level),
                 true});
      StartGame();
      while (CurrentGameState() != GameOver) {
        if (CurrentGameState() == AwaitingReply) {
          ReplyDue();
          continue;
        }
        engine::CellIndex cell;
        do
          cell = static_cast<engine::CellIndex>(1 + person() % engine::CellTotal);
        while (engine::Board[cell] != engine::Empty);
        TrackHover(cell);
        ExecuteCommand(PlaceMark);
      }
    }
  engine::ResetBoard();
  SetUpGame({{},
             0,
             opponent::DefaultLevel,
             opponent::RandomSource(1),
             true,
             opponent::MakePuzzleSeries(3)});
  StartGame();
  const auto place = [](engine::CellIndex cell) {
    TrackHover(cell);
    ExecuteCommand(PlaceMark);
    ReplyDue();
  };
  for (int puzzle = 0; puzzle < 3; ++puzzle) {
    const engine::CellMask best = engine::ValueMoves().bestCells;
    engine::CellIndex wrong = 1;
    while (engine::Board[wrong] != engine::Empty || (best & engine::CellBit(wrong)))
      ++wrong;
    place(wrong);
    ExecuteCommand(TakeBack);
    ExecuteCommand(Analyse);
    while (CurrentGameState() == AwaitingMove)
      place(engine::LowestCell(engine::ValueMoves().bestCells));
    ExecuteCommand(NewGame);
  }
  AttachControllerSinks({});
  return texts;
}

// The widest of each kind and those of the games played, in the language the catalogues give.
std::vector<std::string> AllTexts() {
  std::vector<std::string> texts = WidestTexts();
  for (std::string& text : PlayedTexts())
    texts.push_back(std::move(text));
  return texts;
}

void ExpectEachFits(const std::vector<std::string>& texts) {
  const QFrame& label = static_cast<const QFrame&>(*platform::WidgetOf(*Form1->msgtext));
  const int edge = label.frameWidth();
  const double shrunk = ZoomOnA1366x768Screen();
  ASSERT_LT(shrunk, 1.0) << "the window shrinks on that screen";
  double fullest = 0;
  std::string widest;
  for (const double zoom : {1.0, shrunk})
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
      // The label's font and width as the window zooms them, on a screen of that scale, whose
      // device pixels the text is laid out in.
      QFont font = platform::ToQFont(platform::ZoomedFont(Form1->msgtext->Font(), zoom));
      font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
      const QFontMetricsF metrics(font);
      const double room = (platform::DeviceEdge(Form1->msgtext->Width(), zoom) - 2 * edge) * scale;
      for (const std::string& text : texts) {
        const double width = metrics.horizontalAdvance(QString::fromStdString(text));
        EXPECT_LE(width, room) << "\"" << text << "\" at zoom " << zoom << ", scale " << scale;
        if (width / room > fullest) fullest = width / room, widest = text;
      }
    }
  std::printf("fullest: \"%s\", %.0f %% of the room\n", widest.c_str(), 100 * fullest);
}

using StatusFitTest = window_test::LiveWindowTest;

TEST_F(StatusFitTest, EveryTextTheControllerWritesFitsTheStatusLine) {
  ExpectEachFits(AllTexts());
}

TEST_F(StatusFitTest, EveryEnglishTextFitsTheStatusLine) {
  std::vector<std::string> texts;
  {
    const EnglishCatalogue english;
    // Measured in English, not in the Dutch a missing catalogue would leave.
    ASSERT_EQ(game::TurnLine(1, 2), "O (you) to move");
    texts = AllTexts();
  }
  ASSERT_EQ(game::TurnLine(1, 2), "O (u)  aan zet") << "Dutch again after the English";
  ExpectEachFits(texts);
}

}  // namespace
