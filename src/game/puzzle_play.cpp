// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/puzzle_play.h"

#include "engine/analysis.h"
#include "engine/best_play.h"
#include "engine/move_value.h"
#include "game/game_setup.h"
#include "game/status_text.h"

namespace game::puzzle_play {
namespace {

bool Analysed = false;
// Each was taken back before the puzzle went on, as nothing else is accepted after one.
int WrongMarks = 0;

}  // namespace

// The series counts the puzzles it has given, this one the last. The analysis's value counts both
// players' marks (W3: this mark, the reply, the win).
std::string Turn() {
  const GameSetup& setup = CurrentSetup();
  const engine::Player person = engine::PlayerToMove();
  if (!setup.puzzles || person == setup.computer) return {};
  const std::string turn = PuzzleTurnLine(setup.puzzles->given, person);
  const engine::MoveValue best = engine::ValueMoves().best;
  if (best <= engine::Draw) return turn;
  return turn + PuzzleGoalPart((engine::WinNow + 2 - best) / 2);
}

void ForgetHelp() {
  Analysed = false;
  WrongMarks = 0;
}

void NoteAnalysis() {
  Analysed = true;
}

void NoteWrongMark() {
  ++WrongMarks;
}

std::string Solved(engine::Player winner) {
  if (!CurrentSetup().puzzles || winner == CurrentSetup().computer) return {};
  return PuzzleSolvedPart(Analysed, WrongMarks);
}

}  // namespace game::puzzle_play
