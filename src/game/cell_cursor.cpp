// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cell_cursor.h"

#include <utility>

#include "game/board_view.h"
#include "game/controller.h"

namespace game {
namespace {

using cursor_state::CursorCell;
using cursor_state::CursorShown;

CursorSink Sink;

bool TakesKeys() {
  return GameState == AwaitingMove || GameState == GameOver;
}

void Tell() {
  if (Sink) Sink(CursorCell, CursorShown);
}

// The cell one step away, or the same cell at an edge.
engine::CellIndex Stepped(engine::CellIndex cell, CursorStep step) {
  CellPosition at = CellCoordinates(cell);
  const auto towards = [](std::uint8_t& coordinate, int by) {
    const int moved = coordinate + by;
    if (moved >= 0 && moved <= 2) coordinate = static_cast<std::uint8_t>(moved);
  };
  switch (step) {
    case StepLeft:
      towards(at.x, -1);
      break;
    case StepRight:
      towards(at.x, 1);
      break;
    case StepUp:
      towards(at.y, -1);
      break;
    case StepDown:
      towards(at.y, 1);
      break;
    case StepToSmallerLayer:
      towards(at.z, 1);
      break;
    case StepToLargerLayer:
      towards(at.z, -1);
      break;
    case StepToCentre:
      return CentreCell;
  }
  return static_cast<engine::CellIndex>(1 + at.x + 3 * at.y + 9 * at.z);
}

}  // namespace

void AttachCursorSink(CursorSink sink) {
  Sink = std::move(sink);
}

void MoveCursor(CursorStep step) {
  if (!TakesKeys()) return;
  if (!CursorShown) {
    ShowCursor();
    return;
  }
  const engine::CellIndex next = Stepped(CursorCell, step);
  if (next == CursorCell) return;
  CursorCell = next;
  FrameCursor(CursorCell);
  Tell();
}

void UseCursor() {
  if (!TakesKeys()) return;
  if (!CursorShown) {
    ShowCursor();
    return;
  }
  ExecuteCommand(PlaceMarkAtCursor);
}

void ShowCursor() {
  if (CursorShown) return;
  CursorShown = true;
  FrameCursor(CursorCell);
  Tell();
}

void HideCursor() {
  if (!CursorShown) return;
  CursorShown = false;
  UnframeCursor();
  Tell();
}

void ResetCursor() {
  Sink = nullptr;
  CursorCell = CentreCell;
  CursorShown = false;
  view_state::CursorFrame = 0;
}

}  // namespace game
