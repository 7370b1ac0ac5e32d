// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/scaling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

// Maps design pixels to device pixels and back, for rectangles, regions, pictures and font
// heights. Edges are rounded rather than lengths, so neighbours share an edge: at scale 1.5 the
// edges 0, 1, 2, 3 land on 0, 2, 3, 5, giving blocks 2, 1 and 2 wide without gaps. DesignPosition
// inverts the same rounding. Below scale 1 blocks can overlap, and OnDeviceGrid then averages the
// pixels that share a device pixel.
int DeviceEdge(int designEdge, double scale) {
  return static_cast<int>(std::lround(designEdge * scale));
}

QRect DeviceRect(const TRect& rect, double scale) {
  // Empty rectangles leave here, before the one-pixel minimum below could make them visible.
  if (rect.Left >= rect.Right || rect.Top >= rect.Bottom) return {};
  const int left = DeviceEdge(rect.Left, scale), top = DeviceEdge(rect.Top, scale);
  // A thin rectangle never vanishes: at scale 0.5, edges 1 and 2 both round to 1, and the right
  // one is moved to 2.
  const int right = std::max(DeviceEdge(rect.Right, scale), left + 1);
  const int bottom = std::max(DeviceEdge(rect.Bottom, scale), top + 1);
  return QRect(left, top, right - left, bottom - top);
}

QRegion DeviceRegion(const QRegion& design, double scale) {
  QRegion device;
  // QRect's right and bottom lie inside it, so one is added to get the outside edges that TRect
  // holds.
  for (const QRect& part : design)
    device += DeviceRect({part.left(), part.top(), part.right() + 1, part.bottom() + 1}, scale);
  return device;
}

// The last pixel whose device edge lies at or before the device pixel; a centre that falls on
// an edge goes the way DeviceEdge rounds it.
int DesignPosition(int devicePixel, double scale) {
  // The guess comes from the pixel's centre and can be one too far: at scale 1.5, device pixel 1
  // gives 1.5 / 1.5 = 1, but pixel 1 starts at edge 2, so the answer is 0.
  const int guess = static_cast<int>(std::floor((devicePixel + 0.5) / scale));
  return DeviceEdge(guess, scale) > devicePixel ? guess - 1 : guess;
}

QRegion DesignRegion(const QRegion& device, double scale) {
  QRegion design;
  for (const QRect& part : device) {
    const int left = DesignPosition(part.left(), scale);
    const int top = DesignPosition(part.top(), scale);
    const int right = DesignPosition(part.right(), scale) + 1;
    const int bottom = DesignPosition(part.bottom(), scale) + 1;
    design += QRect(left, top, right - left, bottom - top);
  }
  return design;
}

namespace {

// For each device pixel along a length, the design pixels whose blocks cover it.
std::vector<std::vector<int>> CoveringPixels(int designLength, double scale) {
  std::vector<std::vector<int>> covering(DeviceEdge(designLength, scale));
  for (int x = 0; x < designLength; ++x) {
    const int first = DeviceEdge(x, scale);
    const int end = std::max(DeviceEdge(x + 1, scale), first + 1);
    // The second bound matters below scale 1: three pixels at 0.4 make a length of 1, yet the last
    // block, kept one wide, would start at 1.
    for (int device = first; device < end && device < static_cast<int>(covering.size()); ++device)
      covering[device].push_back(x);
  }
  return covering;
}

QRgb Average(const std::vector<QRgb>& colours) {
  if (colours.size() == 1) return colours.front();
  int alpha = 0, red = 0, green = 0, blue = 0;
  for (QRgb colour : colours) {
    alpha += qAlpha(colour);
    red += qRed(colour);
    green += qGreen(colour);
    blue += qBlue(colour);
  }
  const int n = static_cast<int>(colours.size());
  // Adding half the count rounds to the nearest value: 7 over 2 pixels gives 4, not 3.
  const auto mean = [n](int sum) { return (sum + n / 2) / n; };
  return qRgba(mean(red), mean(green), mean(blue), mean(alpha));
}

}  // namespace

QImage OnDeviceGrid(const QImage& picture, double scale) {
  // With premultiplied colours a plain mean weighs each pixel by its alpha, so transparent pixels
  // do not tint the result.
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto columns = CoveringPixels(source.width(), scale);
  const auto rows = CoveringPixels(source.height(), scale);
  QImage device(static_cast<int>(columns.size()), static_cast<int>(rows.size()),
                QImage::Format_ARGB32_Premultiplied);
  std::vector<QRgb> covered;
  const int width = device.width();
  for (int y = 0; y < device.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(device.scanLine(y));
    // At a scale of 1 or more every device pixel lies in one block: its pixel is copied.
    const QRgb* single = rows[y].size() == 1
                             ? reinterpret_cast<const QRgb*>(source.constScanLine(rows[y][0]))
                             : nullptr;
    for (int x = 0; x < width; ++x) {
      if (single && columns[x].size() == 1) {
        line[x] = single[columns[x][0]];
        continue;
      }
      covered.clear();
      for (int designY : rows[y]) {
        const auto* designLine = reinterpret_cast<const QRgb*>(source.constScanLine(designY));
        for (int designX : columns[x])
          covered.push_back(designLine[designX]);
      }
      line[x] = Average(covered);
    }
  }
  return device;
}

TFont ZoomedFont(const TFont& font, double zoom) {
  TFont zoomed = font;
  // Height 0 stands for the default size and stays 0. Other heights keep their sign and a
  // magnitude of at least 1, so shrinking cannot turn them into the default: -13 at zoom 1.5
  // becomes -20.
  if (font.Height != 0 && zoom != 1.0) {
    const int height = std::max(DeviceEdge(std::abs(font.Height), zoom), 1);
    zoomed.Height = font.Height < 0 ? -height : height;
  }
  return zoomed;
}

}  // namespace platform
