// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/internal/canvas_surface.h"

namespace {

using namespace platform;

using Pixel = std::pair<int, int>;

// Reads the canvas back pixel by pixel through Pixels and collects the coordinates of those that
// differ from the background. Most tests below draw on a plain white canvas and then count, search
// or compare this set. Paint in the background's own colour does not show up in it, and neither
// does anything that falls beyond Width and Height.
std::set<Pixel> PixelsNotOf(const TCanvas& canvas, TColor background) {
  std::set<Pixel> found;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (canvas.Pixels(x, y) != background) found.insert({x, y});
    }
  }
  return found;
}

// A line as LineTo takes it: the pixel at `from` is painted, the one at `to` is not.
struct LineCase {
  const char* name;
  TPoint from;
  TPoint to;
};

// Every octant: one pixel per step along the major axis, from the start up to the pixel
// before the end, each within half a pixel of the ideal line.
TEST(CanvasLineTo, PaintsOnePixelPerStepUpToButNotIncludingTheEnd) {
  // Every point lies inside the 16 x 16 canvas, so clipping cannot lower the pixel count checked
  // below.
  const LineCase cases[] = {
      {"horizontal, rightwards", {2, 5}, {9, 5}},
      {"horizontal, leftwards", {9, 5}, {2, 5}},
      {"vertical, downwards", {4, 1}, {4, 9}},
      {"vertical, upwards", {4, 9}, {4, 1}},
      {"diagonal", {1, 1}, {7, 7}},
      {"diagonal, up and right", {1, 9}, {7, 3}},
      {"shallow", {0, 2}, {11, 6}},
      {"shallow, leftwards", {11, 6}, {0, 2}},
      {"steep", {3, 0}, {6, 11}},
      {"steep, upwards", {6, 11}, {3, 0}},
      {"one step", {5, 5}, {6, 5}},
      {"shallow, up and left", {13, 9}, {1, 4}},
  };
  for (const LineCase& line : cases) {
    SCOPED_TRACE(line.name);
    // A fresh canvas for each case, or the pixels of earlier lines would count towards this one.
    TCanvas canvas(16, 16, clWhite);
    canvas.Pen = {clBlack, 1};
    canvas.MoveTo(line.from.X, line.from.Y);
    canvas.LineTo(line.to.X, line.to.Y);

    const std::set<Pixel> painted = PixelsNotOf(canvas, clWhite);
    const int dx = line.to.X - line.from.X;
    const int dy = line.to.Y - line.from.Y;
    // The length along the major axis is the number of pixels due: (0, 2) to (11, 6) has dx 11 and
    // dy 4, so 11 pixels are expected in columns 0 to 10.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(painted.size(), std::size_t(steps));
    EXPECT_EQ(painted.count({line.to.X, line.to.Y}), 0u) << "the end pixel is painted";
    for (int i = 0; i < steps; ++i) {
      // The ideal point after i steps. For (0, 2) to (11, 6) step 3 gives x = 3 and y = 2 + 12/11,
      // about 3.09, so only row 3 is within half a pixel.
      const double idealX = line.from.X + double(dx) * i / steps;
      const double idealY = line.from.Y + double(dy) * i / steps;
      const bool shallow = std::abs(dx) >= std::abs(dy);
      // Along the major axis the ideal coordinate is whole and must match exactly; the other may
      // be off by half a pixel. A tie accepts either neighbour but not both: at step 6 of (13, 9)
      // to (1, 4) the ideal row is 6.5, and just one of rows 6 and 7 may be painted.
      const auto near = std::count_if(painted.begin(), painted.end(), [&](const Pixel& p) {
        return shallow ? p.first == std::lround(idealX) && std::abs(p.second - idealY) <= 0.5
                       : p.second == std::lround(idealY) && std::abs(p.first - idealX) <= 0.5;
      });
      EXPECT_EQ(near, 1) << "step " << i;
    }
    EXPECT_EQ(canvas.Pixels(line.from.X, line.from.Y), clBlack);
    // The pen moves to the end although that pixel stays unpainted, so a following LineTo starts
    // there and paints it.
    EXPECT_EQ(canvas.PenPos, line.to);
  }
}

