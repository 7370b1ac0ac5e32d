// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as a screen reader reads it: a group a layer, nine cells in each. A cell's name says
// where it is, what is on it and the analysis's value written there, "laag 1, groot, rij 1,
// kolom 1, leeg, W5"; its description what else the board draws on it: the coach's sign and
// outlines, the frame of the computer's last mark, the winning line. Both are read from what
// the view shows now, so they change exactly when the drawing does.

#include <string>

#include "engine/board.h"
#include "platform/accessible_parts.h"

namespace game {

inline constexpr char BoardReadingName[] = "speelbord";
inline constexpr char EmptyCellWord[] = "leeg";
// The sign in its words, which a screen reader would drop or spell.
inline constexpr char CoachSignWord[] = "coach, ";
inline constexpr char BetterOutlineText[] = "omlijnd, betere zet";
// After the opponent's mark letter: the cells of the refutation, outlined in its colour.
inline constexpr char RefutationOutlineText[] = " wint hier, omlijnd";
inline constexpr char ComputerMarkText[] = "laatste zet van de computer";
inline constexpr char WinningLineText[] = "winnende lijn";

std::string CellReadingName(engine::CellIndex cell);
std::string CellReadingDescription(engine::CellIndex cell);
// The board's parts for its paint box: part p is cell p + 1.
platform::TAccessibleParts BoardReading();

}  // namespace game
