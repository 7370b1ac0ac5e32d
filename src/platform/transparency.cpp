// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/transparency.h"

namespace platform {

// The bottom-left pixel sets the background colour: every pixel of exactly that ARGB value turns
// fully transparent, inside the drawing too, while near shades stay. A null conversion is returned
// before any pixel is read.
QImage WithoutBackground(const QImage& picture) {
  QImage result = picture.convertToFormat(QImage::Format_ARGB32);
  if (result.isNull()) return result;
  const QRgb background = result.pixel(0, result.height() - 1);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      if (line[x] == background) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return result;
}

}  // namespace platform
