// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help and the about text, in the reader's language: how to play with the mouse and the keys,
// what the analysis writes, the computer's levels, the coach and the puzzles; and what the program
// is.

#include <vector>

#include "game/translation.h"
#include "platform/dialog_form.h"

namespace game {

std::vector<platform::TTextBlock> HelpText();
std::vector<platform::TTextBlock> AboutText();

inline constexpr const char* HelpCaption = Translatable("Hulp bij Terlino (3D)");
inline constexpr const char* AboutCaption = Translatable("Over Terlino (3D)");
inline constexpr const char* CloseCaption = Translatable("Sluiten");

}  // namespace game