TEST(CanvasLineTo, ZeroLengthLineDrawsNothing) {
  TCanvas canvas(8, 8, clWhite);
  canvas.Pen = {clBlack, 1};
  canvas.MoveTo(3, 4);
  canvas.LineTo(3, 4);
  EXPECT_TRUE(PixelsNotOf(canvas, clWhite).empty());
  EXPECT_EQ(canvas.PenPos, (TPoint{3, 4}));
}

TEST(CanvasLineTo, WidePenPaintsABandAsThickAsItsWidth) {
  TCanvas canvas(16, 16, clWhite);
  canvas.Pen = {clBlack, 3};
  canvas.MoveTo(2, 8);
  canvas.LineTo(12, 8);
  // Width 3 around row 8 gives rows 7 to 9. The loop also looks at two rows on either side, to
  // catch a band that is too thick or off centre.
  for (int y = 5; y <= 11; ++y) {
    EXPECT_EQ(canvas.Pixels(6, y) == clBlack, y >= 7 && y <= 9) << "row " << y;
  }
}

TEST(CanvasLineTo, LinesOutsideTheSurfaceAreClipped) {
  TCanvas canvas(8, 8, clWhite);
  canvas.Pen = {clBlack, 1};
  canvas.MoveTo(-5, 3);
  canvas.LineTo(20, 3);
  for (int x = 0; x < 8; ++x)
    EXPECT_EQ(canvas.Pixels(x, 3), clBlack) << "column " << x;
  // The eight pixels of row 3 are already accounted for, so a total of eight means nothing was
  // painted in another row.
  EXPECT_EQ(PixelsNotOf(canvas, clWhite).size(), 8u);
}

// A straight line paints the pen's square dots from its start up to the step before its end, at
// every scale, shrunk ones included, and inside a clip: each pixel of them as SetPixel paints
// it alone.
TEST(CanvasLineTo, AStraightLineIsItsDotsAtEveryScaleAndInAClip) {
  // All lines run along an axis, since the dots below move by a fixed step and must land exactly
  // on `to` for their loop to end. The last two lines begin or end beyond the 24 x 22 canvas.
  const LineCase lines[] = {
      {"rightwards", {3, 7}, {21, 7}},        {"leftwards", {21, 8}, {2, 8}},
      {"downwards", {9, 1}, {9, 19}},         {"upwards", {10, 19}, {10, 2}},
      {"one step", {5, 5}, {6, 5}},           {"one step up", {5, 5}, {5, 4}},
      {"across the edges", {-4, 0}, {30, 0}}, {"up the last column", {23, 21}, {23, -3}},
  };
  // Columns 2 to 10 and 14 to 19 with a gap between them: the rightwards line on row 7 starts in
  // the first rectangle, crosses the gap and leaves the second.
  const QRegion clip = QRegion(2, 2, 9, 9) + QRegion(14, 6, 6, 14);
  for (double scale : {1.0, 1.25, 1.5, 2.0, 0.8, 0.45}) {
    for (bool clipped : {false, true}) {
      for (int width = 1; width <= 4; ++width) {
        for (const LineCase& line : lines) {
          SCOPED_TRACE(std::string(line.name) + ", width " + std::to_string(width) + ", scale " +
                       std::to_string(scale) + (clipped ? ", clipped" : ""));
          TCanvas drawn(24, 22, clWhite), dotted(24, 22, clWhite);
          for (TCanvas* canvas : {&drawn, &dotted}) {
            platform::SetDeviceScale(*canvas, scale);
            if (clipped) platform::SetClip(*canvas, clip);
          }
          drawn.Pen = {clBlue, width};
          drawn.MoveTo(line.from.X, line.from.Y);
          drawn.LineTo(line.to.X, line.to.Y);
          // The difference of the two comparisons is the sign of the direction: -1, 0 or 1.
          // Leftwards from 21 to 2 gives 0 - 1 = -1.
          const int stepX = (line.to.X > line.from.X) - (line.to.X < line.from.X);
          const int stepY = (line.to.Y > line.from.Y) - (line.to.Y < line.from.Y);
          // The division truncates towards zero, so an even width has its extra pixel to the right
          // and below: width 2 covers offsets 0 to 1, width 3 covers -1 to 1 and width 4 covers -1
          // to 2.
          const int first = -(width - 1) / 2;
          for (TPoint centre = line.from; centre != line.to;
               centre = {centre.X + stepX, centre.Y + stepY})
            for (int dy = first; dy < first + width; ++dy)
              for (int dx = first; dx < first + width; ++dx)
                dotted.SetPixel(centre.X + dx, centre.Y + dy, clBlue);
          // Under the clip a line may rightly leave nothing: the one up column 23 misses both
          // rectangles. Without a clip, blank dots would make the comparison below pass for
          // nothing.
          if (!clipped) {
            EXPECT_FALSE(PixelsNotOf(dotted, clWhite).empty());
          }
          // Compares the surfaces themselves, not Pixels, so that differences in single device
          // pixels count at fractional scales too.
          EXPECT_TRUE(platform::SurfaceOf(drawn) == platform::SurfaceOf(dotted));
        }
      }
    }
  }
}

