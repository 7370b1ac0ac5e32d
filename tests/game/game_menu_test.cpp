// SPDX-License-Identifier: GPL-3.0-or-later
// The game menu's items on the controller alone: their order and keys, what each shows, which
// are greyed, and what choosing it sets, held to what the program's options set.

#include "game/game_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "drawn_cells.h"
#include "engine/best_play.h"
#include "engine/board.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/controller.h"
#include "mouse_play.h"
#include "platform/canvas.h"
#include "puzzle_cells.h"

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

  // The window's commands, counted, doing what the window's pictures do.
  std::vector<platform::TMenuItem> Items() {
    return GameMenuItems({[this] {
                            ++newGames;
                            ExecuteCommand(NewGame);
                          },
                          [this] {
                            ++takeBacks;
                            ExecuteCommand(TakeBack);
                          },
                          [this] {
                            ++analyses;
                            ExecuteCommand(Analyse);
                          },
                          [this] { ++helps; }, [this] { ++abouts; }, [this] { ++closes; }});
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
  void StartPuzzle() {
    SetUpGame({{}, 0, 3, opponent::RandomSource(1), false, opponent::MakePuzzleSeries(5)});
    StartGame();
  }

  platform::TCanvas canvas{0, 0};
  std::vector<platform::TMenuItem> items;
  std::string status;
  int replyTimerStarts = 0, newGames = 0, takeBacks = 0, analyses = 0, helps = 0, abouts = 0,
      closes = 0;
};

// The game's commands first, each with the key the window hears for it, then who plays, the
// puzzle series among them as one choice of the radio group, the levels, the coach, and the
// window's items.
TEST_F(GameMenuTest, ListsEveryCommandInItsPlaceWithItsKey) {
  struct Row {
    std::string caption, key;
    bool radio;
    bool operator==(const Row&) const = default;
  };
  const Row separator{"-", "", false};
  const std::vector<Row> expected = {
      {"&Nieuw spel", "Ctrl+N", false},
      {"&Zet terug", "Ctrl+Z", false},
      {"&Analyseren", "H", false},
      separator,
      {"Voor &twee personen", "", true},
      {"Tegen de computer, u speelt &O", "", true},
      {"Tegen de computer, u speelt &X", "", true},
      {"&Puzzels: een reeks beginnen", "", true},
      {"&Volgende puzzel", "", false},
      separator,
      {"Niveau &1: beginner", "", true},
      {"Niveau &2: gevorderd", "", true},
      {"Niveau &3: sterk", "", true},
      {"Niveau &4: perfect", "", true},
      separator,
      {"&Coach: elke zet beoordelen", "", false},
      separator,
      {"&Help", "F1", false},
      {"Ove&r Terlino (3D)", "", false},
      {"&Sluiten", "Ctrl+Q", false},
  };
  std::vector<Row> rows;
  for (const platform::TMenuItem& item : Items())
    rows.push_back({item.Caption,
                    item.ShortCut.Key == 0 ? "" : KeyName(item.ShortCut, KeyLanguage::English),
                    item.RadioItem});
  EXPECT_EQ(rows, expected);
}

// Each item has one letter that chooses it in the open menu, and no two items the same.
TEST_F(GameMenuTest, EachItemHasALetterOfItsOwn) {
  std::map<char, std::string> letters;
  for (const platform::TMenuItem& item : Items()) {
    if (item.Caption == "-") continue;
    const std::size_t mark = item.Caption.find('&');
    ASSERT_NE(mark, std::string::npos) << item.Caption;
    ASSERT_LT(mark + 1, item.Caption.size()) << item.Caption;
    EXPECT_EQ(item.Caption.find('&', mark + 1), std::string::npos) << item.Caption;
    const char letter = static_cast<char>(std::tolower(item.Caption[mark + 1]));
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(letter))) << item.Caption;
    const auto [where, fresh] = letters.emplace(letter, item.Caption);
    EXPECT_TRUE(fresh) << item.Caption << " and " << where->second;
  }
}

TEST_F(GameMenuTest, ShowsTheSettingsAsTheyStand) {
  EXPECT_EQ(Checked(), (std::vector<std::string>{TwoPeopleItem, LevelItems[3]}));
  EXPECT_FALSE(Item(NextPuzzleItem).Enabled);
  SetUpGame({{}, 1, 2, opponent::RandomSource(1), true});
  EXPECT_EQ(Checked(), (std::vector<std::string>{PersonPlaysXItem, LevelItems[2], CoachItem}));
  SetUpGame({{}, 0, 3, opponent::RandomSource(1), false, opponent::MakePuzzleSeries(5)});
  EXPECT_EQ(Checked(), (std::vector<std::string>{PuzzlesItem, LevelItems[3]}));
  EXPECT_TRUE(Item(NextPuzzleItem).Enabled);
  EXPECT_FALSE(Item(LevelItems[1]).Enabled) << "the computer defends a puzzle as well as it can";
}

