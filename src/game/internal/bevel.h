// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rings of a bevelled frame, shared by the board's frame and the picture buttons.

#include "platform/canvas.h"

namespace game {

// The rings of bevel the window draws into each picture button; the pictures keep them clear.
inline constexpr int ButtonBevelWidth = 3;

// Ring `ring` counted from the outside: the top edge from right to left and the left edge down in
// one colour, then the bottom edge from left to right and the right edge up in the other. As
// every line leaves out its end pixel, both top corners take the first colour and both bottom
// corners the second.
inline void DrawBevelRing(platform::TCanvas& canvas, int width, int height, int ring,
                          platform::TColor topLeft, platform::TColor bottomRight) {
  const int right = width - 1 - ring, bottom = height - 1 - ring;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = topLeft;
  canvas.MoveTo(right, ring);
  canvas.LineTo(ring, ring);
  canvas.LineTo(ring, bottom);
  canvas.Pen.Color = bottomRight;
  canvas.LineTo(right, bottom);
  canvas.LineTo(right, ring);
}

}  // namespace game
