// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up changed in the middle of a game, the controller's part that keeps the game going
// with it.
#include "engine/board.h"
#include "game/controller.h"
#include "game/game_setup.h"
#include "game/internal/coach.h"
#include "game/internal/news.h"
#include "game/internal/status_line.h"
#include "game/internal/turns.h"

namespace game {
namespace {

// Never while the analysis uses the position or a game is being set up.
bool SetupChangeable() {
  return CurrentGameState() != Resetting && CurrentGameState() != Analysing;
}

// The board after the set-up changed what the coach shows or whose mark stands framed. A cell
// drawn anew loses its analysis text, so the analysis goes whole where the coach's marks change,
// rather than from some of its cells.
void ShowSetupChange(const CoachMarks& coachBefore) {
  if (turns::ShownCoachMarks() != coachBefore) ClearAnnotations();
  turns::ShowBoard(0);
}

// The status line for the state the game is in, after the set-up changed what it says; a
// finished game's and a puzzle's wrong mark's texts stay as they were written.
void RestateStatus() {
  if (CurrentGameState() == AwaitingMove) ShowTurnMessage();
  if (CurrentGameState() == AwaitingReply) status_line::ShowThinking();
}

}  // namespace

void SetCoach(bool on) {
  if (!SetupChangeable() || on == CurrentSetup().coach) return;
  const CoachMarks before = turns::ShownCoachMarks();
  SetUpCoach(on);
  if (on) coach::CameOn();
  if (!on && !PlaysPuzzle()) coach::Stopped();
  ShowSetupChange(before);
  RestateStatus();
}

// Only a mark to come can be the new opponent's, so nothing is taken back or undone: the reply
// the computer was pausing for, on the side it no longer plays, is called off by the state; the
// frame stays on the last mark only while it is still the computer's. A puzzle's position becomes
// the game's, and its wrong mark, unanswered, is an ordinary one. What the next turn brings, the
// computer's pause, is told as the choice's own news, as a command's is.
void ChangeOpponent(engine::Player computer, int level) {
  if (!SetupChangeable()) return;
  if (CurrentGameState() == GameOver || engine::MoveCount == 0) {
    SetUpOpponent(computer, level);
    ExecuteCommand(NewGame);
    return;
  }
  if (!PlaysPuzzle() && computer == CurrentSetup().computer) return;
  const CoachMarks before = turns::ShownCoachMarks();
  SetUpOpponent(computer, level);
  if (!CurrentSetup().coach) coach::Stopped();
  turns::KeepFrameOnComputersMark();
  ShowSetupChange(before);
  turns::PlayOn();
  news::Tell();
}

}  // namespace game
