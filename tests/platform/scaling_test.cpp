// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/canvas.h"
#include "platform/internal/canvas_surface.h"
#include "platform/internal/qt_values.h"
#include "platform/internal/scaling.h"
#include "platform/internal/screen_fit.h"

namespace {

using namespace platform;

constexpr double Scales[] = {0.6, 0.93, 1.0, 1.25, 1.5, 1.75, 2.0, 3.0};

// Neighbouring pixels share their device edge, so rows of pixels tile the device row without a
// gap or an overlap; below 1 a pixel may share a column with its neighbour but never loses it.
TEST(Scaling, DesignPixelsTileTheDeviceWithoutGapsAndEachKeepsAtLeastOneColumn) {
  for (double scale : Scales) {
    int reached = 0;
    for (int x = 0; x < 200; ++x) {
      const QRect block = DeviceRect({x, 0, x + 1, 1}, scale);
      ASSERT_GE(block.width(), 1) << "scale " << scale << " x " << x;
      if (scale >= 1.0) {
        EXPECT_EQ(block.left(), reached) << "scale " << scale << " x " << x;
        EXPECT_LE(block.width(), static_cast<int>(scale) + 1) << "scale " << scale;
      } else {
        EXPECT_LE(block.left(), reached) << "scale " << scale << " x " << x;
      }
      reached = block.right() + 1;
    }
    EXPECT_EQ(reached, DeviceEdge(200, scale)) << "scale " << scale;
  }
}

TEST(Scaling, AWholeScaleMakesEveryPixelASquareBlock) {
  for (int scale : {2, 3}) {
    for (int x : {0, 1, 17, 720}) {
      EXPECT_EQ(DeviceRect({x, x, x + 1, x + 1}, scale), QRect(x * scale, x * scale, scale, scale));
    }
  }
}

TEST(Scaling, DevicePositionsMapBackToThePixelThatOwnsThem) {
  for (double scale : Scales) {
    for (int x = 0; x < 100; ++x) {
      const QRect block = DeviceRect({x, 0, x + 1, 1}, scale);
      if (scale < 1.0) continue;
      EXPECT_EQ(DesignPosition(block.left(), scale), x) << "scale " << scale;
      EXPECT_EQ(DesignPosition(block.right(), scale), x) << "scale " << scale;
    }
  }
}

// The device pixels a design pixel owns at a scale, as a screen at that scale must show it:
// from its own edge rounded to the next one rounded, at least one.
QRect BlockOf(int x, int y, double scale) {
  const auto edge = [scale](int design) { return static_cast<int>(std::lround(design * scale)); };
  return QRect(QPoint(edge(x), edge(y)), QPoint(std::max(edge(x + 1), edge(x) + 1) - 1,
                                                std::max(edge(y + 1), edge(y) + 1) - 1));
}

// What a picture drawn at 100 % becomes at a scale of 1 or more: every pixel its block.
QImage Blocks(const TCanvas& design, double scale) {
  const QRect last = BlockOf(design.Width() - 1, design.Height() - 1, scale);
  QImage enlarged(last.right() + 1, last.bottom() + 1, QImage::Format_RGB32);
  for (int y = 0; y < design.Height(); ++y)
    for (int x = 0; x < design.Width(); ++x) {
      const QRect block = BlockOf(x, y, scale);
      for (int by = block.top(); by <= block.bottom(); ++by)
        for (int bx = block.left(); bx <= block.right(); ++bx)
          enlarged.setPixel(bx, by, ToQRgb(design.Pixels(x, y)));
    }
  return enlarged;
}

void DrawShapes(TCanvas& canvas) {
  canvas.Brush = {clSilver, bsSolid};
  canvas.FillRect({5, 5, 30, 20});
  canvas.Pen = {clRed, 1};
  canvas.MoveTo(2, 38);
  canvas.LineTo(57, 1);
  canvas.Pen = {clBlue, 3};
  canvas.MoveTo(10, 30);
  canvas.LineTo(50, 30);
  canvas.SetPixel(59, 39, clGray);
}

// Lines, fills and single pixels on a scaled canvas come out as the same drawing at 100 %
// enlarged, block for block, and read back as the design pixels they are.
TEST(Scaling, ShapesOnAScaledCanvasAreTheDesignPixelsEnlarged) {
  TCanvas design(60, 40, clWhite);
  DrawShapes(design);
  for (double scale : {1.5, 2.0, 3.0, 0.8}) {
    TCanvas canvas(60, 40, clWhite);
    SetDeviceScale(canvas, scale);
    DrawShapes(canvas);
    const QImage& device = SurfaceOf(canvas);
    ASSERT_EQ(device.size(), QSize(std::lround(60 * scale), std::lround(40 * scale)))
        << "scale " << scale;
    if (scale >= 1.0) {
      EXPECT_TRUE(device == Blocks(design, scale)) << "scale " << scale;
      for (const auto& [x, y] : {std::pair{0, 0}, {6, 6}, {10, 30}, {59, 39}})
        EXPECT_EQ(canvas.Pixels(x, y), design.Pixels(x, y)) << "scale " << scale;
    } else {
      // Shrunk, a pixel may share its device pixel with a neighbour drawn later; every colour
      // drawn still shows.
      for (TColor colour : {clSilver, clRed, clBlue, clGray}) {
        bool seen = false;
        for (int y = 0; y < device.height() && !seen; ++y)
          for (int x = 0; x < device.width() && !seen; ++x)
            seen = FromQRgb(device.pixel(x, y)) == colour;
        EXPECT_TRUE(seen) << "scale " << scale << " colour " << colour;
      }
    }
  }
}

// Text is drawn at the device's resolution, not enlarged from the design glyphs: a glyph drawn
// with a pixel height of 2 x 13 has other edge pixels than its 13-pixel glyph made blocks.
TEST(Scaling, TextOnAScaledCanvasIsDrawnAtTheDeviceResolution) {
  const auto write = [](TCanvas& canvas) {
    canvas.Font = {"Arial", -13, clBlack};
    canvas.Brush.Style = bsClear;
    canvas.TextOut(4, 4, "Xw");
  };
  TCanvas design(80, 30, clWhite);
  write(design);
  TCanvas canvas(80, 30, clWhite);
  SetDeviceScale(canvas, 2.0);
  write(canvas);
  const QImage& device = SurfaceOf(canvas);
  const QImage enlarged = Blocks(design, 2.0);
  ASSERT_EQ(device.size(), enlarged.size());
  EXPECT_FALSE(device == enlarged);
  int inked = 0;
  for (int y = 0; y < device.height(); ++y)
    for (int x = 0; x < device.width(); ++x)
      inked += FromQRgb(device.pixel(x, y)) != clWhite;
  EXPECT_GT(inked, 0);
}

// The owner draws everything again after a change of scale, so nothing of the old pixels is
// carried over; what is drawn then fills whole blocks.
TEST(Scaling, ANewScaleStartsTheSurfaceAfreshAtTheDeviceSize) {
  TCanvas canvas(10, 10, clWhite);
  canvas.SetPixel(3, 4, clRed);
  SetDeviceScale(canvas, 2.0);
  EXPECT_EQ(SurfaceOf(canvas).size(), QSize(20, 20));
  EXPECT_EQ(canvas.Pixels(3, 4), clWhite);
  canvas.SetPixel(3, 4, clRed);
  for (const auto& [x, y] : {std::pair{6, 8}, {7, 9}})
    EXPECT_EQ(FromQRgb(SurfaceOf(canvas).pixel(x, y)), clRed) << x << ", " << y;
  EXPECT_EQ(FromQRgb(SurfaceOf(canvas).pixel(8, 9)), clWhite);
  SetDeviceScale(canvas, 1.0);
  EXPECT_EQ(SurfaceOf(canvas).size(), QSize(10, 10));
  EXPECT_EQ(canvas.Width(), 10);
}

TEST(Scaling, ZoomedFontsKeepTheirKindOfHeight) {
  EXPECT_EQ(ZoomedFont({"Arial", -21}, 0.9).Height, -19);
  EXPECT_EQ(ZoomedFont({"Arial", 18}, 0.5).Height, 9);
  EXPECT_EQ(ZoomedFont({"Arial", 0}, 0.5).Height, 0);
  EXPECT_EQ(ZoomedFont({"Arial", -13}, 1.0).Height, -13);
}

// A window of 751 x 779 with a title bar of 21 and borders of 1, asked to go to 280, 122.
struct FitCase {
  const char* screen;
  QRect area;
  bool moves;
  bool shrinks;
};

TEST(ScreenFit, AWindowThatFitsStaysAndOneThatDoesNotShrinksAndMovesInside) {
  const QMargins margins(1, 21, 1, 1);
  const QSize client(751, 779);
  const QRect frame(280, 122, 751 + 2, 779 + 22);
  const FitCase cases[] = {
      {"1600 x 1000", QRect(0, 0, 1600, 1000), false, false},
      {"1920 x 1080 with a panel", QRect(0, 0, 1920, 1050), false, false},
      {"1600 x 900", QRect(0, 0, 1600, 900), true, false},
      {"1280 x 801, the frame's height", QRect(0, 0, 1280, 801), true, false},
      {"753 x 1280, the frame's width", QRect(0, 0, 753, 1280), true, false},
      {"1366 x 768", QRect(0, 0, 1366, 768), true, true},
      {"1280 x 720 with a top panel", QRect(0, 28, 1280, 692), true, true},
      {"800 x 600 right of another", QRect(1600, 0, 800, 600), true, true},
  };
  for (const FitCase& c : cases) {
    const auto placement = FitInside(c.area, frame, margins, client, 1.0);
    EXPECT_EQ(placement.has_value(), c.moves || c.shrinks) << c.screen;
    if (!placement) continue;
    EXPECT_EQ(placement->zoom < 1.0, c.shrinks) << c.screen;
    const QRect placed(placement->frameCorner, QSize(DeviceEdge(751, placement->zoom) + 2,
                                                     DeviceEdge(779, placement->zoom) + 22));
    EXPECT_TRUE(c.area.contains(placed)) << c.screen;
    // As large as fits: one pixel more would not.
    if (c.shrinks) {
      EXPECT_EQ(placed.height(), c.area.height()) << c.screen;
    }
  }
}

TEST(ScreenFit, AShrunkWindowGrowsBackOnARoomierScreen) {
  const QMargins margins(1, 21, 1, 1);
  const QRect frame(100, 0, 700, 740);
  const auto placement = FitInside(QRect(0, 0, 1600, 1000), frame, margins, QSize(751, 779), 0.92);
  ASSERT_TRUE(placement.has_value());
  EXPECT_EQ(placement->zoom, 1.0);
  EXPECT_EQ(placement->frameCorner, QPoint(100, 0));
}

}  // namespace
