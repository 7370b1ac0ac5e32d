// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value scale of a move for the player who makes it, counted in plies from that move:
//   100 the move completes a line, 101 - n a win completed on move n,
//   50 a draw, n - 1 a loss with the opponent completing a line on move n.

#include <string>

#include "engine/board.h"

namespace engine {

inline constexpr MoveValue WinNow = 100;
inline constexpr MoveValue WinOnMoveThree = 98;
inline constexpr MoveValue Draw = 50;
inline constexpr MoveValue LossNow = 1;

// A move's value from the value of the position it leads to for the player then to move:
// one step nearer to 50, so quicker wins and later losses rank higher.
constexpr MoveValue BackUpValue(MoveValue value) {
  const int x = 100 - value;
  return static_cast<MoveValue>(x > Draw ? x - 1 : x < Draw ? x + 1 : Draw);
}

// A node's bound as the opposite bound of its child; undoes BackUpValue on the values that occur.
constexpr MoveValue ChildBound(MoveValue bound) {
  const int x = 100 - bound;
  return static_cast<MoveValue>(x < Draw ? x - 1 : x > Draw ? x + 1 : Draw);
}

// The move, counted in plies from this one, on which a line is completed: the n of a win or a
// loss, as the board writes it after "W" or "V"; 0 for a draw and for no value.
constexpr int DecidingPly(MoveValue value) {
  if (value > Draw) return WinNow + 1 - value;
  if (value > 0 && value < Draw) return value + 1;
  return 0;
}

// "W" n, "V" n, "=" or nothing for 0, as the board writes a value on its cell.
std::string AnnotationText(MoveValue value);

}  // namespace engine
