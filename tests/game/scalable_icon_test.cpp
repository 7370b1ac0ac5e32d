// SPDX-License-Identifier: GPL-3.0-or-later
// The installed scalable icon, as the build renders it, against the window icon the game draws:
// the same design, pixel for pixel, wherever the scalable one's edges fall on pixel edges; and
// the drawings made for the menu sizes against the same motif drawn at those sizes.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

#include "game/pictures.h"

namespace game {
namespace {

using platform::TBitmap;
using platform::TColor;

constexpr TColor Grey = platform::RgbColour(128, 128, 128);

QImage Rendered(int size) {
  const std::string path =
      std::string(TERLINO_RENDERED_ICONS) + "/" + std::to_string(size) + ".png";
  return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
}

std::string Describe(const QColor& c) {
  return "RGBA(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
         std::to_string(c.blue()) + ", " + std::to_string(c.alpha()) + ")";
}

bool Shows(const QColor& shown, TColor colour) {
  return shown.alpha() == 255 && shown.red() == platform::RedOf(colour) &&
         shown.green() == platform::GreenOf(colour) && shown.blue() == platform::BlueOf(colour);
}

// The joins between the grids run at 45 degrees, so the scalable icon smooths their edges where
// the window icon steps; a smoothed pixel lies next to a grey one.
bool NextToGrey(const TBitmap& drawn, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int u = x + dx;
      const int v = y + dy;
      if (u >= 0 && v >= 0 && u < drawn.Width() && v < drawn.Height() &&
          drawn.Pixels(u, v) == Grey) {
        return true;
      }
    }
  }
  return false;
}

TEST(ScalableIcon, RendersAsTheWindowIconDrawsItAtEveryWindowIconSize) {
  for (int size : WindowIconSizes) {
    TBitmap drawn;
    DrawIconPicture(drawn, size);
    const QImage rendered = Rendered(size);
    ASSERT_EQ(rendered.width(), size) << "no rendition at " << size;
    ASSERT_EQ(rendered.height(), size);
    int smoothed = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QColor shown = rendered.pixelColor(x, y);
        const TColor colour = drawn.Pixels(x, y);
        const bool same =
            colour == IconTransparentColour ? shown.alpha() == 0 : Shows(shown, colour);
        // The window icon as designed leaves the grids' faces transparent.
        const bool face =
            size == IconPictureSize && colour == IconTransparentColour && Shows(shown, IconFace);
        if (same || face) continue;
        ++smoothed;
        EXPECT_TRUE(NextToGrey(drawn, x, y))
            << size << " at " << x << "," << y << ": " << Describe(shown);
      }
    }
    // Only the edges of the four joins are smoothed, a few pixels each for every step of scale.
    EXPECT_LE(smoothed, 4 * 4 * size / IconPictureSize) << size;
  }
}

// The drawings made for the menu sizes render exactly as the game draws its motif at those sizes:
// every pixel one of the motif's colours or transparent, none smoothed.
TEST(ScalableIcon, RendersEachMenuSizeCrispAsTheGameDrawsIt) {
  for (int size : MenuIconSizes) {
    TBitmap drawn;
    DrawIconPicture(drawn, size);
    const QImage rendered = Rendered(size);
    ASSERT_EQ(rendered.width(), size) << "no rendition at " << size;
    ASSERT_EQ(rendered.height(), size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QColor shown = rendered.pixelColor(x, y);
        const TColor colour = drawn.Pixels(x, y);
        EXPECT_TRUE(colour == IconTransparentColour ? shown.alpha() == 0 : Shows(shown, colour))
            << size << " at " << x << "," << y << ": " << Describe(shown);
      }
    }
  }
}

}  // namespace
}  // namespace game
