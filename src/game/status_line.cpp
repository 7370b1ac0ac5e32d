// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/status_line.h"

#include <utility>

#include "game/controller.h"
#include "game/game_setup.h"
#include "game/internal/coach.h"
#include "game/internal/puzzle_play.h"
#include "game/players.h"
#include "game/spoken_text.h"
#include "game/status_text.h"

namespace game {
namespace {

// Empty until Attach and again after Reset; SetStatusText then drops the text.
std::function<void(const std::string& text, platform::TColor colour)> Line;
// The spoken counterpart of the text last passed to Show, kept even when no line is attached.
std::string StatusWords;

std::string CoachWords(bool thinking = false) {
  return coach::Words(CurrentSetup().coach, PlaysPuzzle(), thinking);
}

std::string SpokenCoachWords(bool thinking = false) {
  return coach::SpokenWords(CurrentSetup().coach, PlaysPuzzle(), thinking);
}

void SetStatusText(const std::string& text, platform::TColor colour) {
  if (Line) Line(text, colour);
}

}  // namespace

void status_line::Reset() {
  Line = nullptr;
  StatusWords.clear();
}

// Does not repeat an earlier text: the new line receives nothing until the next Show.
void status_line::Attach(
    std::function<void(const std::string& text, platform::TColor colour)> line) {
  Line = std::move(line);
}

// The words are stored before the line is called, so a callback that asks for Words() gets those
// belonging to its text.
void status_line::Show(const std::string& text, platform::TColor colour, std::string words) {
  StatusWords = std::move(words);
  SetStatusText(text, colour);
}

void status_line::ShowThinking() {
  const engine::Player computer = CurrentSetup().computer;
  Show(ThinkingLine(computer) + CoachWords(true), PlayerColour(computer),
       Sentences({ThinkingWords(computer), SpokenCoachWords(true)}));
}

// Sentences leaves out empty parts and capitalises the rest, so "O aan zet", no goal and "coach
// aan" give "O aan zet. Coach aan".
std::string status_line::SpokenTurn() {
  return Sentences(
      {TurnWords(engine::PlayerToMove()), puzzle_play::GoalWords(), SpokenCoachWords()});
}

// The reference is to the stored string itself, so its contents change with the next Show or
// Reset.
const std::string& status_line::Words() {
  return StatusWords;
}

void ShowTurnMessage() {
  const engine::Player player = engine::PlayerToMove();
  std::string turn = puzzle_play::Turn();
  // An empty puzzle text selects the ordinary turn line.
  if (turn.empty()) turn = TurnLine(player, CurrentSetup().computer);
  status_line::Show(turn + CoachWords(), PlayerColour(player), status_line::SpokenTurn());
}

}  // namespace game
