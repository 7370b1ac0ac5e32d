// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/puzzle_play.h"

#include <optional>

#include "engine/best_play.h"
#include "engine/move_value.h"
#include "game/game_setup.h"
#include "game/spoken_text.h"
#include "game/status_text.h"

namespace game::puzzle_play {
namespace {

bool Analysed = false;
// Each was taken back before the puzzle went on, as nothing else is accepted after one.
int WrongMarks = 0;

// The analysis's value counts both players' marks (W3: this mark, the reply, the win), the goal
// the person's own.
std::optional<int> MarksToWin() {
  const GameSetup& setup = CurrentSetup();
  if (!setup.puzzles || engine::PlayerToMove() == setup.computer) return std::nullopt;
  const engine::MoveValue best = engine::ValueMoves().best;
  if (best <= engine::Draw) return std::nullopt;
  return (engine::DecidingPly(best) + 1) / 2;
}

}  // namespace

// The series counts the puzzles it has given, this one the last.
std::string Turn() {
  const GameSetup& setup = CurrentSetup();
  const engine::Player person = engine::PlayerToMove();
  if (!setup.puzzles || person == setup.computer) return {};
  const std::string turn = PuzzleTurnLine(setup.puzzles->given, person);
  const std::optional<int> marks = MarksToWin();
  return marks ? turn + PuzzleGoalPart(*marks) : turn;
}

std::string GoalWords() {
  const std::optional<int> marks = MarksToWin();
  return marks ? PuzzleGoalWords(*marks) : std::string();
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

std::string SolvedWords(engine::Player winner) {
  if (!CurrentSetup().puzzles || winner == CurrentSetup().computer) return {};
  return PuzzleSolvedWords(Analysed, WrongMarks);
}

}  // namespace game::puzzle_play
