// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line, read before any window exists: who plays, how strong the computer is,
// its seed, and the position to start from.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "notation/position.h"
#include "opponent/opponent.h"

namespace terlino {

struct GameOptions {
  bool help = false;
  bool version = false;
  engine::Player computer = 0;  // the player whose marks the computer places; 0 when nobody's
  int level = opponent::DefaultLevel;
  std::optional<std::uint64_t> seed;  // none: the computer's choices differ from run to run
  notation::Position start;           // the moves to start from, accepted ones only
  bool coach = false;                 // grade each of a person's marks as it is placed
  bool puzzle = false;                // play a series of puzzles, chosen by the seed
  // Whether any option or move sets the game up: the run then starts from them, not from the
  // set-up remembered from the window, and writes none of them.
  bool setsUpGame = false;
};

struct GameCommandLine {
  GameOptions options;
  std::string refusal;  // one line on what is wrong; empty when the arguments are good
};

// Reads the arguments after the program name by the rules of command_line::ReadArguments. With
// --help nothing else counts; with --version the moves are not read.
// Reading the moves leaves them on the engine's board (see notation::ReadPosition).
GameCommandLine ReadGameOptions(const std::vector<std::string>& arguments);

// Answers what needs no window: prints the help, the version or the refusal. Returns the exit
// status then, or nothing when the game is to start.
std::optional<int> AnswerWithoutWindow(const GameCommandLine& commandLine);

}  // namespace terlino
