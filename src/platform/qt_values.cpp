// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/qt_values.h"

namespace platform {

// Converts colours and rectangles between the layer's types and Qt's; a rectangle from Left 2 to
// Right 5 becomes a QRect whose right() is 4, and returns as 5.
QRgb ToQRgb(TColor colour) {
  return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QColor ToQColor(TColor colour) {
  return QColor::fromRgb(ToQRgb(colour));
}

TColor FromQRgb(QRgb rgb) {
  return RgbColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QRect ToQRect(const TRect& rect) {
  return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

TRect FromQRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

}  // namespace platform
