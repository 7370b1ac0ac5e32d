// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/canvas.h"
#include "platform/internal/qt_font.h"

namespace {

using namespace platform;

// Every channel has to be below half, so the faint antialiased rim of a black glyph does not count
// as dark.
bool Dark(TColor colour) {
  return RedOf(colour) < 0x80 && GreenOf(colour) < 0x80 && BlueOf(colour) < 0x80;
}

// The start values lose against the first inked pixel. A canvas without ink keeps them, so bottom
// stays -1, less than top.
struct Ink {
  int top = 1 << 20;
  int bottom = -1;
  int left = 1 << 20;
  int darkInCell = 0;
};

// Where the text's pixels went on a white canvas, and how many dark ones lie in the cell.
Ink InkOf(const TCanvas& canvas, int x, int y, int width, int height) {
  Ink ink;
  for (int row = 0; row < canvas.Height(); ++row) {
    for (int column = 0; column < canvas.Width(); ++column) {
      const TColor colour = canvas.Pixels(column, row);
      // Anything not pure white is ink, a filled background too, so callers measuring glyphs draw
      // with a clear brush.
      if (colour == clWhite) continue;
      ink.top = std::min(ink.top, row);
      ink.bottom = std::max(ink.bottom, row);
      ink.left = std::min(ink.left, column);
      // The cell excludes its right and bottom edges: x 30 and width 20 cover columns 30 to 49.
      // Only the dark count is limited to it; the extents cover the whole canvas, which is how ink
      // outside the cell is noticed.
      const bool inCell = column >= x && column < x + width && row >= y && row < y + height;
      if (inCell && Dark(colour)) ++ink.darkInCell;
    }
  }
  return ink;
}

TEST(CanvasTextOut, GlyphsLieInTheCharacterCellWhoseTopLeftIsTheGivenPoint) {
  const int heights[] = {18, 42, 62, -21};
  for (int height : heights) {
    SCOPED_TRACE("font height " + std::to_string(height));
    TCanvas canvas(260, 140, clWhite);
    canvas.Font = {"Arial", height, clBlack};
    canvas.Brush.Style = bsClear;
    const int x = 30;
    const int y = 20;
    canvas.TextOut(x, y, "Hg");
    const int width = canvas.TextWidth("Hg");
    const int cell = canvas.TextHeight("Hg");
    const Ink ink = InkOf(canvas, x, y, width, cell);
    EXPECT_GT(ink.darkInCell, 0);
    EXPECT_GE(ink.top, y) << "ink above the cell";
    // One column of slack on the left allows for the soft edge of the first glyph.
    EXPECT_GE(ink.left, x - 1) << "ink left of the cell";
    EXPECT_LT(ink.bottom, y + cell) << "ink below the cell";
    // The internal leading lies above the capitals, so their top is not at the cell's top.
    EXPECT_GT(ink.top, y);
  }
}

TEST(CanvasTextOut, SolidBrushFillsTheCellAndClearBrushPaintsOnlyGlyphs) {
  constexpr TColor green = RgbColour(0, 200, 0);
  const struct {
    TBrushStyle style;
    TColor cellCorner;
  } cases[] = {{bsSolid, green}, {bsClear, clWhite}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style == bsSolid ? "solid" : "clear");
    TCanvas canvas(200, 100, clWhite);
    canvas.Font = {"Arial", 30, clBlack};
    canvas.Brush = {green, c.style};
    canvas.TextOut(20, 10, "Hg");
    // The last column inside the cell: a text 40 wide from 20 ends at 59, so the fill must reach
    // 59 and leave 60 white.
    const int right = 20 + canvas.TextWidth("Hg") - 1;
    const int bottom = 10 + canvas.TextHeight("Hg") - 1;
    EXPECT_EQ(canvas.Pixels(20, 10), c.cellCorner);
    EXPECT_EQ(canvas.Pixels(right, 10), c.cellCorner);
    EXPECT_EQ(canvas.Pixels(20, bottom), c.cellCorner);
    EXPECT_EQ(canvas.Pixels(19, 10), clWhite);
    EXPECT_EQ(canvas.Pixels(20, 9), clWhite);
    EXPECT_EQ(canvas.Pixels(right + 1, 10), clWhite);
    EXPECT_EQ(canvas.Pixels(20, bottom + 1), clWhite);
  }
}

