// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for the large pictures of a scaled screen, for the platform's own sources.

#include <QImage>

namespace platform {

// An uninitialised picture. At 200 % a window's surface holds four times the pixels, and the
// first touch of each small page of fresh memory costs the program a trap; where the system
// offers huge pages, a large picture asks for them, so that its first paint takes a few traps
// instead of thousands. Small pictures come from Qt as usual.
QImage NewSurface(int width, int height, QImage::Format format);

}  // namespace platform
