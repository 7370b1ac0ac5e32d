// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/value_text.h"

#include <string>

#include "game/translation.h"

namespace game {

std::string ValueText(engine::MoveValue value) {
  if (value > engine::Draw) return Filled(Tr("W%1"), {std::to_string(101 - value)});
  if (value == engine::Draw) return "=";
  if (value > 0) return Filled(Tr("V%1"), {std::to_string(value + 1)});
  return "";
}

}  // namespace game
