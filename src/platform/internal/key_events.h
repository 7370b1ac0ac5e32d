// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key press delivered to a form's OnKeyDown and OnKeyPress.

class QKeyEvent;

namespace platform {

class TForm;

// Shows the press to the form's OnKeyDown; true when the handler swallowed it by setting the
// key to 0, so that neither OnKeyPress nor the focused control sees it.
bool DeliverKeyDown(TForm& form, QKeyEvent& event);
// Shows the press to OnKeyDown and then, unless swallowed, the character it types to
// OnKeyPress; true when either handler swallowed it by setting it to 0.
bool DeliverKey(TForm& form, QKeyEvent& event);

}  // namespace platform
