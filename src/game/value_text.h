// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A move's value as the window writes it, in the reader's language: "W3" wins with the mover's
// own next move, "V2" loses to the reply ("L2" in English), "=" a draw. The analyser's output,
// which scripts read, keeps the engine's own letters whatever the language.

#include <string>

#include "engine/move_value.h"

namespace game {

std::string ValueText(engine::MoveValue value);

}  // namespace game
