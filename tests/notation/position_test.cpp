// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/position.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cells = std::vector<engine::CellIndex>;

// Gives lists of command-line style arguments to the position reader and checks the moves it
// returns, its refusal text, the completed line and the board it leaves in the engine. Most tests
// are tables of cases run through one loop, which prints the arguments because a failure's
// location alone would not tell the cases apart. The engine's board is shared state, so a test
// that looks at it must read its own position first.
TEST(Position, ReadsCellsFromSeparateAndCommaSeparatedArguments) {
  const struct {
    std::vector<std::string> args;
    Cells moves;
  } cases[] = {
      {{}, {}},
      {{"14"}, {14}},
      {{"14", "1", "3"}, {14, 1, 3}},
      {{"14,1,3"}, {14, 1, 3}},
      {{"14,1", "3,27"}, {14, 1, 3, 27}},
      {{"09"}, {9}},
  };
  for (const auto& c : cases) {
    const notation::Position position = notation::ReadPosition(c.args);
    EXPECT_EQ(position.refusal, "") << ::testing::PrintToString(c.args);
    EXPECT_EQ(position.moves, c.moves) << ::testing::PrintToString(c.args);
    EXPECT_EQ(position.completingMove, 0u);
  }
}

TEST(Position, LeavesTheAcceptedPositionOnTheEngineBoard) {
  // Stops here on a refusal, since the checks below describe the board only after an accepted
  // position.
  ASSERT_EQ(notation::ReadPosition({"14,1", "3"}).refusal, "");
  EXPECT_EQ(engine::MoveCount, 3);
  // Players alternate from player 1, so 14 and 3 are theirs and 1 is player 2's. After three moves
  // player 2 is next.
  EXPECT_EQ(engine::Board[14], 1);
  EXPECT_EQ(engine::Board[1], 2);
  EXPECT_EQ(engine::Board[3], 1);
  EXPECT_EQ(engine::PlyStack[2].cell, 1);
  EXPECT_EQ(engine::PlayerToMove(), 2);
}

TEST(Position, AcceptsAGameThatEndsOnTheMoveThatCompletesALine) {
  // O plays the odd moves, cells 1, 2 and 3, so the line is completed by move 5. Moves count from
  // 1, which leaves 0 to mean that none completed a line.
  const notation::Position position = notation::ReadPosition({"1", "14", "2", "5", "3"});
  EXPECT_EQ(position.refusal, "");
  EXPECT_EQ(position.completingMove, 5u);
  EXPECT_EQ(notation::LineText(position.line), "1-2-3");
  EXPECT_EQ(notation::CompletedLineText(position),
            "move 5 (cell 3) completed the line 1-2-3 for O");
}

// One rule for empty text: neither an argument nor an item between commas may be empty.
TEST(Position, RefusesEmptyArgumentsAndEmptyItems) {
  const struct {
    std::vector<std::string> args;
    std::string refusal;
  } cases[] = {
      {{""}, "an empty argument is not a move"},
      {{"14", ""}, "an empty argument is not a move"},
      {{"5,"}, "'5,' has an empty item between commas"},
      {{",5"}, "',5' has an empty item between commas"},
      {{"1,,2"}, "'1,,2' has an empty item between commas"},
      {{","}, "',' has an empty item between commas"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(notation::ReadPosition(c.args).refusal, c.refusal)
        << ::testing::PrintToString(c.args);
}

// Text that can't be read as a number and numbers outside the range get different refusals: '+1'
// and the overlong number fall in the first group, -3 in the second. The last case names all 27
// cells once, so no repeat can be the cause, and the count is reported rather than the line
// completed on the way.
TEST(Position, RefusesBadCellsRepeatsMovesAfterTheEndAndTooManyMoves) {
  const struct {
    std::vector<std::string> args;
    std::string refusal;
  } cases[] = {
      {{"14", "x"}, "'x' is not a cell number (1..27)"},
      {{"1.5"}, "'1.5' is not a cell number (1..27)"},
      {{"14,+1"}, "'+1' is not a cell number (1..27)"},
      {{"99999999999"}, "'99999999999' is not a cell number (1..27)"},
      {{"28"}, "cell 28 is outside 1..27"},
      {{"0"}, "cell 0 is outside 1..27"},
      {{"-3"}, "cell -3 is outside 1..27"},
      {{"14", "1", "14"}, "move 3 (cell 14): cell played twice"},
      {{"1", "14", "2", "5", "3", "4"},
       "move 5 (cell 3) completed the line 1-2-3 for O: the game is over"},
      {{"2,1,4,3,5,6,7,8,9,13,10,14,12,17,15,18,16,19,20,21,22,23,26,24,27,11,25"},
       "too many moves: 27 (every game is decided by move 26)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(notation::ReadPosition(c.args).refusal, c.refusal)
        << ::testing::PrintToString(c.args);
}

}  // namespace