// A positive height is the whole character cell, a negative one the em without the leading.
TEST(CanvasFont, PositiveHeightIsTheCellAndNegativeHeightIsThePixelSize) {
  for (int height : {13, 18, 42, 52, 62}) {
    SCOPED_TRACE("height " + std::to_string(height));
    TCanvas canvas(10, 10);
    canvas.Font.Height = height;
    // Font sizes are whole pixels, so not every cell height can be met exactly; one pixel of
    // difference is accepted.
    EXPECT_NEAR(canvas.TextHeight("X"), height, 1);
    canvas.Font.Height = -height;
    EXPECT_EQ(ToQFont(canvas.Font).pixelSize(), height);
    EXPECT_GT(canvas.TextHeight("X"), height + 1) << "the cell includes the leading";
  }
}

// The size search must pick what a walk over every size picks: the nearest cell, the smaller
// size on a tie.
TEST(CanvasFont, PixelSizeForACellIsTheNearestOfAllSizes) {
  const QString family("Arial");
  for (int height = 1; height <= 80; ++height) {
    int nearest = 1;
    // Starts at the error a cell of height 0 would have, so a size is taken only if it comes
    // closer than that; otherwise the answer stays 1.
    int nearestError = height;
    for (int size = 1; size <= height; ++size) {
      QFont font(family);
      font.setPixelSize(size);
      const QFontMetrics metrics(font);
      const int error = std::abs(metrics.ascent() + metrics.descent() - height);
      // Sizes are tried in rising order and an equal error does not replace the earlier one. For a
      // height of 20, cells of 19 and 21 both miss by 1, and the smaller size is kept.
      if (error < nearestError) {
        nearest = size;
        nearestError = error;
      }
    }
    EXPECT_EQ(platform::PixelSizeForCell(family, height), nearest) << "height " << height;
  }
}

TEST(CanvasFont, PositiveHeightDrawsSmallerGlyphsThanTheSameNegativeHeight) {
  int inkHeight[2] = {};
  const int heights[2] = {62, -62};
  for (int i = 0; i < 2; ++i) {
    TCanvas canvas(120, 120, clWhite);
    canvas.Font = {"Arial", heights[i], clBlack};
    canvas.Brush.Style = bsClear;
    canvas.TextOut(10, 10, "H");
    // The empty cell leaves the dark count at 0; only the extents are used here.
    const Ink ink = InkOf(canvas, 0, 0, 0, 0);
    // Both extents are inclusive: ink in rows 20 to 49 is 30 high.
    inkHeight[i] = ink.bottom - ink.top + 1;
  }
  EXPECT_LT(inkHeight[0], inkHeight[1]);
}

TEST(CanvasFont, TextColourComesFromTheFont) {
  TCanvas canvas(100, 60, clWhite);
  canvas.Font = {"Arial", 40, clRed};
  // A pen colour unlike the font's: text drawn with the pen would leave no pixel of pure red to
  // count.
  canvas.Pen.Color = clBlue;
  canvas.Brush.Style = bsClear;
  canvas.TextOut(5, 5, "H");
  int red = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const TColor colour = canvas.Pixels(x, y);
      // Red blended into white keeps its red channel full while green drops, so a half-covered
      // pixel is about (255, 127, 127). Untouched white passes because its channels are equal.
      EXPECT_GE(RedOf(colour), GreenOf(colour)) << "at (" << x << ", " << y << ")";
      // Counts fully covered pixels only, since blended edges differ from clRed.
      red += colour == clRed;
    }
  }
  EXPECT_GT(red, 0);
}

}  // namespace
