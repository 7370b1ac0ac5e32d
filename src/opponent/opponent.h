// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's choice of a move for the player to move on the engine's board, at four levels
// of strength. Level 4 plays perfectly from the exact analysis; level 1 looks one move ahead
// and otherwise plays at random; levels 2 and 3 play the perfect move with a growing chance and
// otherwise as level 1. Every random choice comes from the generator handed in, so a seeded
// generator makes a whole game repeatable.

#include <cstdint>
#include <optional>
#include <random>

#include "engine/board.h"
#include "opponent/known_values.h"

namespace opponent {

using RandomSource = std::mt19937;

inline constexpr int WeakestLevel = 1;
inline constexpr int StrongestLevel = 4;
// The strength a person meets without asking for another: beatable, but not often.
inline constexpr int DefaultLevel = 3;
// The chance, in percent, that a level plays the perfect move rather than the short-sighted one.
inline constexpr int PerfectChance[StrongestLevel + 1] = {0, 0, 30, 65, 100};

// A generator from the seed when there is one, else from the system's random device.
RandomSource MakeRandomSource(std::optional<std::uint64_t> seed);

// Precondition: LineTable built, the game under way (no complete line, a free cell left),
// level within WeakestLevel..StrongestLevel. Leaves the position as it found it. With known, the
// position's values come from there rather than from a search of its own; the choice is the
// same.
engine::CellIndex ChooseMove(int level, RandomSource& random, KnownValues* known = nullptr);

// The fastest win, or when every move loses the slowest loss; among equal moves one that blocks
// a line the opponent could complete with its next mark, else any; at random among those.
engine::CellIndex PerfectMove(RandomSource& random, KnownValues* known = nullptr);
// An immediate win if there is one, else a block of the opponent's immediate win, else any free
// cell; at random among the candidates.
engine::CellIndex ShortSightedMove(RandomSource& random);

}  // namespace opponent
