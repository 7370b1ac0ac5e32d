// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <string>

#include "platform/application.h"
#include "platform/internal/widgets.h"
#include "platform/paint_box.h"
#include "platform/shell.h"
#include "test_support.h"

namespace {

using namespace platform;

// A queued call is only posted, even on the same thread, so the lambda cannot run inside
// invokeMethod. That is why `ran` must still be false until ProcessMessages drains the queue.
TEST(Application, ProcessMessagesRunsAPostedEvent) {
  bool ran = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
  EXPECT_FALSE(ran);
  Application->ProcessMessages();
  EXPECT_TRUE(ran);
}

class ProbeForm;
// Global because CreateForm assigns it and the form's own OnCreate handler compares it with
// `this`.
ProbeForm* Probe = nullptr;
bool OnCreateSawTheReference = false;

class ProbeForm : public TForm {
 public:
  ProbeForm() {
    box = new TPaintBox(this);
    // Checks an order of steps: the constructor has made `box` and CreateForm has assigned Probe
    // by the time OnCreate runs.
    OnCreate = [this] { OnCreateSawTheReference = Probe == this && box != nullptr; };
  }
  TPaintBox* box = nullptr;
};

TEST(Application, RunShowsTheMainFormUntilItClosesThenFreesIt) {
  Application->CreateForm(Probe);
  EXPECT_TRUE(OnCreateSawTheReference);
  EXPECT_EQ(Application->MainForm(), Probe);
  bool shownDuringRun = false;
  // Posted before Run, because Run does not return until the form closes. The lambda is carried
  // out by Run's own loop.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [&] {
        shownDuringRun = WidgetOf(*Probe)->isVisible();
        Probe->Close();
      },
      Qt::QueuedConnection);
  Application->Run();
  EXPECT_TRUE(shownDuringRun);
  EXPECT_EQ(Probe, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
  EXPECT_FALSE(Application->Terminated());
  platform_test::StartApplication();  // for the tests that follow
}

TEST(Shell, OpenGoesThroughAReplaceableHandler) {
  std::string opened;
  SetShellOpenHandler([&](const std::string& url) {
    opened = url;
    return false;
  });
  EXPECT_FALSE(ShellOpen("https://example.org/terlino"));
  EXPECT_EQ(opened, "https://example.org/terlino");
  // The handler holds a reference to the local `opened`, so it must be taken out before the test
  // returns.
  SetShellOpenHandler(nullptr);
}

}  // namespace
