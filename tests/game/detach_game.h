// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the controller tests share: the game and the board view left as a test found them.

#include "game/board_view.h"
#include "game/cell_cursor.h"
#include "game/controller.h"

namespace game {

// No game set up, no grade or lesson on the board, the cursor back in the centre and hidden, no
// sinks and no canvas, so that the next
// test's state and drawing start from nothing the last one left.
inline void DetachGame() {
  SetUpGame({});
  HideGrade();
  HideBestMoves();
  ResetCursor();
  AttachControllerSinks({});
  AttachBoardCanvas(nullptr);
}

}  // namespace game
