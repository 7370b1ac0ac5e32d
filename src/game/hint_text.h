// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's hints say where the pointer rests, composed here and nowhere else, each from
// whole sentences with their values put in:
//
//   a picture            "zet terug (Ctrl+Z)", in a series of puzzles "volgende puzzel (Ctrl+N)"
//   where no cell is     "Een klik met de rechterknop of F10 opent het spelmenu:" ...
//   a value on a cell    "W3: u wint met uw tweede zet vanaf nu"
//
// A cell's hint says what the view drew on it, read from its record as a screen reader's
// description is, one line each: the analysis's value, the coach's sign, its outlines, the
// computer's last mark, the winning line. A cell that shows none of them has no hint, so that
// nothing comes up while one aims at the cells.

#include <string>

#include "engine/board.h"
#include "game/command_table.h"
#include "game/translation.h"

namespace game {

// The cube's name in a series of puzzles, where it brings the next one.
inline constexpr const char* NextPuzzleName = Translatable("volgende puzzel");

// A picture's hint: its name and the key that does what it does.
std::string PictureHint(const std::string& name, KeyCommand command);
// Where no cell is: the keys of the game menu, what it offers, and the key of the help.
std::string MenuHint();
// What a value written on a cell means for the player to move: "V2: de ander wint met zijn
// antwoord".
std::string ValueHint(engine::MoveValue value);
// The lines that tell what the cell shows; empty for one that shows nothing to tell of.
std::string CellHint(engine::CellIndex cell);

}  // namespace game
