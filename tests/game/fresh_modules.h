// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fixture of the game's tests starts from and leaves behind, so that the tests pass in
// any order: each module's state as the program starts with it.

#include "engine/board.h"
#include "game/board_view.h"
#include "game/cell_cursor.h"
#include "game/controller.h"
#include "game/game_menu.h"
#include "game/main_window.h"

namespace game {

// The empty position on a built line table; no game set up, no sinks, no canvas, nothing shown
// but marks, the keyboard's cursor hidden in the centre, no level kept by the menu and no close
// pending.
inline void ResetModules() {
  engine::BuildLineTable();
  engine::ResetBoard();
  controller_state::Reset();
  view_state::Reset();
  window_state::Reset();
  ResetCursor();
  ResetGameMenu();
}

}  // namespace game
