// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where a cell of the board, or with --control the status line or a picture, lies in the
// window, so that the shell checks aim and look where the game draws: the left, top, right and
// bottom of its area (the last two just outside it) and its centre, in client pixels, or with
// --screen in screen pixels where the window shows without a window manager.
// usage: cell_place [--screen] CELL
//        cell_place [--screen] --control msgtext|newBtn|backBtn|analyseBtn|Image2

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

int main(int argc, char** argv) {
  int next = 1;
  const bool onScreen = next < argc && std::strcmp(argv[next], "--screen") == 0;
  next += onScreen;
  const bool control = next < argc && std::strcmp(argv[next], "--control") == 0;
  next += control;
  std::optional<platform::TRect> area;
  if (next == argc - 1)
    area = control ? testing_support::ControlInClient(argv[next]) : CellArea(argv[next]);
  if (!area) {
    std::fprintf(
        stderr,
        "usage: cell_place [--screen] CELL (1 to %d)\n"
        "       cell_place [--screen] --control msgtext|newBtn|backBtn|analyseBtn|Image2\n",
        engine::CellTotal);
    return 2;
  }
  const platform::TRect r = onScreen ? testing_support::OnScreen(*area) : *area;
  const testing_support::Point centre = testing_support::Centre(r);
  std::printf("%d %d %d %d %d %d\n", r.Left, r.Top, r.Right, r.Bottom, centre.x, centre.y);
  return 0;
}
