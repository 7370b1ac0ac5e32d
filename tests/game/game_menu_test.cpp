// SPDX-License-Identifier: GPL-3.0-or-later
// The game menu's items on the controller alone: what each shows and what choosing it sets,
// held to what the program's options set.

#include "game/game_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawn_cells.h"
#include "engine/board.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "platform/canvas.h"

namespace game {
namespace {

class GameMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModules();
    AttachBoardCanvas(&canvas);
    AttachControllerSinks({[this](const std::string& text, platform::TColor) { status = text; },
                           nullptr, [this] { ++replyTimerStarts; }, nullptr});
    SetUpGame({});
    StartGame();
  }
  void TearDown() override { ResetModules(); }

  std::vector<platform::TMenuItem> Items() {
    return GameMenuItems({[this] { ++helps; }, [this] { ++abouts; }, [this] { ++closes; }});
  }
  const platform::TMenuItem& Item(const char* caption) {
    items = Items();
    for (const platform::TMenuItem& item : items)
      if (item.Caption == caption) return item;
    ADD_FAILURE() << "no item " << caption;
    return items.front();
  }
  void Choose(const char* caption) { Item(caption).OnClick(); }
  // The items that show a check, by caption.
  std::vector<std::string> Checked() {
    std::vector<std::string> checked;
    for (const platform::TMenuItem& item : Items())
      if (item.Checked) checked.push_back(item.Caption);
    return checked;
  }

  platform::TCanvas canvas{0, 0};
  std::vector<platform::TMenuItem> items;
  std::string status;
  int replyTimerStarts = 0, helps = 0, abouts = 0, closes = 0;
};

TEST_F(GameMenuTest, ShowsTheSettingsAsTheyStand) {
  EXPECT_EQ(Checked(), (std::vector<std::string>{TwoPeopleItem, LevelItems[3]}));
  EXPECT_FALSE(Item(NextPuzzleItem).Enabled);
  SetUpGame({{}, 1, 2, opponent::RandomSource(1), true});
  EXPECT_EQ(Checked(), (std::vector<std::string>{PersonPlaysXItem, LevelItems[2], CoachItem}));
  SetUpGame({{}, 0, 3, opponent::RandomSource(1), false, opponent::MakePuzzleSeries(5)});
  EXPECT_EQ(Checked(), (std::vector<std::string>{LevelItems[3], PuzzlesItem}));
  EXPECT_TRUE(Item(NextPuzzleItem).Enabled);
  EXPECT_FALSE(Item(LevelItems[1]).Enabled) << "the computer defends a puzzle as well as it can";
}

TEST_F(GameMenuTest, AModeStartsANewGameInItAtOnceAsTheOptionsWould) {
  TrackHover(14);
  ExecuteCommand(PlaceMark);
  Choose(PersonPlaysOItem);  // as --computer x
  EXPECT_EQ(CurrentSetup().computer, 2);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(status, "O (u)  aan zet");
  Choose(PersonPlaysXItem);  // as --computer o: the computer opens after its pause
  EXPECT_EQ(CurrentSetup().computer, 1);
  EXPECT_EQ(CurrentGameState(), AwaitingReply);
  EXPECT_EQ(replyTimerStarts, 1);
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 1);
  Choose(LevelItems[1]);  // from the computer's next mark, without a new game
  EXPECT_EQ(CurrentSetup().level, 1);
  EXPECT_EQ(engine::MoveCount, 1);
  Choose(CoachItem);  // as --coach
  EXPECT_TRUE(CurrentSetup().coach);
  EXPECT_EQ(CurrentSetup().computer, 1);
  EXPECT_EQ(CurrentGameState(), AwaitingReply) << "a new game, the computer opening again";
  ReplyDue();
  Choose(PuzzlesItem);  // as --puzzle: the series' first puzzle
  ASSERT_TRUE(CurrentSetup().puzzles.has_value());
  EXPECT_EQ(CurrentSetup().level, opponent::StrongestLevel);
  EXPECT_GT(engine::MoveCount, 0);
  EXPECT_NE(status.find(": win in "), std::string::npos) << status;
  const int given = CurrentSetup().puzzles->given;
  Choose(NextPuzzleItem);
  EXPECT_EQ(CurrentSetup().puzzles->given, given + 1);
  Choose(PersonPlaysOItem);
  EXPECT_FALSE(CurrentSetup().puzzles.has_value());
  EXPECT_EQ(CurrentSetup().level, 1) << "the level chosen before the puzzles";
  EXPECT_TRUE(CurrentSetup().coach);
  Choose(TwoPeopleItem);
  EXPECT_EQ(CurrentSetup().computer, 0);
  EXPECT_EQ(status.rfind("O  aan zet   coach aan", 0), 0u) << status;
}

TEST_F(GameMenuTest, HelpAboutAndCloseAreTheWindows) {
  Choose(HelpItem);
  Choose(AboutItem);
  Choose(CloseItem);
  EXPECT_EQ((std::vector<int>{helps, abouts, closes}), (std::vector<int>{1, 1, 1}));
}

}  // namespace
}  // namespace game
