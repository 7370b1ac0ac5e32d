// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window goes when it does not fit the part of its screen that the window manager leaves
// free: shrunk by one zoom for the whole client area until frame and all fit, and moved inside.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace platform {

struct ScreenPlacement {
  double zoom;         // client pixels per design pixel, at most 1
  QPoint frameCorner;  // the outer top-left corner, frame included
};

// The zoom and place that show the whole window inside area; nothing when the frame lies inside
// it already at the full size, so a window that fits keeps the place it was given. frame is the
// window's outer rectangle now, margins what the frame adds around the client area, designClient
// the client size at zoom 1.
std::optional<ScreenPlacement> FitInside(const QRect& area, const QRect& frame,
                                         const QMargins& margins, const QSize& designClient,
                                         double zoom);

}  // namespace platform
