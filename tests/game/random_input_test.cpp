// SPDX-License-Identifier: GPL-3.0-or-later
// Long seeded sequences of everything a user can do to the window, analyses included, with the
// program's promises checked after every event. A failure names the seed and the event.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "game/main_window.h"
#include "game/players.h"
#include "game/status_text.h"
#include "platform/application.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/widgets.h"
#include "window_driver.h"

namespace {

using namespace window_test;
using game::Form1;

// Plays thousands of seeded random events on the live window and checks the game after each one.
// The user object draws an action, sends it through the window helpers and returns a description
// for the failure message. It leaves a top-level analyse click to the test body, which runs the
// analysis and feeds further random events into it. Afterwards the engine's move list, board, game
// state and status line are checked against each other, and the board's pixels against a picture
// taken at the start of the seed. The first broken check ends that seed's run.
constexpr int EventsPerSeed = 3000;
constexpr std::uint32_t Seeds[] = {1, 20261215, 4242};
// What each seed's storm must reach for its checks to mean anything: analyses that let events
// through, events that landed inside one, games won and marks on the board at once. Each seed
// reaches half as much again or more (at least 156 analyses, 258 events inside, 14 wins and 13
// marks), so a change of the sequences alone stays clear of these.
constexpr int MinimumAnalyses = 80;
constexpr int MinimumEventsInside = 120;
constexpr int MinimumWins = 7;
constexpr int MinimumMostMarks = 9;

// What the program promises whenever no analysis runs; the first broken promise, or "".
std::string BrokenPromise() {
  std::vector<engine::CellContent> expected(28, engine::Empty);
  for (int level = 1; level <= engine::MoveCount; ++level) {
    const int cell = engine::PlyStack[level].cell;
    if (cell < 1 || cell > 27 || expected[cell] != engine::Empty)
      return "move " + std::to_string(level) + " names cell " + std::to_string(cell);
    expected[cell] = engine::PlayerOfLevel(level);
  }
  for (int cell = 0; cell <= 27; ++cell)
    if (engine::Board[cell] != expected[cell])
      return "Board[" + std::to_string(cell) + "] disagrees with the moves played";

  engine::LineRecord line{};
  const bool lastMoveWon =
      engine::MoveCount > 0 &&
      engine::FindCompletedLine(line, engine::PlayerOfLevel(engine::MoveCount));
  const bool otherHasLine =
      engine::FindCompletedLine(line, engine::PlayerOfLevel(engine::MoveCount + 1));
  if (otherHasLine) return "the player to move holds a complete line";
  if ((game::CurrentGameState() == game::GameOver) != lastMoveWon)
    return "GameOver does not match whether the last move completed a line";
  if (game::CurrentGameState() != game::GameOver && game::CurrentGameState() != game::AwaitingMove)
    return "state " + std::to_string(game::CurrentGameState()) + " outside an analysis";

  const engine::Player toMove = engine::PlayerToMove();
  const engine::Player moved = engine::PlayerOfLevel(engine::MoveCount);
  const bool over = game::CurrentGameState() == game::GameOver;
  const std::string text = over ? game::WinnerLine(moved, 0) : game::TurnLine(toMove, 0);
  const platform::TColor colour = over ? platform::clBlack : game::PlayerColour(toMove);
  if (StatusText() != text || StatusColour() != colour)
    return "status line reads '" + StatusText() + "' for '" + text + "'";

  const int hover = game::CurrentHoverCell();
  if (hover > 27 && hover != game::NoHoverAfterMove) return "HoverCell " + std::to_string(hover);
  return "";
}

// The board's surface outside the cells: what PaintBoard drew there must stay.
class StaticBoard {
 public:
  // Call this while the surface shows the board as it should stay. The copy is a deep one, so
  // later painting can't alter it.
  void Remember() {
    reference_ = platform::SurfaceOf(Form1->PaintBox1->Canvas).copy();
    cellSpans_.assign(reference_.height(), {});
    for (int cell = 1; cell <= 27; ++cell) {
      const platform::TRect r = game::CellRect(static_cast<engine::CellIndex>(cell));
      for (int y = r.Top; y < r.Bottom; ++y)
        cellSpans_[y].push_back({r.Left, r.Right});
    }
    // Cells were added in number order, while the comparison sweeps each row from left to right.
    for (auto& spans : cellSpans_)
      std::sort(spans.begin(), spans.end());
  }
  // Compares only the gaps between cells. With spans [10, 20) and [30, 40) in a row 50 wide, it
  // compares 0 to 10, 20 to 30 and 40 to 50. Pixels are read as 32-bit words and the bounds come
  // from the reference, so the surface must keep its format and size.
  std::string Changed() const {
    const QImage& now = platform::SurfaceOf(Form1->PaintBox1->Canvas);
    for (int y = 0; y < reference_.height(); ++y) {
      const auto* a = reinterpret_cast<const std::uint32_t*>(now.constScanLine(y));
      const auto* b = reinterpret_cast<const std::uint32_t*>(reference_.constScanLine(y));
      int x = 0;
      auto differs = [&](int from, int to) {
        // An empty gap, as when a cell starts at the left border or where the last one ended,
        // counts as unchanged.
        return from < to && std::memcmp(a + from, b + from, (to - from) * sizeof *a) != 0;
      };
      for (const auto& [left, right] : cellSpans_[y]) {
        if (differs(x, left)) return "row " + std::to_string(y) + " changed outside the cells";
        x = right;
      }
      if (differs(x, reference_.width()))
        return "row " + std::to_string(y) + " changed outside the cells";
    }
    return "";
  }

