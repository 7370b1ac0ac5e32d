// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far take-back goes, the controller's part that knows it: back to the person's previous
// turn, and in a puzzle never behind the position it was set as.

#include "engine/cell_bits.h"

namespace game::take_back {

// A new game from the empty board: nothing set up that take-back has to keep.
void Forget();
// The set-up's start position goes onto the board, as the puzzle that take-back keeps whole.
void PlayStartMoves();
// Whether take-back would take back a mark now.
bool Possible();
// Takes back to the person's previous turn: a mark of the computer's goes together with the
// person's mark before it, and its opening, with none before it, stays. Returns the cells
// emptied, none when nothing could be taken back.
engine::CellMask TakeBackMarks();

}  // namespace game::take_back
