// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layer's font descriptions as Qt fonts.

#include <QFont>
#include <QString>

#include "platform/canvas.h"

namespace platform {

// The Qt font for a font description; a positive height is met by the pixel size whose
// ascent plus descent comes nearest to it.
QFont ToQFont(const TFont& font);
// That pixel size: of the sizes 1..cellHeight the one whose cell (ascent + descent) is nearest
// to cellHeight, the smaller one on a tie.
int PixelSizeForCell(const QString& family, int cellHeight);

}  // namespace platform
