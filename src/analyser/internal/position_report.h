// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis of the position on the engine's board, as text or as one JSON object.

#include <ostream>
#include <vector>

#include "engine/board.h"

namespace analyser {

// moves: the game's moves, which the JSON object repeats.
void PrintAnalysis(const std::vector<engine::CellIndex>& moves, bool json, std::ostream& out);

}  // namespace analyser
