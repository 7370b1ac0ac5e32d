// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning Qt's key events into the layer's virtual keys, shift states and typed characters, and
// a shortcut back into Qt's key sequence.

#include <QKeySequence>
#include <optional>

#include "platform/input.h"
#include "platform/keys.h"

class QKeyEvent;

namespace platform {

// The virtual key of a press, or nothing for a key that has none here.
std::optional<TKeyCode> KeyCodeOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QKeyEvent& event);
// The key sequence a menu draws for the shortcut; an empty one for no key or one Qt has no key
// for here.
QKeySequence KeySequenceOf(const TShortCut& shortCut);
// The character a key press types, as a byte; Backspace is 8 and Delete types none.
std::optional<char> TypedCharacter(const QKeyEvent& event);

}  // namespace platform
