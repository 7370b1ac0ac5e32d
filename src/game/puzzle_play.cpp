// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/puzzle_play.h"

#include <optional>

#include "engine/analysis.h"
#include "engine/best_play.h"
#include "engine/move_value.h"
#include "game/game_setup.h"
#include "game/spoken_text.h"
#include "game/status_text.h"

namespace game::puzzle_play {
namespace {

bool Helped = false;

// The analysis's value counts both players' marks (W3: this mark, the reply, the win).
std::optional<int> MarksToWin() {
  const GameSetup& setup = CurrentSetup();
  if (!setup.puzzles || engine::PlayerToMove() == setup.computer) return std::nullopt;
  const engine::MoveValue best = engine::ValueMoves().best;
  if (best <= engine::Draw) return std::nullopt;
  return (engine::WinNow + 2 - best) / 2;
}

}  // namespace

std::string Goal() {
  const std::optional<int> marks = MarksToWin();
  return marks ? PuzzleGoalPart(*marks) : std::string();
}

std::string GoalWords() {
  const std::optional<int> marks = MarksToWin();
  return marks ? PuzzleGoalWords(*marks) : std::string();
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

std::string SolvedWords(engine::Player winner) {
  if (!CurrentSetup().puzzles || winner == CurrentSetup().computer) return {};
  return PuzzleSolvedWords(Helped);
}

}  // namespace game::puzzle_play
