// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the coach's signs mean, by Verdict, wherever the game says it in words: the status line,
// the help and a screen reader's description of a graded cell.

#include <iterator>

#include "engine/best_play.h"

namespace game {

inline constexpr const char* VerdictMeaning[] = {"beste zet", "minder goed", "fout"};
static_assert(std::size(VerdictMeaning) == std::size(engine::VerdictSign));

}  // namespace game
