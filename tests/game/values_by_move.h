// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Move values by the move, counted in plies from this one, on which a line is completed: what the
// board writes as W n and V n, for the tests that write them so.

#include "engine/move_value.h"

namespace game {

constexpr engine::MoveValue Win(int move) {
  return static_cast<engine::MoveValue>(engine::WinNow + 1 - move);
}
constexpr engine::MoveValue Loss(int move) {
  return static_cast<engine::MoveValue>(move - 1);
}

}  // namespace game
