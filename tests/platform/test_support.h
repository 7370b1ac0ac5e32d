// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the platform tests.

#include <QImage>

#include "platform/colours.h"
#include "platform/form.h"

namespace platform_test {

// Creates the Qt application on the offscreen platform unless one runs.
void StartApplication();

// What the window system shows of the form's client area: the window's backing store, so only
// what has been copied to the screen.
QImage OnScreen(const platform::TForm& form);

platform::TColor ColourAt(const QImage& image, int x, int y);

}  // namespace platform_test
