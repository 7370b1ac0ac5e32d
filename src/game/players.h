// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players' mark letters and colours, shared by the board, the status line and the analysis.

#include "engine/board.h"
#include "platform/colours.h"

namespace game {

using engine::PlayerMark;

constexpr platform::TColor PlayerColour(engine::Player player) {
  return player == 1 ? platform::clRed : platform::clBlue;
}

}  // namespace game
