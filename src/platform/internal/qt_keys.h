// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning Qt's key events into the layer's virtual keys and shift states, and a shortcut back
// into Qt's key sequence.

#include <QKeySequence>
#include <optional>

#include "platform/input.h"
#include "platform/keys.h"

class QKeyEvent;

namespace platform {

class TForm;

// The virtual key of a press, or nothing for a key that has none here.
std::optional<TKeyCode> KeyCodeOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QKeyEvent& event);
// The key sequence a menu draws for the shortcut; an empty one for no key or one Qt has no key
// for here.
QKeySequence KeySequenceOf(const TShortCut& shortCut);
// Shows the press to the form's OnKeyDown; true when the handler swallowed it by setting the
// key to 0, so that neither OnKeyPress nor the focused control sees it.
bool DeliverKeyDown(TForm& form, QKeyEvent& event);
// Shows the press to OnKeyDown and then, unless swallowed, the character it types to
// OnKeyPress; true when either handler swallowed it by setting it to 0.
bool DeliverKey(TForm& form, QKeyEvent& event);

}  // namespace platform
