// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coach, the controller's part that grades: each person's mark against the best move in the
// position before it, how long its grade stays on the board, the coach's words in the status
// line, and the review at the end of the game. The controller tells it what happened; it keeps
// the grade shown and says what to draw and to write of it.

#include <functional>
#include <optional>
#include <string>

#include "engine/board.h"
#include "engine/cell_bits.h"
#include "game/board_view.h"
#include "game/grade.h"

namespace game::coach {

// As the program starts: nothing graded, and the signs not yet explained.
void Reset();
// A new set-up explains the signs again; a new game starts with nothing graded.
void SetUp();
void NewGame();

// The mark on cell against the best move now, before it is played: after a weaker one, where the
// best move stood; after a losing one, the refutation as the engine's best line begins.
Grade GradeMark(engine::CellIndex cell);

// A mark was placed: a person's with its grade, or the computer's. A grade replaces the one shown;
// in a puzzle a wrong mark's grade shows its sign alone, as the lesson would give the solution
// away. A reply elsewhere than the refutation's takes the refutation away.
void MarkPlaced(engine::CellIndex cell, bool byComputer, const std::optional<Grade>& grade,
                bool puzzleMissed);
// The marks in takenBack went: the grade goes, and after a weaker mark taken back the person
// looks for the better move without being shown it.
void TakenBack(engine::CellMask takenBack);
// The coach came on in the middle of a game: the status line says so until its first grade.
void CameOn();
// Nothing grades the person's marks any more, the coach gone off or the puzzles left: the grade
// shown leaves the board, and so does a search for a better move.
void Stopped();

const Grade& Shown();
// What the board shows of the grade shown. While the computer's reply is due, the refutation
// waits for it, as the words do: drawn during the pause it would show the reply to come, and
// the computer may play elsewhere.
CoachMarks Marks(bool replyDue);
// What the coach adds to the status line after the turn: the lesson and the refutation, or the
// invitation to try again, or that the coach is on before the game's first graded mark. While the
// computer thinks, the refutation waits for its reply, which it may not be.
std::string Words(bool coachOn, bool puzzle, bool thinking);
// The same as a screen reader is told them, the outlined cells named.
std::string SpokenWords(bool coachOn, bool puzzle, bool thinking);

// The end of a coached game: the whole game's review, as the analyser prints it, goes to print;
// returns the marks graded in this game counted by sign, for each player but the computer, for the
// status line and in words.
struct EndCount {
  std::string shown, spoken;
};
EndCount ReviewAtEnd(engine::Player computer,
                     const std::function<void(const std::string& review)>& print);

}  // namespace game::coach
