// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces of the analyser's JSON objects.

#include <string>
#include <vector>

#include "engine/board.h"

namespace analyser {

// "[14, 1, 3]"
inline std::string JsonCellList(const engine::CellIndex* cells, std::size_t count) {
  std::string text = "[";
  // The separator goes before each cell but the first, so a count of 0 leaves "[]".
  for (std::size_t i = 0; i < count; ++i)
    text += (i ? ", " : "") + std::to_string(cells[i]);
  return text + "]";
}

inline std::string JsonCellList(const std::vector<engine::CellIndex>& cells) {
  // An empty vector passes a count of 0, so its data pointer is not read.
  return JsonCellList(cells.data(), cells.size());
}

}  // namespace analyser
