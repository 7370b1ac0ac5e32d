// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace game {
namespace {

using platform::RgbColour;
using platform::TBitmap;
using platform::TColor;

constexpr TColor Black = RgbColour(0, 0, 0);
constexpr TColor Grey = RgbColour(128, 128, 128);

std::string Describe(TColor colour) {
  return "RGB(" + std::to_string(platform::RedOf(colour)) + ", " +
         std::to_string(platform::GreenOf(colour)) + ", " +
         std::to_string(platform::BlueOf(colour)) + ")";
}

struct Point {
  int x, y;
};

struct PictureCase {
  const char* name;
  std::function<void(TBitmap&)> draw;
  int width, height;
  TColor ground;
  std::vector<Point> groundPoints;
};

std::vector<PictureCase> Pictures() {
  return {
      {"new game", DrawNewGamePicture, 76, 74, NewGameGround, {{5, 5}, {70, 70}, {40, 67}}},
      {"take back", DrawTakeBackPicture, 66, 74, TakeBackGround, {{5, 6}, {60, 70}, {33, 10}}},
      {"analyse", DrawAnalysePicture, 60, 74, AnalyseGround, {{4, 4}, {55, 69}, {10, 60}}},
      {"logo", DrawLogoPicture, 155, 37, LogoGround, {{0, 0}, {154, 36}, {2, 18}, {152, 18}}},
      {"icon",
       [](TBitmap& b) { DrawIconPicture(b); },
       32,
       32,
       IconTransparentColour,
       {{0, 31}, {0, 0}, {31, 31}, {5, 12}}},
  };
}

TEST(Pictures, HaveTheirSizeWhateverSizeTheBitmapHadAndTheirGroundAtGroundPoints) {
  for (const PictureCase& c : Pictures()) {
    TBitmap bitmap(5, 200, platform::clBlack);
    c.draw(bitmap);
    EXPECT_EQ(bitmap.Width(), c.width) << c.name;
    EXPECT_EQ(bitmap.Height(), c.height) << c.name;
    for (const Point& p : c.groundPoints) {
      EXPECT_EQ(Describe(bitmap.Pixels(p.x, p.y)), Describe(c.ground))
          << c.name << " at " << p.x << "," << p.y;
    }
  }
}

TEST(Pictures, ButtonsKeepTheirMotifOutOfTheBevelRing) {
  const std::function<void(TBitmap&)> buttons[] = {DrawNewGamePicture, DrawTakeBackPicture,
                                                   DrawAnalysePicture};
  for (const auto& draw : buttons) {
    TBitmap bitmap;
    draw(bitmap);
    // Every motif colour (black, grey, amber, yellow) has a channel below 200; the grounds and
    // their paper lines have none.
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        const int ring = std::min({x, y, bitmap.Width() - 1 - x, bitmap.Height() - 1 - y});
        if (ring >= 3) continue;
        const TColor c = bitmap.Pixels(x, y);
        EXPECT_GE(std::min({platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)}), 200)
            << bitmap.Width() << "x" << bitmap.Height() << " at " << x << "," << y;
      }
    }
  }
}

TEST(Pictures, ArrowIsAmberInsideAndOutlinedInBlackAtItsTip) {
  TBitmap bitmap;
  DrawTakeBackPicture(bitmap);
  EXPECT_EQ(Describe(bitmap.Pixels(33, 33)), Describe(ArrowFill));
  EXPECT_EQ(Describe(bitmap.Pixels(50, 40)), Describe(ArrowFill));
  // The tip is the two middle rows; the outline runs just left of it.
  EXPECT_EQ(Describe(bitmap.Pixels(8, 36)), Describe(Black));
  EXPECT_EQ(Describe(bitmap.Pixels(8, 37)), Describe(Black));
  EXPECT_NE(Describe(bitmap.Pixels(7, 36)), Describe(Black));
}

TEST(Pictures, ArrowAndBulbAreMirrorSymmetricInShape) {
  // The arrow's colours all have a channel below 200, its paper none; the bulb lies on a plain
  // ground. Shading and the gleam may differ from side to side, the shapes may not.
  const auto isArrow = [](TColor c) {
    return std::min({platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)}) < 200;
  };
  const auto isBulb = [](TColor c) { return c != AnalyseGround; };
  TBitmap arrow;
  DrawTakeBackPicture(arrow);
  TBitmap bulb;
  DrawAnalysePicture(bulb);
  for (int y = 0; y < 74; ++y) {
    for (int x = 0; x < 66; ++x) {
      EXPECT_EQ(isArrow(arrow.Pixels(x, y)), isArrow(arrow.Pixels(x, 73 - y)))
          << "arrow at " << x << "," << y;
    }
    for (int x = 0; x < 60; ++x) {
      EXPECT_EQ(isBulb(bulb.Pixels(x, y)), isBulb(bulb.Pixels(59 - x, y)))
          << "bulb at " << x << "," << y;
    }
  }
}

TEST(Pictures, BulbHasYellowGlassAndSevenYellowRays) {
  TBitmap bitmap;
  DrawAnalysePicture(bitmap);
  EXPECT_EQ(Describe(bitmap.Pixels(29, 26)), Describe(BulbGlass));
  // Each ray is yellow half way out: up, and on the left slanting up, level, slanting down.
  const Point rayMiddles[] = {{29, 12}, {15, 18}, {9, 32}, {15, 47}};
  for (const Point& p : rayMiddles) {
    EXPECT_EQ(Describe(bitmap.Pixels(p.x, p.y)), Describe(BulbGlass)) << p.x << "," << p.y;
  }
  // Between the rays lies ground.
  EXPECT_EQ(Describe(bitmap.Pixels(20, 10)), Describe(AnalyseGround));
}

