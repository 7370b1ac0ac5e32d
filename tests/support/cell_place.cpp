// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where a cell of the board, or with --control the board, the status line or a picture,
// lies in the window, so that the shell checks aim and look where the game draws: the left, top,
// right and bottom of its area (the last two just outside it) and its centre, in client pixels, or
// with
// --screen in screen pixels where the window shows without a window manager. With --width, in a
// window that a small screen shows shrunk to that many pixels wide, as near as whole pixels go.
// usage: cell_place [--width PIXELS] [--screen] CELL
//        cell_place [--width PIXELS] [--screen] --control NAME (PaintBox1, msgtext, newBtn,
//                   backBtn, analyseBtn, Image2)

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "cell_place.h"

namespace {

std::optional<platform::TRect> CellArea(const char* text) {
  char* end = nullptr;
  const long cell = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || cell < 1 || cell > engine::CellTotal) return std::nullopt;
  return testing_support::CellInClient(static_cast<engine::CellIndex>(cell));
}

}  // namespace

// The rectangle in a window shown width pixels wide rather than at its full size.
platform::TRect Shrunk(const platform::TRect& r, long width) {
  const auto at = [width](int design) {
    return static_cast<int>(design * width / game::DesignClientWidth);
  };
  return {at(r.Left), at(r.Top), at(r.Right), at(r.Bottom)};
}

int main(int argc, char** argv) {
  int next = 1;
  long width = game::DesignClientWidth;
  if (next + 1 < argc && std::strcmp(argv[next], "--width") == 0) {
    char* end = nullptr;
    width = std::strtol(argv[next + 1], &end, 10);
    if (end == argv[next + 1] || *end != '\0' || width < 1 || width > game::DesignClientWidth)
      width = 0;
    next += 2;
  }
  const bool onScreen = next < argc && std::strcmp(argv[next], "--screen") == 0;
  next += onScreen;
  const bool control = next < argc && std::strcmp(argv[next], "--control") == 0;
  next += control;
  std::optional<platform::TRect> area;
  if (next == argc - 1 && width > 0)
    area = control ? testing_support::ControlInClient(argv[next]) : CellArea(argv[next]);
  if (!area) {
    std::fprintf(stderr,
                 "usage: cell_place [--width PIXELS] [--screen] CELL (1 to %d)\n"
                 "       cell_place [--width PIXELS] [--screen] --control "
                 "PaintBox1|msgtext|newBtn|backBtn|analyseBtn|Image2\n"
                 "PIXELS: the window's client width as shown, 1 to %d\n",
                 engine::CellTotal, game::DesignClientWidth);
    return 2;
  }
  const platform::TRect shown = Shrunk(*area, width);
  const platform::TRect r = onScreen ? testing_support::OnScreen(shown) : shown;
  const testing_support::Point centre = testing_support::Centre(r);
  std::printf("%d %d %d %d %d %d\n", r.Left, r.Top, r.Right, r.Bottom, centre.x, centre.y);
  return 0;
}
