// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the window system's display, with one line instead of Qt's abort when it fails.

#include <functional>

namespace platform {

// Makes the Qt application (Application->Initialize) on the window system's display. Qt gives
// up inside that when no platform can start, whatever the cause: no display named, a server
// that refuses or lacks the screen asked for, a platform that is not installed; and a server
// that does not answer within ten seconds ends the wait. Then one line on stderr, headed by
// program, names the platforms tried and their displays, and the process ends with status 1,
// leaving no core file. Qt's messages from a start that succeeds are passed on afterwards,
// escaped to one line each; later ones as Qt gives them, but for two. The X server or the Wayland
// compositor going away ends the process: what OnDisplayLost was given runs first, then one line
// headed by program names what was lost, and the status is 1, as Qt's own ending would give. The
// accessibility bus going away is said once, in one such line, where Qt would warn at every key.
// Before all that, a scale factor in the environment (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS)
// that is no number from 0.25 to 8 is named in one line and left out, so that the window opens
// as it would without it.
void OpenDisplay(int& argc, char** argv, const char* program);

// What a close does at the end, to be done too when the display is lost, before that ends the
// process: on whichever thread Qt noticed the loss, while the others may still run, and once.
void OnDisplayLost(std::function<void()> ending);

}  // namespace platform
