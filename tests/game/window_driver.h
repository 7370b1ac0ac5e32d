// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the real main window the way a user does, through Qt events on its widgets.

#include <QApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "cell_place.h"
#include "engine/board.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "game/main_window.h"
#include "platform/application.h"
#include "platform/internal/widgets.h"
#include "platform/shell.h"

namespace window_test {

inline QWidget* BoardWidget() {
  return WidgetOf(*game::Form1->PaintBox1);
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
  const testing_support::Point centre =
      testing_support::Centre(game::CellRect(static_cast<engine::CellIndex>(cell)));
  return {centre.x, centre.y};
}

// A user's move: the mouse goes to the cell, then presses.
inline void PlayCell(int cell, Qt::MouseButton button = Qt::LeftButton) {
  const QPoint p = CellCentre(cell);
  MoveOnBoard(p.x() - 1, p.y());
  MoveOnBoard(p.x(), p.y());
  PressOnBoard(p.x(), p.y(), button);
}

inline void PlayCells(const std::vector<int>& cells) {
  for (int cell : cells)
    PlayCell(cell);
}

// Has the next menu that pops up dismissed as a person would, with Escape, and says whether one
// did; a menu runs its own event loop, where the timer fires.
inline std::shared_ptr<bool> DismissNextMenu() {
  auto dismissed = std::make_shared<bool>(false);
  QTimer::singleShot(0, [dismissed] {
    if (QWidget* menu = QApplication::activePopupWidget()) {
      QTest::keyClick(menu, Qt::Key_Escape);
      *dismissed = true;
    }
  });
  return dismissed;
}

// Runs `inside` once the next popup or modal window is up, as a person then acts on it; says
// whether one came up. The window is gone once `open` returns; where none came, the look for one
// is over by then too, so that it never runs into a later test.
inline bool WhileOpen(const std::function<void()>& open, std::function<void(QWidget*)> inside) {
  const auto seen = std::make_shared<bool>(false);
  QTimer::singleShot(0, [seen, inside = std::move(inside)] {
    QWidget* shown = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                       : QApplication::activeModalWidget();
    *seen = shown != nullptr;
    if (shown) inside(shown);
  });
  open();
  platform::Application->ProcessMessages();
  return *seen;
}

inline void Escape(QWidget* window) {
  QTest::keyClick(window, Qt::Key_Escape);
}

inline void Click(platform::TImage* image) {
  QWidget* widget = WidgetOf(*image);
  SendMouse(widget, QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, 10, 10, Qt::LeftButton);
}

// As X11 delivers it: the text is "\b" whatever the modifiers.
inline void TypeBackspace(bool autoRepeat = false,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, modifiers, "\b", autoRepeat);
  QApplication::sendEvent(WidgetOf(*game::Form1), &press);
}

// The window system asks for part of the window again, given in paint-box pixels, as when a
// hint or another window that lay on it goes away.
inline void ExposeBoard(const QRect& area) {
  const platform::TPaintBox& box = *game::Form1->PaintBox1;
  QExposeEvent expose{QRegion(area.translated(box.Left(), box.Top()))};
  QCoreApplication::sendEvent(WidgetOf(*game::Form1)->windowHandle(), &expose);
  platform::Application->ProcessMessages();
}

inline std::vector<platform::TColor> BoardPixels() {
  const platform::TCanvas& canvas = game::Form1->PaintBox1->Canvas;
  std::vector<platform::TColor> pixels;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      pixels.push_back(canvas.Pixels(x, y));
  return pixels;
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

// Clicks the analyse button with `during` waiting to run inside the analysis's first report, as a
// handler dispatched there would. Returns whether it ran there: when no analysis starts, or the
// analysis lets no event through, `during` does not run at all.
inline bool ClickAnalyseWhile(std::function<void()> during) {
  bool ran = false;
  QTimer inside;
  inside.setSingleShot(true);
  QObject::connect(&inside, &QTimer::timeout, [&during, &ran] {
    if (game::CurrentGameState() != game::Analysing) return;
    ran = true;
    during();
  });
  inside.start(0);
  Click(game::Form1->analyseBtn);
  return ran;
}

// The real window, created as the program creates it, shown and painted; the logo's browser
// call goes to a recorder.
class LiveWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetModules();
    OpenWindow();
  }
  void TearDown() override {
    platform::SetShellOpenHandler(nullptr);
    platform::Application->Shutdown();
    static int argc = 1;
    static char name[] = "game_tests";
    static char* argv[] = {name, nullptr};
    platform::Application->Initialize(argc, argv);
    game::ResetModules();
  }

  // The window as the program opens it, on the game set up so far.
  void OpenWindow() {
    platform::SetShellOpenHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    platform::Application->CreateForm(game::Form1);
    game::Form1->Show();
    platform::Application->ProcessMessages();
  }

  // Runs `during` inside the analysis's first report, as a handler dispatched there would, and
  // fails the test when it did not run there.
  void AnalyseWhile(std::function<void()> during) {
    EXPECT_TRUE(ClickAnalyseWhile(std::move(during))) << "no event reached the analysis";
  }

  std::vector<std::string> opened;
};

}  // namespace window_test
