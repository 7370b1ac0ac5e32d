// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a game is set up: who plays, how strong the computer is, whether the coach grades, and a
// position or a series of puzzles to start from. The program sets it from its options, the game
// menu changes it, and the controller plays by it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "opponent/opponent.h"
#include "opponent/puzzles.h"

namespace game {

// How the game starts, set by the program before the window starts the game.
struct GameSetup {
  std::vector<engine::CellIndex> startMoves;  // a position the notation accepts
  engine::Player computer = 0;                // whose marks the computer places; 0: two people play
  int level = opponent::DefaultLevel;
  opponent::RandomSource random;
  bool coach = false;  // grade each mark a person places against the best move
  // With a series the game is a puzzle of it: the position, the person's side and the computer's
  // perfect defence come from the puzzle, each mark of the person's is graded, take-back stops at
  // the puzzle's position, and a new game brings the series' next puzzle.
  std::optional<opponent::PuzzleSeries> puzzles = std::nullopt;
  // With the coach, where each finished game's review goes, a line a move as the analyser's
  // --review prints it; nowhere when empty.
  std::function<void(const std::string& review)> printReview = nullptr;
};
void SetUpGame(GameSetup setup);
// Whatever keeps the set-up between runs hears of every change of it from now on, a new set-up
// and a new level alike, with the set-up as it then stands, but for the series' own next puzzle
// (TakeNextPuzzle), which is no choice of the person's; nobody with nullptr. Attached after
// the program's own set-up at start, so that only the window's choices reach it.
void AttachSetupKeeper(std::function<void(const GameSetup& setup)> keeper);
// The set-up the game runs with, for the window's menu to show and to change.
const GameSetup& CurrentSetup();
// Whether the game is a puzzle of a series; whether the computer places the next mark.
bool PlaysPuzzle();
bool ComputerToMove();
// The computer's strength from its next mark on.
void SetComputerLevel(int level);
// The set-up alone, for the controller's SetCoach and ChangeOpponent, which keep the game going
// with it: whether the coach grades, and who plays against whom outside a series of puzzles, the
// computer on side computer (0: two people play) at level.
void SetUpCoach(bool on);
void SetUpOpponent(engine::Player computer, int level);
// The computer's move in the position now, at the level set up, drawn from the set-up's own
// random source, so that a seed repeats the computer's choices.
engine::CellIndex ChooseComputerMove();
// The series' next puzzle becomes the start: the person takes the side to move and the computer
// the other, at its strongest, defending as long as it can. Precondition: a puzzle series is set
// up.
void TakeNextPuzzle();

}  // namespace game
