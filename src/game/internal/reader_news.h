// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told besides each mark, the controller's part that knows it: a game's
// start, and on request the last news again, the position and the status line. The window's
// calls are RepeatNews, TellPosition and TellStatus, the cursor's TellAside (controller.h).

namespace game::reader_news {

// Gathers what a game's start tells: the new game in its mode or the puzzle, the position it
// starts from, which the person cannot see, and its first turn unless the computer's.
void TellStart();

}  // namespace game::reader_news
