// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_value.h"

#include <gtest/gtest.h>

namespace {

using engine::MoveValue;

// Values above 50 become 101 - v and those below 99 - v, so 96 gives 5 and 5 gives 94; the draw at
// 50 stays put.
TEST(ValueMaps, StepOneMoveTowardsTheDraw) {
  const struct {
    int value, backedUp;
  } cases[] = {{100, 1}, {1, 98}, {98, 3}, {5, 94}, {50, 50}, {96, 5}, {9, 90}};
  for (const auto& c : cases)
    EXPECT_EQ(engine::BackUpValue(static_cast<MoveValue>(c.value)), c.backedUp) << c.value;
}

// The inverse swaps the two constants: 3 goes to 98, and 98 backs up to 3 again.
TEST(ValueMaps, ChildBoundUndoesBackUpValueOnEveryBound) {
  EXPECT_EQ(engine::ChildBound(1), 100);
  EXPECT_EQ(engine::ChildBound(98), 1);
  EXPECT_EQ(engine::ChildBound(3), 98);
  EXPECT_EQ(engine::ChildBound(50), 50);
  for (int bound = 1; bound <= 98; ++bound) {
    if (bound == 49 || bound == 51) continue;  // never a bound: 0, 49 and 51 do not occur
    const MoveValue b = static_cast<MoveValue>(bound);
    EXPECT_EQ(engine::BackUpValue(engine::ChildBound(b)), b) << bound;
  }
}

// Wins read as 101 - v, so 98 is W3; losses as v + 1, so 5 is V6. Zero gives no text.
TEST(AnnotationText, NamesTheMoveThatDecides) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{100, "W1"}, {98, "W3"}, {51, "W50"}, {50, "="},
               {49, "V50"}, {5, "V6"},  {1, "V2"},   {0, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(engine::AnnotationText(c.value), c.text) << c.value;
}

}  // namespace
