// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/key_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "platform/form.h"
#include "platform/internal/qt_keys.h"
#include "platform/internal/widgets.h"

namespace platform {

namespace {

// Called by the application for every key press before it is delivered; true when the form's
// handler swallowed the key.
bool PreviewKeyPress(QWidget* receiver, QKeyEvent* event) {
  TForm* form = FormOfWindow(receiver->window());
  if (form == nullptr || !form->KeyPreview()) return false;
  return DeliverKey(*form, *event);
}

// Every key press is shown to the form of its receiver once, before delivery. notify sees each
// event once with its first receiver; the propagation to parent widgets happens inside it.
class PreviewingApplication final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && receiver->isWidgetType() &&
        PreviewKeyPress(static_cast<QWidget*>(receiver), static_cast<QKeyEvent*>(event))) {
      return true;
    }
    return QApplication::notify(receiver, event);
  }
};

}  // namespace

std::unique_ptr<QApplication> NewKeyPreviewingApplication(int& argc, char** argv) {
  return std::make_unique<PreviewingApplication>(argc, argv);
}

bool ApplicationPreviewsKeys() {
  return dynamic_cast<PreviewingApplication*>(QCoreApplication::instance()) != nullptr;
}

namespace {

// Shows the press to the form's OnKeyDown; true when the handler swallowed it by setting the key
// to 0, so that neither OnKeyPress nor the focused control sees it.
bool DeliverKeyDown(TForm& form, QKeyEvent& event) {
  const std::optional<TKeyCode> code = KeyCodeOf(event);
  if (!code || !form.OnKeyDown) return false;
  TKeyCode key = *code;
  form.OnKeyDown(key, ShiftStateOf(event));
  if (key != 0) return false;
  event.accept();
  return true;
}

}  // namespace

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
