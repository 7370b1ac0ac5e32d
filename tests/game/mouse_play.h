// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A person's marks as the controller meets them from the mouse, and the board they leave, for the
// tests that play through the controller without a window.

#include <initializer_list>
#include <iterator>
#include <vector>

#include "engine/board.h"
#include "game/controller.h"

namespace game {

// The mouse enters each cell, then presses there.
inline void Play(std::initializer_list<int> cells) {
  for (int cell : cells) {
    TrackHover(static_cast<engine::CellIndex>(cell));
    ExecuteCommand(PlaceMark);
  }
}

// What each cell holds, from cell 1.
inline std::vector<int> Marks() {
  return {std::begin(engine::Board) + 1, std::begin(engine::Board) + 1 + engine::CellTotal};
}

}  // namespace game
