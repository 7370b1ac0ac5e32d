// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a cell of the board lies in the window, from the game's own geometry: for the tests and
// the benchmark that aim at cells from outside the window, in client or screen pixels.

#include "engine/board.h"
#include "game/board_view.h"
#include "game/main_window.h"
#include "platform/geometry.h"

namespace testing_support {

struct Point {
  int x, y;
};

// Its right and bottom edges lie just outside the rectangle, as in every TRect.
constexpr Point Centre(const platform::TRect& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

inline platform::TRect Shifted(const platform::TRect& r, int dx, int dy) {
  return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// The cell's filled area in the window's client area.
inline platform::TRect CellInClient(engine::CellIndex cell) {
  return Shifted(game::CellRect(cell), game::BoardLeft, game::BoardTop);
}

// The cell's filled area on the screen where no window manager moves the window from its place.
inline platform::TRect CellOnScreen(engine::CellIndex cell) {
  return Shifted(CellInClient(cell), game::WindowLeft, game::WindowTop);
}

}  // namespace testing_support
