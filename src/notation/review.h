// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game's review as both programs print it: each move, its value against the best one there
// was, and its verdict, one line a move.

#include <string>

#include "engine/best_play.h"

namespace notation {

inline constexpr const char* VerdictName[] = {"best", "slower", "mistake"};  // by engine::Verdict

// "move 3 (cell 27): O played W7, best W5: slower", a line a move.
std::string ReviewText(const engine::GameReview& review);

}  // namespace notation