// The three-ring bevel of a 66 x 74 button picture, drawn with chained lines, which relies on
// every line leaving out its end pixel and on the pen position carrying over.
TEST(CanvasLineTo, ChainedLinesDrawTheButtonBevel) {
  constexpr TColor dark = 0x606060;
  constexpr TColor light = 0xA0A0A0;
  constexpr TColor picture = 0x123456;
  TBitmap bitmap(66, 74, picture);
  TCanvas& canvas = bitmap.Canvas;
  const int w = bitmap.Width();
  const int h = bitmap.Height();
  // Ring i lies i pixels inside the edge. In ring 0 the last line runs up column 65 and stops at
  // row 1, so the corner (65, 0) keeps the dark colour of the first line.
  for (int i = 0; i < 3; ++i) {
    canvas.Pen.Color = dark;
    canvas.MoveTo(w - 1 - i, i);
    canvas.LineTo(i, i);
    canvas.LineTo(i, h - 1 - i);
    // The dark line down has left out the bottom left corner, where the pen now stands, so the
    // light line starts by painting it.
    canvas.Pen.Color = light;
    canvas.LineTo(w - 1 - i, h - 1 - i);
    canvas.LineTo(w - 1 - i, i);
  }
  // The corners show which line owns them, their neighbours (0, 72) and (65, 1) where the colour
  // changes, and (3, 3) and (62, 70) that the picture is untouched just inside the third ring.
  const struct {
    TPoint at;
    TColor want;
  } expected[] = {
      {{0, 0}, dark},   {{65, 0}, dark},   {{2, 2}, dark},    {{63, 2}, dark},
      {{0, 73}, light}, {{65, 73}, light}, {{2, 71}, light},  {{63, 71}, light},
      {{0, 72}, dark},  {{65, 1}, light},  {{3, 3}, picture}, {{62, 70}, picture},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(bitmap.Pixels(e.at.X, e.at.Y), e.want) << "at (" << e.at.X << ", " << e.at.Y << ")";
  }
}

