// SPDX-License-Identifier: GPL-3.0-or-later
// The window on an English desktop: what it shows and tells comes from the English catalogue,
// its status line, its pictures' hints, its menu, a cell as a screen reader reads it, the values
// an analysis writes and the help; the window's Dutch tests hold the Dutch.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "english_catalogue.h"
#include "game/board_reading.h"
#include "game/game_menu.h"
#include "game/help_text.h"
#include "game/hint_text.h"
#include "game/main_window.h"
#include "platform/menu.h"
#include "window_driver.h"

namespace {

using game::Form1;
using namespace window_test;

// The catalogue is bound before the window is made, as the program binds it before it opens
// the window, whose pictures take their names and hints as they are made.
class EnglishWindowTest : public window_test::LiveWindowTest {
 protected:
  void SetUp() override {
    english_.emplace();
    LiveWindowTest::SetUp();
  }
  void TearDown() override {
    LiveWindowTest::TearDown();
    english_.reset();
  }

 private:
  std::optional<EnglishCatalogue> english_;
};

TEST_F(EnglishWindowTest, ShowsAndTellsEverythingInEnglish) {
  EXPECT_EQ(StatusText(), "O to move");
  EXPECT_EQ(Form1->newBtn->Hint(), "new game (Ctrl+N)");
  EXPECT_EQ(Form1->backBtn->Hint(), "undo move (Ctrl+Z)");
  EXPECT_EQ(game::CellReadingName(1), "layer 1, large, row 1, column 1, empty");
  const std::vector<platform::TMenuItem> menu = game::GameMenuItems({});
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(menu.front().Caption, "&New Game");
  const std::vector<platform::TTextBlock> help = game::HelpText();
  ASSERT_FALSE(help.empty());
  EXPECT_EQ(help.front().Text, "The game");

  PlayCells({14});
  EXPECT_EQ(StatusText(), "X to move");
  Click(Form1->analyseBtn);
  // After O on the centre every free cell loses for X, on the sixth move: "L6", not "V6".
  EXPECT_EQ(game::CellReadingName(1), "layer 1, large, row 1, column 1, empty, L6");
  EXPECT_EQ(game::CellHint(1).rfind("L6: ", 0), 0u) << game::CellHint(1);
}

}  // namespace
