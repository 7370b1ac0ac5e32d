// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Best play from the position on the engine's board, and the review of the game that led to
// it, as text or as one JSON object.

#include <ostream>
#include <vector>

#include "engine/board.h"

namespace analyser {

// Precondition: the game on the engine's board is under way.
void PrintBestLine(const std::vector<engine::CellIndex>& moves, bool json, std::ostream& out);

// Precondition: the engine's board holds the game `moves`, which may end on a completed line.
void PrintReview(const std::vector<engine::CellIndex>& moves, bool json, std::ostream& out);

}  // namespace analyser
