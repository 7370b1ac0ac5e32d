// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/value_text.h"

#include <string>

#include "game/translation.h"

namespace game {

// Tests from high to low: above Draw is a win, Draw itself "=", any other value above 0 a loss;
// the rest gives an empty text.
std::string ValueText(engine::MoveValue value) {
  const std::string ply = std::to_string(engine::DecidingPly(value));
  if (value > engine::Draw) return Filled(Tr("W%1"), {ply});
  if (value == engine::Draw) return "=";
  if (value > 0) return Filled(Tr("V%1"), {ply});
  return "";
}

}  // namespace game
