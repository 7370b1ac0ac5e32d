// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, AreToldFromMoves) {
  EXPECT_TRUE(command_line::IsOption("--json"));
  EXPECT_TRUE(command_line::IsOption("-c"));
  EXPECT_FALSE(command_line::IsOption("-3"));
  EXPECT_FALSE(command_line::IsOption("-"));
  EXPECT_FALSE(command_line::IsOption("14"));
  EXPECT_FALSE(command_line::IsOption(""));
}

}  // namespace
