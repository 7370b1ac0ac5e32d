// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game played on a puzzle of a series, the controller's part that knows puzzles: which
// position comes next, what the status line says the person still has to find, and whether the
// person had help on the way.

#include <string>

#include "game/controller.h"

namespace game::puzzle_play {

// The series' next puzzle becomes the game's start: the person takes the side to move and the
// computer the other, defending as long as it can.
void TakeNext(GameSetup& setup);
// While the person to move still wins: in how many of their own marks, as a chess puzzle counts
// them; empty otherwise.
std::string Goal();

// Help is the analysis or a wrong mark's grade; a new puzzle starts without.
void ForgetHelp();
void NoteHelp();
// After the person's winning mark.
std::string Solved();

}  // namespace game::puzzle_play
