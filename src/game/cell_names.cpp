// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cell_names.h"

#include <cassert>
#include <iterator>

#include "game/board_view.h"

namespace game {

static_assert(std::size(LayerSizeWords) == std::size(LayerGeometry));

std::string LayerName(int z) {
  assert(z >= 0 && z < static_cast<int>(std::size(LayerSizeWords)));
  return "laag " + std::to_string(z + 1) + ", " + LayerSizeWords[z];
}

std::string CellName(engine::CellIndex cell) {
  const CellPosition at = CellCoordinates(cell);
  return LayerName(at.z) + ", rij " + std::to_string(at.y + 1) + ", kolom " +
         std::to_string(at.x + 1);
}

}  // namespace game
