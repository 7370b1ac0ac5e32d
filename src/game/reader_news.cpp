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

void reader_news::TellStart() {
  const GameSetup& setup = CurrentSetup();
  news::Add(setup.puzzles ? PuzzleStartWords(setup.puzzles->given)
                          : NewGameWords(setup.computer, setup.coach));
  if (engine::MoveCount > 0) news::Add(PositionWords());
  if (!ComputerToMove()) news::Add(status_line::SpokenTurn());
}

void RepeatNews() {
  news::Repeat();
}

// Each player's marks, and whose turn it is or how the game ended.
void TellPosition() {
  news::Answer(Sentences({PositionWords(), CurrentGameState() == GameOver
                                               ? status_line::Words()
                                               : TurnWords(engine::PlayerToMove())}));
}

void TellStatus() {
  news::Answer(status_line::Words());
}

void TellAside(const std::string& answer) {
  news::Answer(answer);
}

}  // namespace game
