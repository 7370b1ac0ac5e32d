// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture for the tests of what the board view draws and how it is read: the modules as the
// program starts with them, the view drawing on a canvas of the fixture's own.

#include <gtest/gtest.h>

#include "fresh_modules.h"
#include "game/board_view.h"
#include "platform/canvas.h"

namespace game {

class FreshBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModules();
    AttachBoardCanvas(&canvas);
  }
  void TearDown() override { ResetModules(); }

  platform::TCanvas canvas{0, 0};
};

}  // namespace game
