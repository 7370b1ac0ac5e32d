// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/screen_fit.h"

#include <algorithm>

#include "platform/internal/scaling.h"

namespace platform {

namespace {

// The largest zoom up to 1 at which the client area and its frame fit within length. The client
// length at that zoom rounds to exactly what is left beside the frame, never to a pixel more.
double ZoomFitting(int length, int frameAdds, int designLength) {
  if (designLength <= 0) return 1.0;
  return std::min(1.0, static_cast<double>(length - frameAdds) / designLength);
}

int PlaceWithin(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

std::optional<ScreenPlacement> FitInside(const QRect& area, const QRect& frame,
                                         const QMargins& margins, const QSize& designClient,
                                         double zoom) {
  if (zoom == 1.0 && area.contains(frame)) return std::nullopt;
  const int frameWidth = margins.left() + margins.right();
  const int frameHeight = margins.top() + margins.bottom();
  // However small the screen, or however large its pixel ratio, the window keeps a pixel or more
  // and shrinks no further: at any floor above that, an absurd ratio made it larger than the
  // screen and its surfaces gigabytes large.
  const double leastZoom = 1.0 / std::max({designClient.width(), designClient.height(), 1});
  const double fitting =
      std::max(std::min(ZoomFitting(area.width(), frameWidth, designClient.width()),
                        ZoomFitting(area.height(), frameHeight, designClient.height())),
               leastZoom);
  const int width = DeviceEdge(designClient.width(), fitting) + frameWidth;
  const int height = DeviceEdge(designClient.height(), fitting) + frameHeight;
  const QPoint corner(PlaceWithin(frame.left(), width, area.left(), area.width()),
                      PlaceWithin(frame.top(), height, area.top(), area.height()));
  if (fitting == zoom && corner == frame.topLeft()) return std::nullopt;
  return ScreenPlacement{fitting, corner};
}

}  // namespace platform
