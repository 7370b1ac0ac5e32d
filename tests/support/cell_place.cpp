// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where a cell of the board lies in the window, so that the shell checks aim where the
// game draws: the left, top, right and bottom of its filled area (the last two just outside it)
// and its centre, in client pixels, or with --screen in screen pixels where the window shows
// without a window manager.
// usage: cell_place [--screen] CELL

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cell_place.h"

int main(int argc, char** argv) {
  const bool onScreen = argc == 3 && std::strcmp(argv[1], "--screen") == 0;
  long cell = 0;
  if (argc == 2 + onScreen) {
    char* end = nullptr;
    cell = std::strtol(argv[argc - 1], &end, 10);
    if (end == argv[argc - 1] || *end != '\0') cell = 0;
  }
  if (cell < 1 || cell > engine::CellTotal) {
    std::fprintf(stderr, "usage: cell_place [--screen] CELL (1 to %d)\n", engine::CellTotal);
    return 2;
  }
  const auto index = static_cast<engine::CellIndex>(cell);
  const platform::TRect r =
      onScreen ? testing_support::CellOnScreen(index) : testing_support::CellInClient(index);
  const testing_support::Point centre = testing_support::Centre(r);
  std::printf("%d %d %d %d %d %d\n", r.Left, r.Top, r.Right, r.Bottom, centre.x, centre.y);
  return 0;
}
