// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game played on a puzzle of a series, the controller's part that knows puzzles: what the
// status line says the person still has to find, and whether the person had help on the way.

#include <string>

#include "engine/board.h"

namespace game::puzzle_play {

// In a puzzle, on the person's turn: which puzzle of the series it is and whose, and while they
// still win, in how many of their own marks, as a chess puzzle counts them; empty otherwise.
std::string Turn();
// In a puzzle, while the person to move still wins, in how many of their own marks, as a screen
// reader is told it; empty otherwise.
std::string GoalWords();

// Help is the analysis or a wrong mark's grade; a new puzzle starts without.
void ForgetHelp();
void NoteAnalysis();
void NoteWrongMark();
// In a puzzle, after winner's last mark: solved, when the winner is the person, which a wrong mark
// never answered cannot keep from it, and with what help; empty otherwise.
std::string Solved(engine::Player winner);
std::string SolvedWords(engine::Player winner);

}  // namespace game::puzzle_play