// Which items are greyed in which situation, each reached as a person reaches it: an item that
// would do nothing now is greyed, every other item stays enabled.
TEST_F(GameMenuTest, GreysTheItemsThatWouldDoNothingNow) {
  struct Enabled {
    bool newGame, takeBack, analyse, levels, nextPuzzle;
    bool operator==(const Enabled&) const = default;
  };
  const struct {
    const char* what;
    std::function<void()> reach;
    Enabled enabled;
  } cases[] = {
      {"two people, the empty board", [] {}, {true, false, true, false, false}},
      {"two people, a mark", [this] { Play({14}); }, {true, true, true, false, false}},
      {"two people, a finished game",
       [this] {
         Play({1, 10, 2, 11, 3});
       },
       {true, true, false, false, false}},
      {"the computer's opening, which take-back leaves",
       [this] {
         Choose(PersonPlaysXItem);
         ReplyDue();
       },
       {true, false, true, true, false}},
      {"against the computer, the person's mark and its reply",
       [this] {
         Choose(PersonPlaysOItem);
         Play({14});
         ReplyDue();
       },
       {true, true, true, true, false}},
      {"against the computer, a finished game",
       [this] {
         Play({1, 10, 2, 11});
         Choose(PersonPlaysOItem);
         Play({3});
       },
       {true, true, false, true, false}},
      {"a puzzle at its start, behind which nothing is taken back",
       [this] { StartPuzzle(); },
       {true, false, true, false, true}},
      {"a puzzle's wrong mark",
       [this] {
         StartPuzzle();
         Play({WrongPuzzleCell()});
         ASSERT_EQ(CurrentGameState(), AwaitingTakeBack);
       },
       {true, true, false, false, true}},
  };
  for (const auto& c : cases) {
    SetUp();
    c.reach();
    ASSERT_TRUE(TakesInput()) << c.what << ": the menu opens";
    const Enabled enabled{Item(NewGameItem).Enabled, Item(TakeBackItem).Enabled,
                          Item(AnalyseItem).Enabled, Item(LevelItems[1]).Enabled,
                          Item(NextPuzzleItem).Enabled};
    EXPECT_EQ(enabled, c.enabled) << c.what;
    for (const platform::TMenuItem& item : Items()) {
      const bool level = std::find(std::begin(LevelItems) + 1, std::end(LevelItems),
                                   item.Caption) != std::end(LevelItems);
      if (level) {
        EXPECT_EQ(item.Enabled, c.enabled.levels) << c.what << ", " << item.Caption;
      }
      const bool judged = level || item.Caption == NewGameItem || item.Caption == TakeBackItem ||
                          item.Caption == AnalyseItem || item.Caption == NextPuzzleItem;
      if (!judged) {
        EXPECT_TRUE(item.Enabled) << c.what << ", " << item.Caption;
      }
    }
  }
}

// The choices keep the game and say so as the options would set it: another opponent plays on
// from the position, the level and the coach count from the next mark, and the puzzles, which
// start afresh, hand their position on when left. A new game starts afresh; on the empty board a
// mode is a new game in it.
TEST_F(GameMenuTest, AChoiceKeepsTheGameAndOnlyANewGameAndThePuzzlesStartAfresh) {
  Play({14});
  Choose(PersonPlaysOItem);  // as --computer x: X is to move
  EXPECT_EQ(CurrentSetup().computer, 2);
  EXPECT_EQ(engine::MoveCount, 1);
  EXPECT_EQ(CurrentGameState(), AwaitingReply);
  EXPECT_EQ(replyTimerStarts, 1);
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 2);
  Choose(LevelItems[1]);  // from the computer's next mark
  EXPECT_EQ(CurrentSetup().level, 1);
  EXPECT_EQ(engine::MoveCount, 2);
  Choose(CoachItem);  // as --coach, from the person's next mark
  EXPECT_TRUE(CurrentSetup().coach);
  EXPECT_EQ(engine::MoveCount, 2);
  EXPECT_EQ(CurrentGameState(), AwaitingMove);
  EXPECT_NE(status.find("   coach aan"), std::string::npos) << status;
  Choose(PuzzlesItem);  // as --puzzle: the series' first puzzle
  ASSERT_TRUE(CurrentSetup().puzzles.has_value());
  EXPECT_EQ(CurrentSetup().level, opponent::StrongestLevel);
  EXPECT_GT(engine::MoveCount, 0);
  EXPECT_NE(status.find(": win in "), std::string::npos) << status;
  const int given = CurrentSetup().puzzles->given;
  Choose(NextPuzzleItem);
  EXPECT_EQ(CurrentSetup().puzzles->given, given + 1);
  const std::vector<int> puzzle = Marks();
  const engine::Player person = engine::PlayerToMove();
  Choose(person == 1 ? PersonPlaysOItem : PersonPlaysXItem);
  EXPECT_FALSE(CurrentSetup().puzzles.has_value());
  EXPECT_EQ(CurrentSetup().level, 1) << "the level chosen before the puzzles";
  EXPECT_TRUE(CurrentSetup().coach);
  EXPECT_EQ(Marks(), puzzle) << "the puzzle's position is the game's";
  EXPECT_EQ(CurrentGameState(), AwaitingMove) << "the person to move, as in the puzzle";
  Choose(TwoPeopleItem);
  EXPECT_EQ(CurrentSetup().computer, 0);
  EXPECT_EQ(Marks(), puzzle);
  Choose(NewGameItem);
  EXPECT_EQ(engine::MoveCount, 0);
  EXPECT_EQ(status.rfind("O  aan zet   coach aan", 0), 0u) << status;
  Choose(PersonPlaysXItem);  // on the empty board: a new game, the computer opening
  EXPECT_EQ(CurrentSetup().computer, 1);
  EXPECT_EQ(CurrentGameState(), AwaitingReply);
  ReplyDue();
  EXPECT_EQ(engine::MoveCount, 1);
}

TEST_F(GameMenuTest, TheCommandsItemsAreTheWindows) {
  Play({14});
  Choose(AnalyseItem);
  EXPECT_TRUE(AreAnnotationsShown());
  Choose(TakeBackItem);
  EXPECT_EQ(engine::MoveCount, 0);
  Choose(NewGameItem);
  Choose(HelpItem);
  Choose(AboutItem);
  Choose(CloseItem);
  EXPECT_EQ((std::vector<int>{newGames, takeBacks, analyses, helps, abouts, closes}),
            (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace game
