// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cell_names.h"

#include <cassert>
#include <iterator>

#include "game/board_view.h"
#include "game/translation.h"

namespace game {

static_assert(std::size(LayerSizeWords) == std::size(LayerGeometry));

std::string LayerName(int z) {
  assert(z >= 0 && z < static_cast<int>(std::size(LayerSizeWords)));
  // Translators: %1 is the layer's number, from the largest; %2 its size, "groot".
  return Filled(Tr("laag %1, %2"), {std::to_string(z + 1), Tr(LayerSizeWords[z])});
}

std::string CellName(engine::CellIndex cell) {
  const CellPosition at = CellCoordinates(cell);
  // Translators: %1 is the layer's name, "laag 1, groot"; %2 the row, counted from the top, and
  // %3 the column, from the left.
  return Filled(Tr("%1, rij %2, kolom %3"),
                {LayerName(at.z), std::to_string(at.y + 1), std::to_string(at.x + 1)});
}

std::string PlaceInLayer(engine::CellIndex cell) {
  const CellPosition at = CellCoordinates(cell);
  // Translators: a cell within a layer already said, "rij 1 kolom 2"; no commas, as the layers
  // and their cells are set apart by commas.
  return Filled(Tr("rij %1 kolom %2"), {std::to_string(at.y + 1), std::to_string(at.x + 1)});
}

}  // namespace game
