// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Best play read off the exact analysis: the values of the mover's moves, the continuation of
// best play to the end of the game, and how each move of a game compares with the best one.
// All of it works on the engine's board and leaves the position as it found it.

#include "engine/board.h"
#include "engine/cell_bits.h"

namespace engine {

// The values the analysis settles for the mover's moves: every free cell, or only the
// immediate wins when there are any.
struct MoveValues {
  MoveValue value[CellTotal + 1];  // by cell, for the cells in `cells`
  CellMask cells;
  MoveValue best;      // the highest value; 0 when no cell was valued (a full board)
  CellMask bestCells;  // the cells with that value
};

// Precondition: as AnalysePosition's.
MoveValues ValueMoves();

// The exact value of a mark of the mover on a free cell, also when the analysis values only
// the immediate wins. Precondition: as AnalysePosition's.
MoveValue ValueOfMove(CellIndex cell);

struct ValuedMove {
  CellIndex cell;
  MoveValue value;  // for the player who makes the move
};

// Best play from the position until a line is complete: each move has the highest value,
// the lowest cell among equal ones, so the continuation is always the same.
struct Continuation {
  ValuedMove moves[CellTotal];  // 0..length-1
  int length;
  bool completed;  // the last move completes `line`; false only when the board filled up
  LineRecord line;
};

// Precondition: as AnalysePosition's.
Continuation BestContinuation();

// One move of a game: the value it had for its player against the best value available then.
struct MoveReview {
  CellIndex cell;
  MoveValue played;
  MoveValue best;
};

enum class Verdict {
  Best,     // as good as the best move
  Slower,   // still wins, but later than possible; or loses, but sooner than necessary
  Mistake,  // a won position given away
};

// The sign the coach writes for each verdict, as chess writes them beside a move: a best move, a
// slower win or faster loss, a won game given away. The game's help and its manual page take the
// signs from here (the build reads this table); a test holds the README to them.
inline constexpr const char* VerdictSign[] = {"!", "?!", "?"};  // by Verdict

Verdict Judge(const MoveReview& review);

// A mark of the mover on a free cell of the current position against the best move there, given
// the position's values as ValueMoves gives them: the one judgement that both a game's review
// and the live grading of a single move make. Precondition: as AnalysePosition's; cell is free.
MoveReview ReviewMove(CellIndex cell, const MoveValues& values);

struct GameReview {
  MoveReview moves[CellTotal];  // by move number - 1
  int length;
};

// Reviews the game's moves, levels 1..MoveCount. Precondition: LineTable built; no line was
// complete before the last move (the last one may complete one).
GameReview ReviewGame();

}  // namespace engine
