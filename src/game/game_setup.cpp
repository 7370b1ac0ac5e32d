// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_setup.h"

#include <utility>

#include "game/internal/coach.h"

namespace game {
namespace {

// Holds the one set-up the game plays by, read elsewhere through CurrentSetup. The setters change
// it in place and then hand the whole of it to the keeper, if one is attached.
GameSetup Setup;
std::function<void(const GameSetup&)> Keeper;

// Every change of the set-up ends here, whoever makes it.
void SetupChanged() {
  if (Keeper) Keeper(Setup);
}

}  // namespace

void SetUpGame(GameSetup setup) {
  Setup = std::move(setup);
  coach::SetUp();
  SetupChanged();
}

// Attaching calls nothing: the keeper first hears of the set-up at its next change. Null detaches
// it.
void AttachSetupKeeper(std::function<void(const GameSetup&)> keeper) {
  Keeper = std::move(keeper);
}

const GameSetup& CurrentSetup() {
  return Setup;
}

bool PlaysPuzzle() {
  return Setup.puzzles.has_value();
}

bool ComputerToMove() {
  return Setup.computer != 0 && engine::PlayerToMove() == Setup.computer;
}

void SetComputerLevel(int level) {
  Setup.level = level;
  SetupChanged();
}

void SetUpCoach(bool on) {
  Setup.coach = on;
  SetupChanged();
}

void SetUpOpponent(engine::Player computer, int level) {
  Setup.computer = computer;
  Setup.level = level;
  Setup.puzzles = std::nullopt;
  SetupChanged();
}

engine::CellIndex ChooseComputerMove() {
  return opponent::ChooseMove(Setup.level, Setup.random);
}

void TakeNextPuzzle() {
  // Needs a series in Setup.puzzles, so callers check PlaysPuzzle first. The computer gets the
  // side not to move, which leaves the first mark to the person.
  const opponent::Puzzle puzzle = opponent::NextPuzzle(*Setup.puzzles);
  Setup.startMoves = puzzle.moves;
  Setup.computer = engine::Opponent(puzzle.toMove);
  Setup.level = opponent::StrongestLevel;
}

}  // namespace game
