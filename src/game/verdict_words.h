// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the coach's signs mean, by Verdict, wherever the game says it in words: the status line,
// the help, a screen reader's description of a graded cell and its hint.

#include <iterator>

#include "engine/best_play.h"
#include "game/translation.h"

namespace game {

// Dutch, to be said through Tr.
inline constexpr const char* VerdictMeaning[] = {Translatable("beste zet"),
                                                 Translatable("minder goed"), Translatable("fout")};
static_assert(std::size(VerdictMeaning) == std::size(engine::VerdictSign));
// Why a mark is not the best, where a hint says it beside the meaning.
inline constexpr const char* VerdictReason[] = {
    "", Translatable("een langzamere winst of een sneller verlies"),
    Translatable("een gewonnen stelling weggegeven")};
static_assert(std::size(VerdictReason) == std::size(engine::VerdictSign));

}  // namespace game
