// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds game positions on the engine's board for tests.

#include <string>
#include <vector>

#include "engine/board.h"

namespace testing_support {

// Fresh line table and board, then the moves in order of play, player 1 first.
inline void PlayMoves(const std::vector<int>& moves) {
  engine::BuildLineTable();
  engine::ResetBoard();
  for (int cell : moves)
    engine::PlayMove(static_cast<engine::CellIndex>(cell));
}

inline std::string Describe(const std::vector<int>& moves) {
  std::string text;
  for (int cell : moves) {
    if (!text.empty()) text += ',';
    text += std::to_string(cell);
  }
  return text.empty() ? "(empty board)" : text;
}

}  // namespace testing_support
