// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cell_cursor.h"

#include <utility>

#include "game/board_view.h"
#include "game/controller.h"
#include "game/spoken_text.h"

namespace game {
namespace {

// The cursor's whole state, kept while it is hidden so that it reappears where it stood.
// MoveCursor, ShowCursor and HideCursor first change it, then have the board view draw or remove
// the frame, and call Tell last, so the sink hears the new state once the drawing has been asked
// for.
engine::CellIndex Cell = CentreCell;
bool Shown = false;
CursorSink Sink;

void Tell() {
  if (Sink) Sink(Cell, Shown);
}

// The cell one step away, or the same cell at an edge.
engine::CellIndex Stepped(engine::CellIndex cell, CursorStep step) {
  CellPosition at = CellCoordinates(cell);
  // The sum is an int, so a step left from 0 gives -1 and is dropped, where a std::uint8_t would
  // wrap to 255.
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
  // CellCoordinates undone: cell 5 is x 1, y 1, z 0, and a step to the smaller layer gives 1 + 1 +
  // 3 + 9 = 14.
  return static_cast<engine::CellIndex>(1 + at.x + 3 * at.y + 9 * at.z);
}

}  // namespace

engine::CellIndex CursorCell() {
  return Cell;
}

bool CursorShown() {
  return Shown;
}

void AttachCursorSink(CursorSink sink) {
  Sink = std::move(sink);
}

void MoveCursor(CursorStep step) {
  if (!TakesInput()) return;
  // The first key is spent on showing the cursor; its step is not made.
  if (!Shown) {
    ShowCursor();
    return;
  }
  const engine::CellIndex next = Stepped(Cell, step);
  // A screen reader hears nothing of a step that goes nowhere but this word.
  if (next == Cell) {
    TellAside(EdgeWord());
    return;
  }
  Cell = next;
  FrameCursor(Cell);
  Tell();
}

void UseCursor() {
  if (!TakesInput()) return;
  if (!Shown) {
    ShowCursor();
    return;
  }
  PlaceMarkAt(Cell);
}

void ShowCursor() {
  if (Shown) return;
  Shown = true;
  FrameCursor(Cell);
  Tell();
}

void HideCursor() {
  if (!Shown) return;
  Shown = false;
  UnframeCursor();
  Tell();
}

void ResetCursor() {
  // The sink goes first and Tell is not called, so nobody hears of this reset, nor is the frame
  // undrawn.
  Sink = nullptr;
  Cell = CentreCell;
  Shown = false;
}

}  // namespace game
