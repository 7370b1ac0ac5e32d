// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points and rectangles in pixels, x to the right and y downwards. A rectangle's Right and
// Bottom lie just outside it: it covers columns Left..Right-1 and rows Top..Bottom-1.

namespace platform {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace platform