 private:
  QImage reference_;
  std::vector<std::vector<std::pair<int, int>>> cellSpans_;  // per row: [left, right) of cells
};

class RandomUser {
 public:
  explicit RandomUser(std::uint32_t seed) : random_(seed) {}

  // Does one thing a user can do and says what it was.
  std::string Act(bool insideAnalysis) {
    const int pick = Below(100);
    if (pick < 40) {
      const int cell = 1 + Below(27);
      const QPoint p = CellCentre(cell);
      const int x = p.x() + Below(21) - 10, y = p.y() + Below(21) - 10;
      MoveOnBoard(x, y);
      return "move to (" + std::to_string(x) + ", " + std::to_string(y) + ") near cell " +
             std::to_string(cell);
    }
    if (pick < 47) {
      const int x = Below(900) - 100, y = Below(900) - 100;
      MoveOnBoard(x, y);
      return "move to (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
    if (pick < 77) {
      static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
      static const Qt::KeyboardModifiers shifts[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                     Qt::ControlModifier};
      const int b = Below(3), s = Below(3);
      // The right button where no cell is under the pointer opens the game menu, which the
      // user leaves again.
      DismissNextMenu();
      PressOnBoard(Below(721), Below(713), buttons[b], shifts[s]);
      return "press button " + std::to_string(b) + " with shift " + std::to_string(s);
    }
    if (pick < 82) {
      const bool repeat = Below(2);
      TypeBackspace(repeat);
      return repeat ? "Backspace repeat" : "Backspace";
    }
    if (pick < 85) {
      static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_A, Qt::Key_Delete,
                                     Qt::Key_Space};
      const int k = Below(5);
      QTest::keyClick(WidgetOf(*Form1), keys[k]);
      return "key " + std::to_string(keys[k]);
    }
    if (pick < 88) return Click(Form1->backBtn), "take-back button";
    if (pick < 89) return Click(Form1->newBtn), "new-game button";
    if (pick < 91) return Click(Form1->Image2), "logo";
    if (pick < 94) {
      Form1->PaintBox1->Invalidate();
      platform::Application->ProcessMessages();
      return "repaint";
    }
    if (insideAnalysis) return Click(Form1->analyseBtn), "analyse button inside the analysis";
    return "analyse button";  // the caller runs the analysis with events inside its reports
  }

  // Gives 0 to n - 1; n must be positive. The standard fixes the generator's output but not that
  // of its distributions, so a plain remainder keeps the draws reproducible.
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

 private:
  std::mt19937 random_;
};

// The fixture records the logo's link instead of opening it, so random clicks there start no
// browser.
class RandomInputTest : public LiveWindowTest {};

TEST_F(RandomInputTest, KeepsEveryPromiseUnderLongRandomSequences) {
  for (std::uint32_t seed : Seeds) {
    game::ExecuteCommand(game::NewGame);
    StaticBoard board;
    board.Remember();
    RandomUser user(seed);
    std::string failure;
    int wins = 0, analyses = 0, eventsInside = 0, mostMarks = 0;
    for (int event = 0; event < EventsPerSeed && failure.empty(); ++event) {
      const bool wasOver = game::CurrentGameState() == game::GameOver;
      std::string what = user.Act(false);
      if (what == "analyse button") {
        // Some of the user's next events land inside the analysis's reports.
        const int moves = engine::MoveCount;
        std::vector<engine::CellContent> game(engine::Board, engine::Board + 28);
        analyses += ClickAnalyseWhile([&] {
          for (int i = user.Below(4); i > 0 && failure.empty(); --i) {
            what += ", then " + user.Act(true);
            if (game::CurrentGameState() != game::Analysing) continue;
            ++eventsInside;
            if (engine::MoveCount != moves) failure = "MoveCount changed during the analysis";
            for (int c = 1; c <= 27; ++c)
              if (game[c] != engine::Empty && engine::Board[c] != game[c])
                failure = "a played mark changed during the analysis";
            if (StatusText() != game::AnalysingLine())
              failure = "status changed during the analysis";
          }
        });
      }
      wins += !wasOver && game::CurrentGameState() == game::GameOver;
      mostMarks = std::max(mostMarks, int{engine::MoveCount});
      if (failure.empty()) failure = BrokenPromise();
      if (failure.empty()) failure = board.Changed();
      if (!failure.empty())
        ADD_FAILURE() << "seed " << seed << ", event " << event << " (" << what << "): " << failure;
    }
    EXPECT_GE(analyses, MinimumAnalyses) << "seed " << seed;
    EXPECT_GE(eventsInside, MinimumEventsInside) << "seed " << seed;
    EXPECT_GE(wins, MinimumWins) << "seed " << seed;
    EXPECT_GE(mostMarks, MinimumMostMarks) << "seed " << seed;
  }
}

}  // namespace
