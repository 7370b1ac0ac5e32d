// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A series of puzzles, one a line, as text or as JSON objects.

#include <cstdint>
#include <optional>
#include <ostream>

namespace analyser {

void PrintPuzzles(int count, std::optional<std::uint64_t> seed, bool json, std::ostream& out);

}  // namespace analyser
