// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/scaling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

int DeviceEdge(int designEdge, double scale) {
  return static_cast<int>(std::lround(designEdge * scale));
}

QRect DeviceRect(const TRect& rect, double scale) {
  if (rect.Left >= rect.Right || rect.Top >= rect.Bottom) return {};
  const int left = DeviceEdge(rect.Left, scale), top = DeviceEdge(rect.Top, scale);
  const int right = std::max(DeviceEdge(rect.Right, scale), left + 1);
  const int bottom = std::max(DeviceEdge(rect.Bottom, scale), top + 1);
  return QRect(left, top, right - left, bottom - top);
}

QRegion DeviceRegion(const QRegion& design, double scale) {
  QRegion device;
  for (const QRect& part : design)
    device += DeviceRect({part.left(), part.top(), part.right() + 1, part.bottom() + 1}, scale);
  return device;
}

// The last pixel whose device edge lies at or before the device pixel; a centre that falls on
// an edge goes the way DeviceEdge rounds it.
int DesignPosition(int devicePixel, double scale) {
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

TFont ZoomedFont(const TFont& font, double zoom) {
  TFont zoomed = font;
  if (font.Height != 0 && zoom != 1.0) {
    const int height = std::max(DeviceEdge(std::abs(font.Height), zoom), 1);
    zoomed.Height = font.Height < 0 ? -height : height;
  }
  return zoomed;
}

}  // namespace platform
