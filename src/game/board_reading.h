// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as a screen reader reads it: a group a layer, nine cells in each. A cell's name says
// where it is, what is on it and the analysis's value written there, "laag 1, groot, rij 1,
// kolom 1, leeg, W5"; its description what else the board draws on it: the coach's sign and
// outlines, the frame of the computer's last mark, the winning line. Both are read from what
// the view shows now, so they change exactly when the drawing does.

#include <string>

#include "engine/board.h"
#include "game/translation.h"
#include "platform/accessible_parts.h"

namespace game {

// Dutch, to be said through Tr.
inline constexpr const char* BoardReadingName = Translatable("speelbord");
inline constexpr const char* EmptyCellWord = Translatable("leeg");
// The sign in its words, which a screen reader would drop or spell.
// Translators: %1 is what the coach's sign on the cell means, "beste zet".
inline constexpr const char* CoachSignText = Translatable("coach, %1");
inline constexpr const char* BetterOutlineText = Translatable("omlijnd, betere zet");
// The cells of the refutation, outlined in its colour.
// Translators: %1 is the mark letter of the player who wins with a mark on this cell.
inline constexpr const char* RefutationOutlineText = Translatable("%1 wint hier, omlijnd");
inline constexpr const char* ComputerMarkText = Translatable("laatste zet van de computer");
inline constexpr const char* WinningLineText = Translatable("winnende lijn");

std::string CellReadingName(engine::CellIndex cell);
std::string CellReadingDescription(engine::CellIndex cell);
// The board's parts for its paint box: part p is cell p + 1.
platform::TAccessibleParts BoardReading();

}  // namespace game
