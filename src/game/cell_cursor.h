// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's cell cursor: the cell that Enter and Space play, moved by the arrow keys within
// a layer as its grid is drawn (x to the right, y downwards) and by Page Up and Page Down to the
// next smaller and larger layer at the same x and y. It is seen only while the keyboard is in
// use: it appears with the first key and hides, keeping its place, while the mouse is used on
// the board. The window turns keys into these calls; the board view draws the frame.
//
//   layer z=0: 1 2 3 / 4 5 6 / 7 8 9     Page Up from 5 goes to 14, Home to 14 from anywhere

#include <cstdint>
#include <functional>

#include "engine/board.h"

namespace game {

enum CursorStep : std::uint8_t {
  StepLeft,
  StepRight,
  StepUp,
  StepDown,
  StepToSmallerLayer,  // towards the back, z + 1
  StepToLargerLayer,   // towards the front, z - 1
  StepToCentre,
};

inline constexpr engine::CellIndex CentreCell = 14;

// The cell the cursor stands on, shown or not, and whether it is shown.
engine::CellIndex CursorCell();
bool CursorShown();

// The one place that hears of every change of the cursor, for whatever follows the keyboard's
// focus: called after its cell or its being shown changed, with both as they are now. Handed
// over by the window at start; nothing is called without it.
using CursorSink = std::function<void(engine::CellIndex cell, bool shown)>;
void AttachCursorSink(CursorSink sink);

// A step moves the shown cursor and stops at the edges, where a screen reader is told so; a
// hidden one only appears where it stands. Only while the window takes input (TakesInput): during
// the computer's pause and the analysis the board takes no key.
void MoveCursor(CursorStep step);
// Enter or Space: the mark of the player to move on the cursor's cell, exactly as a press there
// places it; a hidden cursor only appears, as a press places nothing before the mouse has been
// seen over a cell.
void UseCursor();
// The keyboard's focus came to the board, or the mouse is used there or the focus left: the
// frame shows or hides and the cursor keeps its cell.
void ShowCursor();
void HideCursor();
// Back to the centre, hidden, without a sink: for the next game's window or test.
void ResetCursor();

}  // namespace game
