// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/puzzle_play.h"

#include "engine/analysis.h"
#include "engine/move_value.h"
#include "game/status_text.h"
#include "opponent/puzzles.h"

namespace game::puzzle_play {
namespace {

bool Helped = false;

}  // namespace

void TakeNext(GameSetup& setup) {
  const opponent::Puzzle puzzle = opponent::NextPuzzle(*setup.puzzles);
  setup.startMoves = puzzle.moves;
  setup.computer = engine::Opponent(puzzle.toMove);
  setup.level = opponent::StrongestLevel;
}

// The analysis's value counts both players' marks (W3: this mark, the reply, the win).
std::string Goal() {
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

std::string Solved() {
  return PuzzleSolvedPart(Helped);
}

}  // namespace game::puzzle_play
