// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThread>
#include <cassert>

#include "platform/internal/key_events.h"

namespace platform {

namespace {

TApplication TheApplication;

}  // namespace

TApplication* const Application = &TheApplication;

struct TApplication::QtState {
  std::unique_ptr<QApplication> application;  // empty when some other code made it
  std::unique_ptr<QThread> fontReading;
};

TApplication::TApplication() : qt_(std::make_unique<QtState>()) {}

// The Qt application is never destroyed here, after main has returned, when Qt's own statics
// may already be gone; Run and Shutdown free it in time.
TApplication::~TApplication() {
  for (OwnedForm& owned : forms_)
    owned.form.release();
  (void)qt_->fontReading.release();
  (void)qt_->application.release();
}

void TApplication::Initialize(int& argc, char** argv) {
  if (QCoreApplication::instance()) return;
  // The desktop's factor is taken as the person set it: 125 % is 125 %, not 100 %, and 150 % is
  // not 200 %, which a smaller screen would then shrink again. The canvas gives every design
  // pixel a block of whole device pixels that meets its neighbours without a seam at any factor,
  // so a fractional one costs only lines that differ by a device pixel in width. A window that
  // comes out too large for its screen then shrinks to fit, as at a whole factor.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  qt_->application = NewKeyPreviewingApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // The first texts wait for the font database, fontconfig's configuration and list of fonts,
  // which takes milliseconds to read: it is read beside the making of the window, on a thread of
  // its own. Qt's font database is thread-safe.
  qt_->fontReading.reset(QThread::create([] { QFontDatabase::families(); }));
  qt_->fontReading->start();
}

void TApplication::Adopt(std::unique_ptr<TForm> form, std::function<void()> forget) {
  assert(QCoreApplication::instance() && "Initialize comes before CreateForm");
  if (mainForm_ == nullptr) mainForm_ = form.get();
  forms_.push_back({std::move(form), std::move(forget)});
}

void TApplication::Run() {
  if (mainForm_ && !terminated_) {
    mainForm_->Show();
    if (!terminated_) QApplication::exec();
  }
  Shutdown();
}

void TApplication::ProcessMessages() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // What the handlers just posted, such as the copy of a surface they drew on.
  QCoreApplication::sendPostedEvents();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::Shutdown() {
  while (!forms_.empty()) {
    OwnedForm owned = std::move(forms_.back());
    forms_.pop_back();
    owned.forget();
    owned.form.reset();
  }
  mainForm_ = nullptr;
  if (qt_->fontReading) qt_->fontReading->wait();
  qt_->fontReading.reset();
  qt_->application.reset();
  terminated_ = false;
}

void TApplication::SetApplicationName(const std::string& name) {
  QCoreApplication::setApplicationName(QString::fromStdString(name));
}

void TApplication::SetDesktopFileName(const std::string& name) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

}  // namespace platform
