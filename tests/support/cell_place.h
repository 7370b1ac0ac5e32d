// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a cell of the board, the status line or a picture lies in the window, from the game's own
// geometry: for the tests and the benchmark that aim at them from outside the window, in client or
// screen pixels.

#include <optional>
#include <string_view>

#include "engine/board.h"
#include "game/board_view.h"
#include "game/main_window.h"
#include "game/pictures.h"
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

// A rectangle of the client area on the screen where no window manager moves the window from its
// place.
inline platform::TRect OnScreen(const platform::TRect& inClient) {
  return Shifted(inClient, game::WindowLeft, game::WindowTop);
}

// The cell's filled area in the window's client area.
inline platform::TRect CellInClient(engine::CellIndex cell) {
  return Shifted(game::CellRect(cell), game::BoardLeft, game::BoardTop);
}

// The cell's filled area on the screen where no window manager moves the window from its place.
inline platform::TRect CellOnScreen(engine::CellIndex cell) {
  return OnScreen(CellInClient(cell));
}

// A control of the window, by the window's name for it (PaintBox1, the board; msgtext, newBtn,
// backBtn, analyseBtn, Image2), in the client area; none for another name.
inline std::optional<platform::TRect> ControlInClient(std::string_view name) {
  const auto picture = [](platform::TPoint place, int width, int height) {
    return platform::TRect{place.X, place.Y, place.X + width, place.Y + height};
  };
  if (name == "PaintBox1")
    return platform::TRect{game::BoardLeft, game::BoardTop, game::BoardLeft + game::BoardWidth,
                           game::BoardTop + game::BoardHeight};
  if (name == "msgtext") return game::StatusLineBounds;
  if (name == "newBtn")
    return picture(game::NewGamePlace, game::NewGamePictureWidth, game::NewGamePictureHeight);
  if (name == "backBtn")
    return picture(game::TakeBackPlace, game::TakeBackPictureWidth, game::TakeBackPictureHeight);
  if (name == "analyseBtn")
    return picture(game::AnalysePlace, game::AnalysePictureWidth, game::AnalysePictureHeight);
  if (name == "Image2")
    return picture(game::LogoPlace, game::LogoPictureWidth, game::LogoPictureHeight);
  return std::nullopt;
}

}  // namespace testing_support