TEST(Pictures, LogoLetteringIsGreyOnTheExactGround) {
  TBitmap bitmap;
  DrawLogoPicture(bitmap);
  EXPECT_EQ(Describe(bitmap.Pixels(0, 36)), Describe(RgbColour(253, 253, 253)));
  int dark = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.Pixels(x, y);
      ASSERT_TRUE(platform::RedOf(c) == platform::GreenOf(c) &&
                  platform::GreenOf(c) == platform::BlueOf(c))
          << "not grey at " << x << "," << y << ": " << Describe(c);
      if (platform::RedOf(c) < 128) ++dark;
    }
  }
  // Seven letters with 4-pixel strokes cover far more than this.
  EXPECT_GT(dark, 600);
}

// The sixteen colours of the classic VGA palette.
const std::set<TColor> VgaColours = {
    RgbColour(0, 0, 0),      RgbColour(128, 0, 0),     RgbColour(0, 128, 0),
    RgbColour(128, 128, 0),  RgbColour(0, 0, 128),     RgbColour(128, 0, 128),
    RgbColour(0, 128, 128),  RgbColour(192, 192, 192), RgbColour(128, 128, 128),
    RgbColour(255, 0, 0),    RgbColour(0, 255, 0),     RgbColour(255, 255, 0),
    RgbColour(0, 0, 255),    RgbColour(255, 0, 255),   RgbColour(0, 255, 255),
    RgbColour(255, 255, 255)};

std::set<TColor> ColoursOf(const TBitmap& bitmap) {
  std::set<TColor> used;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x)
      used.insert(bitmap.Pixels(x, y));
  }
  return used;
}

TEST(Icon, AsDesignedUsesOnlyPaletteColoursAndTheKeyAtTheBottomLeft) {
  TBitmap bitmap;
  DrawIconPicture(bitmap, 32);
  EXPECT_EQ(bitmap.Pixels(0, 31), IconTransparentColour);
  const std::set<TColor> used = ColoursOf(bitmap);
  EXPECT_LE(used.size(), 16u);
  for (TColor c : used)
    EXPECT_TRUE(VgaColours.count(c) || c == IconTransparentColour) << Describe(c);
  EXPECT_TRUE(used.count(Black) && used.count(Grey));
}

TEST(Icon, LargerSizesEnlargeTheDesignAndGiveEachGridALightFace) {
  TBitmap designed;
  DrawIconPicture(designed, 32);
  for (int size : {64, 128}) {
    const int scale = size / 32;
    TBitmap bitmap;
    DrawIconPicture(bitmap, size);
    ASSERT_EQ(bitmap.Width(), size);
    ASSERT_EQ(bitmap.Height(), size);
    EXPECT_EQ(ColoursOf(bitmap), (std::set<TColor>{Black, Grey, IconFace, IconTransparentColour}))
        << size;
    // Every black or grey pixel of the design is a block of its colour; the diagonals, which
    // step by single pixels, also reach into blocks that are transparent in the design.
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const TColor designedColour = designed.Pixels(x, y);
        for (int v = 0; v < scale; ++v) {
          for (int u = 0; u < scale; ++u) {
            const TColor c = bitmap.Pixels(x * scale + u, y * scale + v);
            if (designedColour == IconTransparentColour) {
              EXPECT_NE(c, Black) << size << " at " << x * scale + u << "," << y * scale + v;
            } else {
              EXPECT_EQ(c, designedColour)
                  << size << " at " << x * scale + u << "," << y * scale + v;
            }
          }
        }
      }
    }
    // A cell of the front grid, a cell of the middle grid where it hides the back grid's line,
    // and the bottom-left corner, which stays transparent.
    EXPECT_EQ(bitmap.Pixels(12 * scale, 18 * scale), IconFace) << size;
    EXPECT_EQ(bitmap.Pixels(15 * scale, 10 * scale), IconFace) << size;
    EXPECT_EQ(bitmap.Pixels(0, size - 1), IconTransparentColour) << size;
  }
}

TEST(Icon, DrawsThreeGridsEachThreePixelsUpAndRightOfTheOneInFront) {
  TBitmap bitmap;
  DrawIconPicture(bitmap, 32);
  // Top-left and bottom-right corners of each grid's one-pixel square, front first.
  for (int layer = 0; layer < 3; ++layer) {
    const int x = 2 + 3 * layer;
    const int y = 8 - 3 * layer;
    EXPECT_EQ(bitmap.Pixels(x, y), Black) << "layer " << layer;
    EXPECT_EQ(bitmap.Pixels(x + 21, y + 21), Black) << "layer " << layer;
  }
  // The front frame is doubled outwards: two black pixels thick on every side.
  const Point front[] = {{1, 7}, {1, 20}, {24, 20}, {12, 7}, {12, 30}, {24, 30}};
  for (const Point& p : front)
    EXPECT_EQ(bitmap.Pixels(p.x, p.y), Black) << p.x << "," << p.y;
  // Grey grid lines inside the front frame, transparent cells between them, and a grey diagonal
  // step between the front and the middle grid's top-left corners.
  EXPECT_EQ(bitmap.Pixels(9, 20), Grey);
  EXPECT_EQ(bitmap.Pixels(20, 15), Grey);
  EXPECT_EQ(bitmap.Pixels(12, 18), IconTransparentColour);
  EXPECT_EQ(bitmap.Pixels(4, 6), Grey);
  // The middle grid hides the back grid's lines where they overlap.
  EXPECT_EQ(bitmap.Pixels(15, 10), IconTransparentColour);
}

}  // namespace
}  // namespace game
