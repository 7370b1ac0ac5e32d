// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turns, the controller's core, as its other parts reach them: what the board shows of the
// game, and the game going on from its position. The game's state, the framed mark and the sinks
// stay in controller.cpp; these are the only ways in from outside it.

#include "engine/cell_bits.h"
#include "game/board_view.h"

namespace game::turns {

// What the board shows of the coach's grade now.
CoachMarks ShownCoachMarks();
// The board after a change of the position, the grade or the frame: cells lists those whose
// marks came or went.
void ShowBoard(engine::CellMask cells);
// The frame stays on the last mark only while it is the computer's as the set-up now stands.
void KeepFrameOnComputersMark();
// The game goes on from its position with the next turn: the computer's after its pause, or the
// person's, announced.
void PlayOn();

}  // namespace game::turns
