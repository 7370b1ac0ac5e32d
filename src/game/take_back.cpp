// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/take_back.h"

#include <algorithm>

#include "engine/board.h"
#include "game/game_setup.h"

namespace game {
namespace {

using engine::MoveCount;

// The marks above this level were placed in this game, not by the start position; take-back
// lowers it, and a new game starts from the empty board.
int FirstPlayedLevel = 0;

int MarksToTakeBack() {
  if (MoveCount == 0) return 0;
  const int marks = engine::PlayerOfLevel(MoveCount) != CurrentSetup().computer ? 1
                    : MoveCount >= 2                                            ? 2
                                                                                : 0;
  if (PlaysPuzzle() && MoveCount - marks < FirstPlayedLevel) return 0;
  return marks;
}

}  // namespace

void take_back::Forget() {
  FirstPlayedLevel = 0;
}

void take_back::PlayStartMoves() {
  for (engine::CellIndex cell : CurrentSetup().startMoves)
    engine::PlayMove(cell);
  FirstPlayedLevel = MoveCount;
}

bool take_back::Possible() {
  return MarksToTakeBack() > 0;
}

engine::CellMask take_back::TakeBackMarks() {
  const int marks = MarksToTakeBack();
  engine::CellMask takenBack = 0;
  for (int i = 0; i < marks; ++i)
    takenBack |= engine::CellBit(engine::TakeBackMove());
  FirstPlayedLevel = std::min<int>(FirstPlayedLevel, MoveCount);
  return takenBack;
}

}  // namespace game
