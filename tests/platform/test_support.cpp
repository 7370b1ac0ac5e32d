// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

#include "platform/application.h"
#include "platform/internal/qt_values.h"
#include "platform/internal/widgets.h"

namespace platform_test {

namespace {

// Qt requires argc and argv to stay valid for as long as the application object lives, hence
// static storage.
int argumentCount = 1;
char programName[] = "platform_tests";
char* arguments[] = {programName, nullptr};

// Made when the tests run, not when they are only listed.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { StartApplication(); }
  void TearDown() override { platform::Application->Shutdown(); }
};

// Initialising this variable registers the environment before main runs; GoogleTest then owns the
// object and deletes it.
[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

void StartApplication() {
  // The last argument 0 keeps a platform already chosen in the environment. Qt reads the variable
  // when the application is created, so it has to be set first.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application->Initialize(argumentCount, arguments);
}

QImage OnScreen(const platform::TForm& form) {
  QWidget* window = WidgetOf(form);
  return window->screen()->grabWindow(window->winId()).toImage();
}

// Coordinates are pixels of the image itself, so on a 200 % grab the caller has to scale them.
platform::TColor ColourAt(const QImage& image, int x, int y) {
  return platform::FromQRgb(image.pixel(x, y));
}

}  // namespace platform_test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
