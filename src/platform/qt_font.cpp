// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/qt_font.h"

#include <QFontMetrics>
#include <algorithm>
#include <map>
#include <utility>

namespace platform {

namespace {

constexpr int DefaultPixelSize = 13;

QFont FontOfPixelSize(const QString& family, int pixelSize) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  return font;
}

// The character cell (ascent + descent) of each pixel size asked for, kept for the process: each
// new size costs a font match.
int CellOfPixelSize(const QString& family, int pixelSize) {
  static std::map<std::pair<QString, int>, int> known;
  const auto key = std::make_pair(family, pixelSize);
  if (auto found = known.find(key); found != known.end()) return found->second;
  const QFontMetrics metrics(FontOfPixelSize(family, pixelSize));
  const int cell = metrics.ascent() + metrics.descent();
  known.emplace(key, cell);
  return cell;
}

// The smallest size in 1..high whose cell is at least minimumCell, or high + 1 if none is. The
// cell grows with the size, so the walk from a good guess takes a step or two.
int SmallestSizeReaching(const QString& family, int minimumCell, int guess, int high) {
  int size = std::clamp(guess, 1, high + 1);
  if (size <= high && CellOfPixelSize(family, size) >= minimumCell) {
    while (size > 1 && CellOfPixelSize(family, size - 1) >= minimumCell)
      --size;
    return size;
  }
  while (size <= high && CellOfPixelSize(family, size) < minimumCell)
    ++size;
  return size;
}

}  // namespace

// Sizes below the first one whose cell reaches cellHeight fall short of it, and the nearest of
// them is the smallest size with the tallest of their cells. The cell is close to proportional
// to the size, which the cell of size cellHeight itself tells.
int PixelSizeForCell(const QString& family, int cellHeight) {
  static std::map<std::pair<QString, int>, int> known;
  const auto key = std::make_pair(family, cellHeight);
  if (auto found = known.find(key); found != known.end()) return found->second;

  const int fullCell = std::max(CellOfPixelSize(family, cellHeight), 1);
  const int guess = (cellHeight * cellHeight + fullCell / 2) / fullCell;
  const int reaching = SmallestSizeReaching(family, cellHeight, guess, cellHeight);
  int best = 1;
  int bestError = cellHeight;
  if (reaching > 1) {
    const int tallestShort = CellOfPixelSize(family, reaching - 1);
    const int size = SmallestSizeReaching(family, tallestShort, reaching - 1, reaching - 1);
    if (cellHeight - tallestShort < bestError) {
      best = size;
      bestError = cellHeight - tallestShort;
    }
  }
  if (reaching <= cellHeight && CellOfPixelSize(family, reaching) - cellHeight < bestError)
    best = reaching;
  known.emplace(key, best);
  return best;
}

QFont ToQFont(const TFont& font) {
  const QString family = QString::fromStdString(font.Name);
  int pixelSize = DefaultPixelSize;
  if (font.Height < 0) pixelSize = -font.Height;
  if (font.Height > 0) pixelSize = PixelSizeForCell(family, font.Height);
  return FontOfPixelSize(family, pixelSize);
}

}  // namespace platform
