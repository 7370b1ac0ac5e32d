// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a game ends, the controller's part that sees it: the completed line highlighted, and what
// the status line and a screen reader say of the end. The controller ends the game with it.

#include <optional>
#include <string>

#include "engine/board.h"

namespace game::game_end {

struct Ending {
  std::string text;   // the status line's
  std::string words;  // a screen reader's
};

// Whether player's mark ended the game, on a completed line, which then stands highlighted, or on
// a full cube: then who won, whether a puzzle was solved and how, and with the coach the marks it
// graded counted by sign, its review of the game printed.
std::optional<Ending> AfterMark(engine::Player player);
// Whether the start position stands finished on a line its last mark completed, which then stands
// highlighted: then who won.
std::optional<Ending> AtStart();

}  // namespace game::game_end
