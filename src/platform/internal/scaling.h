// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From the pixels the drawing code works in to the pixels of the screen. A scale is device pixels
// per design pixel: Qt's device-pixel ratio times the form's zoom, which is below 1 only when the
// window had to shrink to fit its screen.
//
// Every design pixel x owns the device columns from DeviceEdge(x) up to DeviceEdge(x + 1), so
// neighbouring pixels, rectangles and cells meet without a seam or an overlap at any scale. Where
// a scale below 1 would leave a pixel no column at all, it keeps one, so that a line of one pixel
// never disappears from a shrunk window.

#include <QImage>
#include <QRect>
#include <QRegion>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace platform {

int DeviceEdge(int designEdge, double scale);
// The device rectangle of design pixels left..right-1, top..bottom-1; empty only when rect is.
QRect DeviceRect(const TRect& rect, double scale);
QRegion DeviceRegion(const QRegion& design, double scale);
// The smallest design region whose device pixels cover the device region given.
QRegion DesignRegion(const QRegion& device, double scale);
// The design pixel that owns the device pixel.
int DesignPosition(int devicePixel, double scale);
// The picture at the scale, each pixel on the block of device pixels the canvas gives it, so that
// a picture lying on a canvas has its lines as wide as the canvas's own. Where a window shrunk to
// fit makes neighbouring blocks share a device pixel, that pixel is their average: thin lines
// stay faintly rather than some of them dropping out. Premultiplied, for a picture with
// transparent pixels.
QImage OnDeviceGrid(const QImage& picture, double scale);
// The font for text drawn by Qt itself in a window shrunk by zoom: each height scaled, at least
// one pixel.
TFont ZoomedFont(const TFont& font, double zoom);

}  // namespace platform
