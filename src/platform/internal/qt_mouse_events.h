// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning Qt's mouse events into the layer's buttons and shift states.

#include <QMouseEvent>
#include <optional>

#include "platform/input.h"

namespace platform {

// Translates a Qt mouse event into the button, shift state and whole-pixel position that mouse
// handlers take. A button other than left, right or middle gives nothing, so callers must test the
// result before using it.
inline std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return mbLeft;
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return std::nullopt;
  }
}

inline TShiftState ShiftStateOf(const QMouseEvent& event) {
  TShiftState shift;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // The buttons held once the event has happened: a press already includes its own button, a
  // release no longer does.
  const Qt::MouseButtons buttons = event.buttons();
  if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
  if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
  if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
  if (buttons & Qt::LeftButton) shift.Include(ssLeft);
  if (buttons & Qt::RightButton) shift.Include(ssRight);
  if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
  if (event.type() == QEvent::MouseButtonDblClick) shift.Include(ssDouble);
  return shift;
}

// Rounds each coordinate to the nearest pixel instead of cutting it off, so 9.6 becomes 10.
inline QPoint PositionOf(const QMouseEvent& event) {
  return event.position().toPoint();
}

}  // namespace platform
