#pragma once
// The players' mark letters and colours, shared by the board, the status line and the analysis.

#include "engine/board.h"
#include "platform/colours.h"

namespace game {

inline constexpr char PlayerMark[3] = {' ', 'O', 'X'};  // indexed by Player

constexpr platform::TColor PlayerColour(engine::Player player) {
  return player == 1 ? platform::clRed : platform::clBlue;
}

}  // namespace game
