// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/puzzle_play.h"

#include "engine/analysis.h"
#include "engine/best_play.h"
#include "engine/move_value.h"
#include "game/game_setup.h"
#include "game/status_text.h"

namespace game::puzzle_play {
namespace {

bool Helped = false;

}  // namespace

// The analysis's value counts both players' marks (W3: this mark, the reply, the win).
std::string Goal() {
  const GameSetup& setup = CurrentSetup();
  if (!setup.puzzles || engine::PlayerToMove() == setup.computer) return {};
  const engine::MoveValue best = engine::ValueMoves().best;
  if (best <= engine::Draw) return {};
  return PuzzleGoalPart((engine::WinNow + 2 - best) / 2);
}

void ForgetHelp() {
  Helped = false;
}

void NoteHelp() {
  Helped = true;
}

std::string Solved(engine::Player winner) {
  if (!CurrentSetup().puzzles || winner == CurrentSetup().computer) return {};
  return PuzzleSolvedPart(Helped);
}

}  // namespace game::puzzle_play