TEST(CanvasFillRect, FillsUpToButNotIncludingRightColumnAndBottomRow) {
  const struct {
    const char* name;
    TRect rect;
    TBrushStyle style;
    TRect filled;  // the area expected to change, empty when nothing should
  } cases[] = {
      {"inside", {2, 3, 6, 8}, bsSolid, {2, 3, 6, 8}},
      {"over the edges", {-3, -2, 2, 30}, bsSolid, {0, 0, 2, 12}},
      {"no width", {5, 5, 5, 9}, bsSolid, {}},
      {"inverted", {6, 3, 2, 8}, bsSolid, {}},
      {"clear brush", {2, 3, 6, 8}, bsClear, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TCanvas canvas(12, 12, clWhite);
    canvas.Brush = {clBlack, c.style};
    canvas.FillRect(c.rect);
    // An empty `filled` runs neither loop, so the set stays empty and the canvas must be
    // unchanged.
    std::set<Pixel> want;
    for (int y = c.filled.Top; y < c.filled.Bottom; ++y) {
      for (int x = c.filled.Left; x < c.filled.Right; ++x)
        want.insert({x, y});
    }
    EXPECT_EQ(PixelsNotOf(canvas, clWhite), want);
  }
}

// The $00BBGGRR convention must agree with what Qt puts on the screen.
TEST(CanvasPixels, ColoursKeepRedInTheLowByteOnTheSurface) {
  TCanvas canvas(4, 4, clWhite);
  canvas.Brush = {clRed, bsSolid};
  canvas.FillRect({0, 0, 1, 1});
  // Three different channel values, so that red and blue swapped would show.
  canvas.SetPixel(2, 1, RgbColour(10, 20, 30));
  EXPECT_EQ(platform::SurfaceOf(canvas).pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(platform::SurfaceOf(canvas).pixel(2, 1), qRgb(10, 20, 30));
  EXPECT_EQ(canvas.Pixels(2, 1), RgbColour(10, 20, 30));
  // Column 4 is the first one past the right edge; reading outside gives clInvalid instead of a
  // colour.
  EXPECT_EQ(canvas.Pixels(4, 0), clInvalid);
  EXPECT_EQ(canvas.Pixels(0, -1), clInvalid);
}

TEST(CanvasChanged, EveryDrawingCallReportsAnAreaCoveringWhatItPainted) {
  TCanvas canvas(40, 40, clWhite);
  TRect reported;
  int calls = 0;
  // Each report replaces the one before, so an area has to be checked before the next drawing
  // call.
  platform::SetChangeHook(canvas, [&](const TRect& area) {
    reported = area;
    ++calls;
  });
  // The reported area may be larger than what was painted, but never smaller.
  const auto covers = [&](const TRect& r) {
    return reported.Left <= r.Left && reported.Top <= r.Top && reported.Right >= r.Right &&
           reported.Bottom >= r.Bottom;
  };
  canvas.MoveTo(30, 5);
  canvas.LineTo(4, 20);
  // Right and bottom are exclusive, hence 31 and 21 for a line that touches column 30 and row 20.
  EXPECT_TRUE(covers({4, 5, 31, 21}));
  canvas.Brush = {clBlack, bsSolid};
  canvas.FillRect({7, 8, 9, 10});
  EXPECT_TRUE(covers({7, 8, 9, 10}));
  canvas.TextOut(3, 3, "W1");
  EXPECT_TRUE(covers({3, 3, 3 + canvas.TextWidth("W1"), 3 + canvas.TextHeight("W1")}));
  canvas.SetPixel(39, 39, clBlack);
  EXPECT_TRUE(covers({39, 39, 40, 40}));
  // One report for each of LineTo, FillRect, TextOut and SetPixel; MoveTo and measuring the text
  // give none.
  EXPECT_EQ(calls, 4);
}

// Preparing text is no drawing: at any scale the surface keeps every pixel and its owner hears
// nothing.
TEST(CanvasPrepareText, ChangesNoPixelAndReportsNothing) {
  for (double scale : {1.0, 2.0}) {
    TCanvas canvas(40, 40, clWhite);
    platform::SetDeviceScale(canvas, scale);
    canvas.Brush = {clBlack, bsSolid};
    canvas.FillRect({0, 0, 20, 20});
    // A deep copy, so the snapshot keeps its own pixels whatever happens to the surface.
    const QImage before = platform::SurfaceOf(canvas).copy();
    int calls = 0;
    // Set only after the fill above, whose report would otherwise be counted.
    platform::SetChangeHook(canvas, [&](const TRect&) { ++calls; });
    canvas.Font = {"Arial", 52, clRed};
    canvas.PrepareText("OX");
    EXPECT_TRUE(platform::SurfaceOf(canvas) == before) << "scale " << scale;
    EXPECT_EQ(calls, 0) << "scale " << scale;
  }
}

// A clip of two separate rectangles, as an expose of two uncovered corners gives.
TEST(CanvasClip, DrawingChangesOnlyThePixelsInsideTheClipUntilItIsCleared) {
  const QRegion clip = QRegion(5, 5, 10, 10) + QRegion(22, 20, 8, 12);
  const struct {
    const char* name;
    std::function<void(TCanvas&)> draw;
  } calls[] = {
      {"LineTo",
       [](TCanvas& c) {
         c.Pen = {clBlack, 3};
         c.MoveTo(0, 8);
         c.LineTo(40, 30);
         c.MoveTo(25, 0);
         c.LineTo(25, 40);
       }},
      {"FillRect",
       [](TCanvas& c) {
         c.Brush = {clBlack, bsSolid};
         c.FillRect({0, 0, 40, 40});
       }},
      {"TextOut",
       [](TCanvas& c) {
         c.Brush = {clBlack, bsSolid};
         c.Font.Height = 40;
         c.TextOut(0, 0, "WWW");
       }},
      {"SetPixel",
       [](TCanvas& c) {
         for (int y = 0; y < 40; ++y)
           for (int x = 0; x < 40; ++x)
             c.SetPixel(x, y, clBlack);
       }},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.name);
    TCanvas canvas(40, 40, clWhite);
    QRect reported;
    platform::SetChangeHook(canvas, [&](const TRect& area) {
      // QRect takes its bottom right corner as inclusive, hence the - 1: an area {5, 5, 15, 15}
      // becomes the corners (5, 5) and (14, 14). Areas are united because some entries draw with
      // many calls.
      reported |= QRect(QPoint(area.Left, area.Top), QPoint(area.Right - 1, area.Bottom - 1));
    });
    platform::SetClip(canvas, clip);
    call.draw(canvas);
    const std::set<Pixel> painted = PixelsNotOf(canvas, clWhite);
    EXPECT_FALSE(painted.empty());
    for (const auto& [x, y] : painted)
      EXPECT_TRUE(clip.contains(QPoint(x, y))) << x << ", " << y;
    // The union may span the gap between the two rectangles, so it is held against their bounding
    // rectangle; the pixels above are held against the clip itself.
    EXPECT_TRUE(clip.boundingRect().contains(reported)) << "only the clip is reported changed";

    platform::ClearClip(canvas);
    call.draw(canvas);
    // The same drawing again, now without a clip, must also reach pixels that the clip kept from
    // it.
    EXPECT_GT(PixelsNotOf(canvas, clWhite).size(), painted.size());
  }
}

// What a clipped paint reaches of a rectangle, as the board asks it of each cell it draws.
TEST(Canvas, TellsHowMuchOfARectangleItsClipLeavesToDrawing) {
  TCanvas canvas(40, 40, clWhite);
  EXPECT_EQ(canvas.Reach({10, 10, 20, 20}), TCanvas::TReach::Whole) << "no clip";
  platform::SetClip(canvas, QRegion(0, 0, 15, 40));
  // The clip holds columns 0 to 14. {14, 0, 16, 1} has one column inside and one outside, so Part;
  // {15, 0, 30, 40} starts at the first column outside, so Nothing.
  const struct {
    TRect rect;
    TCanvas::TReach reach;
  } cases[] = {
      {{0, 0, 15, 40}, TCanvas::TReach::Whole},    {{2, 2, 10, 10}, TCanvas::TReach::Whole},
      {{10, 10, 20, 20}, TCanvas::TReach::Part},   {{14, 0, 16, 1}, TCanvas::TReach::Part},
      {{15, 0, 30, 40}, TCanvas::TReach::Nothing}, {{20, 20, 30, 30}, TCanvas::TReach::Nothing},
  };
  for (const auto& c : cases)
    EXPECT_EQ(canvas.Reach(c.rect), c.reach)
        << c.rect.Left << ", " << c.rect.Top << ", " << c.rect.Right << ", " << c.rect.Bottom;
  platform::ClearClip(canvas);
  EXPECT_EQ(canvas.Reach({10, 10, 20, 20}), TCanvas::TReach::Whole) << "the clip cleared";
}

}  // namespace
