// SPDX-License-Identifier: GPL-3.0-or-later
// What the board draws for each change of a coached game against the computer: every cell whose
// look changes once, no other cell, and no cell twice. A cell is drawn when its ground is filled,
// the first thing its drawing does, so the canvas's calls that fill exactly a cell's area count
// its drawings.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/board.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "platform/canvas.h"
#include "platform/internal/canvas_surface.h"

namespace game {
namespace {

constexpr int BoardWidth = 721, BoardHeight = 713;

class CellDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModules();
    AttachBoardCanvas(&canvas);
    platform::SetChangeHook(canvas, [this](const platform::TRect& area) {
      ++calls;
      for (int cell = 1; cell <= engine::CellTotal; ++cell)
        if (area == CellRect(static_cast<engine::CellIndex>(cell))) ++drawn[cell];
    });
    SetUpGame({{}, 2, opponent::DefaultLevel, opponent::RandomSource(1), true});
    StartGame();
    PaintBoard();
  }
  void TearDown() override { ResetModules(); }

  // The cells drawn by change, each as often as it was drawn; and the canvas's calls.
  struct Drawing {
    std::array<int, engine::CellTotal + 1> drawn;
    int calls;
  };
  Drawing During(const std::function<void()>& change) {
    drawn = {};
    calls = 0;
    change();
    return {drawn, calls};
  }
  static void Place(engine::CellIndex cell) {
    TrackHover(cell);
    ExecuteCommand(PlaceMark);
  }
  static engine::CellMask Cells(std::initializer_list<int> cells) {
    engine::CellMask mask = 0;
    for (const int cell : cells)
      mask |= engine::CellBit(static_cast<engine::CellIndex>(cell));
    return mask;
  }
  static void ExpectDrawnOnce(const Drawing& drawing, engine::CellMask cells,
                              const std::string& what) {
    for (int cell = 1; cell <= engine::CellTotal; ++cell) {
      const bool changed = cells & engine::CellBit(static_cast<engine::CellIndex>(cell));
      EXPECT_EQ(drawing.drawn[cell], changed ? 1 : 0) << what << ", cell " << cell;
    }
    std::printf("%s: %d canvas calls\n", what.c_str(), drawing.calls);
  }

  platform::TCanvas canvas{BoardWidth, BoardHeight, platform::clWhite};
  std::array<int, engine::CellTotal + 1> drawn{};
  int calls = 0;
};

// O opens on a corner, a mistake: its sign, the lesson on the centre and the refutation, the
// computer's reply there; then O's best mark replaces the whole grade and unframes the reply;
// take-back and a new game draw each cell they change once.
TEST_F(CellDrawingTest, EachChangeDrawsTheCellsWhoseLookChangesOnce) {
  const Drawing mark = During([] { Place(1); });
  const Grade first = ShownGrade();
  ASSERT_EQ(first.cell, 1);
  ASSERT_EQ(first.betterCells, Cells({14}));
  ASSERT_EQ(first.reply, 14);
  ExpectDrawnOnce(mark, Cells({1, 14}), "a mistake's mark with the coach");

  const Drawing reply = During(ReplyDue);
  ASSERT_EQ(engine::MoveCount, 2);
  const engine::CellIndex replied = engine::PlyStack[2].cell;
  ExpectDrawnOnce(reply, engine::CellBit(replied), "the computer's reply");

  const engine::CellIndex next = engine::Board[2] == engine::Empty ? 2 : 4;
  const Drawing nextMark = During([next] { Place(next); });
  engine::CellMask changed = engine::CellBit(next) | Cells({1, 14}) | engine::CellBit(replied) |
                             ShownGrade().betterCells | RefutationCells(ShownGrade());
  ExpectDrawnOnce(nextMark, changed, "the next mark with the coach");

  const Grade shown = ShownGrade();
  ReplyDue();
  const engine::CellIndex secondReply = engine::PlyStack[4].cell;
  const Drawing takeBack = During([] { ExecuteCommand(TakeBack); });
  ExpectDrawnOnce(takeBack,
                  engine::CellBit(next) | engine::CellBit(secondReply) | shown.betterCells |
                      RefutationCells(shown),
                  "take-back");

  engine::CellMask all = 0;
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    all |= engine::CellBit(static_cast<engine::CellIndex>(cell));
  ExpectDrawnOnce(During([] { ExecuteCommand(NewGame); }), all, "a new game");
}

}  // namespace
}  // namespace game
