// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/internal/pointer_tracking.h"

#include <utility>

#include "engine/board.h"

namespace game {
namespace {

// Keeps the cell the pointer counts as being over and sets the board's cursor from it. TrackHover
// shows a hand over an empty cell and an arrow elsewhere, while MarkPlaced stores NoHoverAfterMove
// until TrackHover next accepts a cell. Both callbacks come from Attach; without them cursor
// changes and pointer queries do nothing.
HoverValue HoverCell = 0;
std::function<void(platform::TCursor cursor)> BoardCursor;
std::function<std::optional<engine::CellIndex>()> PointerCell;

void SetBoardCursor(platform::TCursor cursor) {
  if (BoardCursor) BoardCursor(cursor);
}

bool ComputerMarkedLast() {
  const engine::Player computer = CurrentSetup().computer;
  return computer != 0 && engine::MoveCount > 0 &&
         engine::PlayerOfLevel(engine::MoveCount) == computer;
}

}  // namespace

void pointer_tracking::Reset() {
  HoverCell = 0;
  BoardCursor = nullptr;
  PointerCell = nullptr;
}

void pointer_tracking::Attach(std::function<void(platform::TCursor cursor)> boardCursor,
                              std::function<std::optional<engine::CellIndex>()> pointerCell) {
  BoardCursor = std::move(boardCursor);
  PointerCell = std::move(pointerCell);
}

void pointer_tracking::Start() {
  HoverCell = 0;
  SetBoardCursor(platform::crArrow);
}

void pointer_tracking::MarkPlaced() {
  HoverCell = NoHoverAfterMove;
  SetBoardCursor(platform::crArrow);
}

// Asks for the pointer's cell instead of waiting for a movement; no answer changes nothing.
void pointer_tracking::CountRestingPointer() {
  if (!PointerCell) return;
  if (const std::optional<engine::CellIndex> cell = PointerCell()) TrackHover(*cell);
}

HoverValue CurrentHoverCell() {
  return HoverCell;
}

// Counts only between MarkPlaced and the next tracked cell, and only after the computer's mark.
void PointerArrived(engine::CellIndex cell) {
  if (HoverCell == NoHoverAfterMove && ComputerMarkedLast()) TrackHover(cell);
}

void TrackHover(engine::CellIndex cell) {
  // Returning before HoverCell changes lets a cell refused now count when reported again later.
  if (CurrentGameState() != AwaitingMove || cell == HoverCell) return;
  const bool free = cell != 0 && engine::Board[cell] == engine::Empty;
  SetBoardCursor(free ? platform::crHandPoint : platform::crArrow);
  HoverCell = cell;
}

}  // namespace game
