// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QObject>
#include <string>
#include <utility>

#include "command_line/output.h"

namespace platform {

namespace {

// Qt lists fontconfig's generic families (Sans Serif, Serif, Monospace) even when no font stands
// behind them; the application's font then resolves to no family at all.
void CheckFonts(const std::string& program) {
  if (!QFontInfo(QGuiApplication::font()).family().isEmpty()) return;
  command_line::WriteError(program + ": no fonts found: the marks and texts show as empty boxes\n");
}

// Watches the application for the first paint, and checks once it is done and shown.
class CheckAfterFirstPaint final : public QObject {
 public:
  explicit CheckAfterFirstPaint(std::string program)
      : QObject(QCoreApplication::instance()), program_(std::move(program)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            CheckFonts(program_);
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::string program_;
  bool seen_ = false;
};

}  // namespace

// The check asks the font configuration for the application's font, which takes time that the
// first paint need not wait for.
void SayWhenNoFonts(const char* program) {
  new CheckAfterFirstPaint(program);
}

}  // namespace platform
