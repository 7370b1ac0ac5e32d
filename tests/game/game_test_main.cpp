// SPDX-License-Identifier: GPL-3.0-or-later
// The game's tests run with the platform's application object on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application->Initialize(argc, argv);
  const int result = RUN_ALL_TESTS();
  platform::Application->Shutdown();
  return result;
}
