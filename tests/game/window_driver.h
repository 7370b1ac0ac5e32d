#pragma once
// Drives the real main window the way a user does, through Qt events on its widgets.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "engine/board.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "game/main_window.h"
#include "platform/application.h"

namespace window_test {

inline QWidget* BoardWidget() {
  return game::Form1->PaintBox1->Widget();
}

inline void SendMouse(QWidget* widget, QEvent::Type type, int x, int y,
                      Qt::MouseButton button = Qt::NoButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF local(x, y);
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, modifiers);
  QApplication::sendEvent(widget, &event);
}

inline void MoveOnBoard(int x, int y) {
  SendMouse(BoardWidget(), QEvent::MouseMove, x, y);
}

inline void PressOnBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  SendMouse(BoardWidget(), QEvent::MouseButtonPress, x, y, button, modifiers);
  SendMouse(BoardWidget(), QEvent::MouseButtonRelease, x, y, button, modifiers);
}

// The centre of a cell's filled area, in paint-box pixels.
inline QPoint CellCentre(int cell) {
  const platform::TRect r = game::CellRect(static_cast<engine::CellIndex>(cell));
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// A user's move: the mouse goes to the cell, then presses.
inline void PlayCell(int cell) {
  const QPoint p = CellCentre(cell);
  MoveOnBoard(p.x() - 1, p.y());
  MoveOnBoard(p.x(), p.y());
  PressOnBoard(p.x(), p.y());
}

inline void PlayCells(const std::vector<int>& cells) {
  for (int cell : cells)
    PlayCell(cell);
}

inline void Click(platform::TImage* image) {
  QWidget* widget = image->Widget();
  SendMouse(widget, QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, 10, 10, Qt::LeftButton);
}

inline void TypeBackspace(bool autoRepeat = false) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b", autoRepeat);
  QApplication::sendEvent(game::Form1->Widget(), &press);
}

inline std::string StatusText() {
  return game::Form1->msgtext->Caption();
}
inline platform::TColor StatusColour() {
  return game::Form1->msgtext->Font().Color;
}

inline int CountOnBoard(const platform::TRect& r, platform::TColor colour) {
  int count = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      count += game::Form1->PaintBox1->Canvas.Pixels(x, y) == colour;
  return count;
}

}  // namespace window_test
