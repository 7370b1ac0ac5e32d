// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the controller tests share: the game and the board view left as a test found them.

#include "game/board_view.h"
#include "game/controller.h"

namespace game {

// No game set up, no grade or lesson on the board, no sinks and no canvas, so that the next
// test's state and drawing start from nothing the last one left.
inline void DetachGame() {
  SetUpGame({});
  ShowChange(0, 0, {});
  AttachControllerSinks({});
  AttachBoardCanvas(nullptr);
}

}  // namespace game
