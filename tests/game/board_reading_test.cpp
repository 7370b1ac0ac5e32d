// SPDX-License-Identifier: GPL-3.0-or-later
// The board in words, as a screen reader reads it and the help says it: the cells' names follow
// the drawing, and each name and description says what the view shows on the cell now. The view
// draws on a canvas without pixels; only its state is read.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/best_play.h"
#include "engine/board.h"
#include "engine/cell_bits.h"
#include "engine/move_value.h"
#include "fresh_board_test.h"
#include "fresh_modules.h"
#include "game/board_reading.h"
#include "game/board_view.h"
#include "game/cell_names.h"
#include "game/players.h"
#include "platform/canvas.h"

namespace game {
namespace {

using engine::CellIndex;

struct Place {
  int layer, row, column;
};

Place PlaceNamed(CellIndex cell) {
  Place place{};
  char size[16] = {};
  const std::string name = CellName(cell);
  EXPECT_EQ(std::sscanf(name.c_str(), "laag %d, %15[a-z], rij %d, kolom %d", &place.layer, size,
                        &place.row, &place.column),
            4)
      << name;
  EXPECT_EQ(size, std::string(LayerSizeWords[place.layer - 1])) << name;
  return place;
}

// Rows go down the drawing and columns to the right within a layer, and the layers from the
// largest to the smallest, so that a person who sees the board and one who hears it count alike.
TEST(CellNames, FollowTheDrawing) {
  std::set<std::string> names;
  for (int a = 1; a <= engine::CellTotal; ++a) {
    const auto cell = static_cast<CellIndex>(a);
    names.insert(CellName(cell));
    const Place at = PlaceNamed(cell);
    const platform::TRect r = CellRect(cell);
    for (int b = 1; b <= engine::CellTotal; ++b) {
      const auto other = static_cast<CellIndex>(b);
      const Place there = PlaceNamed(other);
      const platform::TRect o = CellRect(other);
      if (there.layer == at.layer && there.column == at.column && there.row > at.row) {
        EXPECT_GT(o.Top, r.Top) << CellName(other) << " is not below " << CellName(cell);
      }
      if (there.layer == at.layer && there.row == at.row && there.column > at.column) {
        EXPECT_GT(o.Left, r.Left) << CellName(other) << " is not right of " << CellName(cell);
      }
      if (there.layer > at.layer) {
        EXPECT_LT(o.Right - o.Left, r.Right - r.Left)
            << CellName(other) << " is not smaller than " << CellName(cell);
      }
    }
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(engine::CellTotal));
  EXPECT_EQ(CellName(1), "laag 1, groot, rij 1, kolom 1");
  EXPECT_EQ(CellName(14), "laag 2, middel, rij 2, kolom 2");
}

using BoardReadingTest = FreshBoardTest;

TEST_F(BoardReadingTest, NamesSayTheMarkAndTheValueWrittenOnTheCell) {
  engine::PlayMove(14);
  engine::PlayMove(1);
  ShowChange(engine::CellBit(14) | engine::CellBit(1), 0, {});
  EXPECT_EQ(CellReadingName(14), "laag 2, middel, rij 2, kolom 2, O");
  EXPECT_EQ(CellReadingName(1), "laag 1, groot, rij 1, kolom 1, X");
  EXPECT_EQ(CellReadingName(2), "laag 1, groot, rij 1, kolom 2, leeg");
  AnnotateCell(2, engine::WinNow - 4);
  EXPECT_EQ(CellReadingName(2), "laag 1, groot, rij 1, kolom 2, leeg, W5");
  // Drawing the cell afresh wipes the value from it, and so from its name.
  DrawCell(2, BoardBackground);
  EXPECT_EQ(CellReadingName(2), "laag 1, groot, rij 1, kolom 2, leeg");
}

TEST_F(BoardReadingTest, DescriptionsSayWhatElseIsDrawnOnTheCell) {
  engine::CellMask played = 0;
  for (CellIndex cell : {14, 1, 3, 2, 5}) {
    engine::PlayMove(cell);
    played |= engine::CellBit(cell);
  }
  ShowChange(played, 2,
             {5, engine::Verdict::Slower, engine::CellBit(7), PlayerColour(1), engine::CellBit(8),
              PlayerColour(2)});
  ShowWinningLine({1, 2, 3});
  const struct {
    CellIndex cell;
    std::string description;
  } cases[] = {
      {5, "coach, minder goed"},   {7, "omlijnd, betere zet"},
      {8, "X wint hier, omlijnd"}, {2, "laatste zet van de computer, winnende lijn"},
      {1, "winnende lijn"},        {4, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CellReadingDescription(c.cell), c.description) << "cell " << int(c.cell);
  // A repaint paints the line's cells plain while the line still counts as shown; what stays
  // drawn on them is still read, the highlight no more.
  PaintBoard();
  ASSERT_TRUE(IsWinningLineShown());
  EXPECT_EQ(CellReadingDescription(1), "");
  EXPECT_EQ(CellReadingDescription(2), "laatste zet van de computer");
  EXPECT_EQ(CellReadingDescription(5), "coach, minder goed");
}

TEST_F(BoardReadingTest, PartsAreTheCellsLayerByLayer) {
  const platform::TAccessibleParts parts = BoardReading();
  ASSERT_EQ(parts.Groups.size(), 3u);
  int part = 0;
  for (int z = 0; z < 3; ++z) {
    // Unnamed, so that the layer is said once, in the cell's name, on the way into it.
    EXPECT_EQ(parts.Groups[z].Name, "");
    EXPECT_EQ(parts.Groups[z].Description, LayerName(z));
    ASSERT_EQ(parts.Groups[z].Count, 9);
    for (int i = 0; i < 9; ++i, ++part) {
      const auto cell = static_cast<CellIndex>(part + 1);
      EXPECT_EQ(CellCoordinates(cell).z, z);
      EXPECT_EQ(parts.PartName(part), CellReadingName(cell));
      EXPECT_EQ(parts.PartBounds(part), CellRect(cell));
    }
  }
}

}  // namespace
}  // namespace game
