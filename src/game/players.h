// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players' mark letters and colours, shared by the board, the status line and the analysis.

#include <string>

#include "engine/board.h"
#include "platform/colours.h"

namespace game {

using engine::PlayerMark;

constexpr platform::TColor PlayerColour(engine::Player player) {
  return player == 1 ? platform::clRed : platform::clBlue;
}

// Whose colour an outline or a value is drawn in.
constexpr engine::Player PlayerOfColour(platform::TColor colour) {
  return colour == PlayerColour(1) ? 1 : 2;
}

// The player's mark letter as text, "O" or "X", as sentences put it in.
inline std::string Mark(engine::Player player) {
  return std::string(1, PlayerMark[player]);
}

}  // namespace game
