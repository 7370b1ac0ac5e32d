// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sentence the game writes in the status line, composed here and nowhere else (what a
// screen reader is told, in spoken_text.h): each from whole parts with its values put in, so that
// what a sentence says can be read from one place. The controller chooses which to show and in
// which colour.
//
//   turn                 "O  aan zet"             a puzzle's turn  "Puzzel 3 voor X"
//   against the computer "O (u)  aan zet"         puzzle goal      ": win in 2 zetten"
//   the computer's pause "X (computer) denkt na"  the coach after  "   O: beter was W7 (omlijnd)"
//   the end              "X (computer) wint. "    a weaker mark    "   X wint: W5 (omlijnd)"

#include <string>

#include "engine/board.h"
#include "engine/move_value.h"

namespace game {

// Whose turn it is; against the computer (0: two people play) whether the person's or the
// computer's, as the end says who won.
std::string TurnLine(engine::Player toMove, engine::Player computer);
std::string ThinkingLine(engine::Player computer);
std::string AnalysingLine();
// Who won; against the computer (0: two people play) whether it was the person or the computer.
std::string WinnerLine(engine::Player winner, engine::Player computer);
// After the text so far when the last mark fills the cube, which no game reaches.
std::string FullCubeLine();

// The coach's parts after the turn: whose lesson it is and the better cells' value, "   O: beter
// was W7 (omlijnd)"; after a losing mark, who then wins with the outlined reply and how fast.
std::string LessonPart(engine::Player mover, engine::MoveValue betterValue);
std::string RefutationPart(engine::Player winner, engine::MoveValue replyValue);
// After a weaker mark was taken back.
std::string TryAgainPart();
// Before a game's first graded mark, that the coach is on; the first time also what its signs
// mean, which in a puzzle stand alone so that they fit beside the goal.
std::string CoachOnPart(bool explainSigns, bool puzzle);
// At the end, after who won: one person's marks counted by sign, by Verdict.
std::string SummaryPart(engine::Player player, const int (&countBySign)[3]);

// In a puzzle, in place of the turn: its number in the series and whose it is, the person's; then
// in how many of their own marks they win, ": win in 1 zet".
std::string PuzzleTurnLine(int number, engine::Player person);
std::string PuzzleGoalPart(int marks);
// That it is solved, and with what help: the analysis, or else how many marks that did not win
// fastest were taken back. The end's count reviews only the marks on the board, which in a
// puzzle all won fastest, so the help it cannot show is said here.
std::string PuzzleSolvedPart(bool analysed, int marksTakenBack);
// After a mark that does not win fastest, by its value for the person (a slower win, no win, a
// loss, none of which gives the solution away), and what to do.
std::string PuzzleMissedLine(engine::Player person, engine::MoveValue played);

}  // namespace game
