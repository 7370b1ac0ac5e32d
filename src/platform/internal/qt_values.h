// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layer's colours and rectangles as Qt's, and back.

#include <QColor>
#include <QRect>

#include "platform/colours.h"
#include "platform/geometry.h"

namespace platform {

QRgb ToQRgb(TColor colour);
QColor ToQColor(TColor colour);
TColor FromQRgb(QRgb rgb);
// A rectangle's right and bottom edges lie outside it; a QRect's inside.
QRect ToQRect(const TRect& rect);
TRect FromQRect(const QRect& rect);

}  // namespace platform
