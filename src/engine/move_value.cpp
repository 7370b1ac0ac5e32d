// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_value.h"

namespace engine {
namespace {

std::string Numbered(char letter, int number) {
  std::string text(1, letter);
  text += std::to_string(number);
  return text;
}

}  // namespace

// Tested from high to low: 98 gives W3, 50 gives =, and 1 gives V2.
std::string AnnotationText(MoveValue value) {
  if (value > Draw) return Numbered('W', DecidingPly(value));
  if (value == Draw) return "=";
  // Keeps out 0, which DecidingPly would turn into V0.
  if (value > 0) return Numbered('V', DecidingPly(value));
  return "";
}

}  // namespace engine
