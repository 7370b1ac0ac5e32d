// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every announcement a screen reader is told, composed here from whole parts: what the status
// line says, in words a voice reads without stumbling, and the cells it only outlines, named.
// Words and commas only, each part a sentence: at a screen reader's usual punctuation level
// parentheses, colons and semicolons are spoken, and the coach's "?" and "!" are dropped.
//
//   a mark        "O zet op laag 1, groot, rij 1, kolom 1, minder goed, beter was W7 op laag 2,
//                  middel, rij 2, kolom 2 en 2 andere vakjes"
//   the end       "O wint met laag 1, groot, rij 1, kolom 1 en ... en ..."
//   the position  "O op laag 1, groot, rij 1 kolom 1 en rij 2 kolom 2. X op laag 2, middel,
//                  rij 2 kolom 2"

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/cell_bits.h"
#include "engine/move_value.h"
#include "game/grade.h"

namespace game {

// The parts as sentences of one announcement, the empty ones left out.
std::string Sentences(const std::vector<std::string>& parts);

// The first of the cells named and the others counted: "laag 1, groot, rij 1, kolom 1 en 2
// andere vakjes".
std::string CellsWords(engine::CellMask cells);
// Each of the line's three cells named.
std::string LineWords(const engine::LineRecord& line);

std::string MarkWords(engine::Player player, engine::CellIndex cell);
// What the coach says of a graded mark after it, beginning with a comma: its sign in words and,
// after a weaker one, where the best move stood. In a puzzle a wrong mark's sign alone, as the
// better cells would give the solution away.
std::string GradeWords(const Grade& grade, bool puzzle);
// After a losing mark: who then wins, how fast, and with which reply.
std::string RefutationWords(const Grade& grade);
// The lesson as the status line keeps it, the mover's better cells named.
std::string LessonWords(const Grade& grade);
std::string TryAgainWords();
std::string CoachOnWords();

std::string TurnWords(engine::Player toMove);
std::string ThinkingWords(engine::Player computer);
std::string PuzzleGoalWords(int marks);
std::string PuzzleMissedWords(engine::MoveValue played);
// The status line after the person's wrong mark in a puzzle: whose it is, and its verdict.
std::string PuzzleMissedStatusWords(engine::Player person, engine::MoveValue played);
std::string PuzzleSolvedWords(bool analysed, int marksTakenBack);
// Against the computer (0: two people play) the person and the computer by their roles.
std::string WinnerWords(engine::Player winner, engine::Player computer,
                        const engine::LineRecord& line);
std::string FullCubeWords();
std::string SummaryWords(engine::Player player, const int (&countBySign)[3]);

// A game's start: a new game in its mode, or the series' puzzle by its number.
std::string NewGameWords(engine::Player computer, bool coach);
std::string PuzzleStartWords(int number);
// Each player's marks on the board now, layer by layer.
std::string PositionWords();

std::string TakenBackWords();
std::string NothingTakenBackWords();
std::string AnalysedWords();
// The cursor stood at the layer's edge, or Enter on a taken cell.
std::string EdgeWord();
std::string TakenCellWord();

}  // namespace game
