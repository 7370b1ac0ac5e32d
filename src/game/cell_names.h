// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells as a person names them, wherever the game says a cell in words: to a screen reader
// and in the help. The layers count from the largest, drawn at the lower left, to the smallest
// at the upper right; in each layer the rows count from the top down and the columns from the
// left, as the board draws them. Words and commas only, as a screen reader speaks parentheses and
// colons at its usual punctuation level:
//   cell = 1 + x + 3y + 9z   is   "laag z+1, size, rij y+1, kolom x+1"
//   cell 1: "laag 1, groot, rij 1, kolom 1"   cell 14: "laag 2, middel, rij 2, kolom 2"

#include <string>

#include "engine/board.h"
#include "game/translation.h"

namespace game {

// By layer z; Dutch, to be said through Tr.
inline constexpr const char* LayerSizeWords[] = {Translatable("groot"), Translatable("middel"),
                                                 Translatable("klein")};

// Layer z from 0: "laag 1, groot".
std::string LayerName(int z);
std::string CellName(engine::CellIndex cell);
// Within a layer already said: "rij 1 kolom 2".
std::string PlaceInLayer(engine::CellIndex cell);

}  // namespace game
