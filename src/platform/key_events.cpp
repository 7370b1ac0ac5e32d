// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/key_events.h"

#include <QKeyEvent>
#include <optional>

#include "platform/form.h"
#include "platform/internal/qt_keys.h"

namespace platform {

bool DeliverKeyDown(TForm& form, QKeyEvent& event) {
  const std::optional<TKeyCode> code = KeyCodeOf(event);
  if (!code || !form.OnKeyDown) return false;
  TKeyCode key = *code;
  form.OnKeyDown(key, ShiftStateOf(event));
  if (key != 0) return false;
  event.accept();
  return true;
}

bool DeliverKey(TForm& form, QKeyEvent& event) {
  if (DeliverKeyDown(form, event)) return true;
  const std::optional<char> typed = TypedCharacter(event);
  if (!typed || !form.OnKeyPress) return false;
  char key = *typed;
  form.OnKeyPress(key);
  if (key != 0) return false;
  event.accept();
  return true;
}

}  // namespace platform
