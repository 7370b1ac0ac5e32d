// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line, the controller's part that writes it: each text in its player's colour, and
// the same in words, which a screen reader hears on request. Whose turn it is is also
// ShowTurnMessage (controller.h).

#include <functional>
#include <string>

#include "platform/colours.h"

namespace game::status_line {

// As the program starts: nothing written, nowhere to write it.
void Reset();
void Attach(std::function<void(const std::string& text, platform::TColor colour)> line);

void Show(const std::string& text, platform::TColor colour, std::string words);
// The computer's pause, with what the coach says while the reply is awaited.
void ShowThinking();
// Whose turn it is, the puzzle's goal and the coach's words, as the turn's text says them.
std::string SpokenTurn();
// What the status line says, in words.
const std::string& Words();

}  // namespace game::status_line
