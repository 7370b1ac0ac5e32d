// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/reader_news.h"

#include <string>

#include "engine/board.h"
#include "game/controller.h"
#include "game/game_setup.h"
#include "game/internal/news.h"
#include "game/internal/status_line.h"
#include "game/spoken_text.h"

namespace game {
namespace {

// While the analysis runs the board holds the search's trial marks, and while a game is being set
// up only part of its start; the keys that ask wait, as every other key does then.
bool Answers() {
  return CurrentGameState() != Analysing && CurrentGameState() != Resetting;
}

}  // namespace

void reader_news::TellStart() {
  const GameSetup& setup = CurrentSetup();
  news::Add(setup.puzzles ? PuzzleStartWords(setup.puzzles->given)
                          : NewGameWords(setup.computer, setup.coach));
  if (engine::MoveCount > 0) news::Add(PositionWords());
  if (!ComputerToMove()) news::Add(status_line::SpokenTurn());
}

void RepeatNews() {
  if (Answers()) news::Repeat();
}

// Each player's marks, and whose turn it is, or what the status line says where nobody is to move:
// at the end and while a puzzle's wrong mark waits for take-back.
void TellPosition() {
  if (!Answers()) return;
  const bool nobodyToMove =
      CurrentGameState() == GameOver || CurrentGameState() == AwaitingTakeBack;
  news::Answer(Sentences(
      {PositionWords(), nobodyToMove ? status_line::Words() : TurnWords(engine::PlayerToMove())}));
}

void TellStatus() {
  if (Answers()) news::Answer(status_line::Words());
}

void TellAside(const std::string& answer) {
  news::Answer(answer);
}

}  // namespace game
