// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transparency of the bitmaps that images, icons and saved pictures show: the colour of a
// bitmap's bottom-left pixel stands for none.

#include <QImage>

namespace platform {

// A copy of picture in which the pixels of the bottom-left pixel's colour are transparent.
QImage WithoutBackground(const QImage& picture);

}  // namespace platform
