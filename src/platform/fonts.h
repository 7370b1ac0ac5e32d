// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the window's texts can show at all.

namespace platform {

// With no font that the system's font configuration finds, Qt draws every character as an empty
// box and says nothing: the marks, the move values and the status line are then unreadable. Says
// so in one line on standard error, headed by program, once the first window has been painted;
// the window opens all the same. Call it once the display is open.
void SayWhenNoFonts(const char* program);

}  // namespace platform
