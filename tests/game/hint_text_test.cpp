
#include "values_by_move.h"  // SPDX-License-Identifier: GPL-3.0-or-later
// The hints' words: what a value on a cell means in words, and what a cell's hint tells of what
// the view drew there. The view draws on a canvas without pixels; only its record is read.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/best_play.h"
#include "engine/board.h"
#include "engine/cell_bits.h"
#include "engine/move_value.h"
#include "fresh_board_test.h"
#include "fresh_modules.h"
#include "game/board_view.h"
#include "game/hint_text.h"
#include "game/players.h"
#include "platform/canvas.h"
#include "values_by_move.h"

namespace game {
namespace {

using engine::CellBit;
using engine::CellIndex;
using engine::MoveValue;

// The mover's marks are the odd plies from the one on the cell, the other's the even ones.
TEST(ValueHint, SaysWithWhichOfWhoseMarksTheGameIsWon) {
  const struct {
    MoveValue value;
    const char* hint;
  } cases[] = {
      {Win(1), "W1: u wint met deze zet"},
      {Win(3), "W3: u wint met uw tweede zet vanaf nu"},
      {Win(5), "W5: u wint met uw derde zet vanaf nu"},
      {Win(7), "W7: u wint met uw vierde zet vanaf nu"},
      {Win(19), "W19: u wint met uw tiende zet vanaf nu"},
      {Win(27), "W27: u wint met uw veertiende zet vanaf nu"},
      {Loss(2), "V2: de ander wint met zijn antwoord"},
      {Loss(4), "V4: de ander wint met zijn tweede zet vanaf nu"},
      {Loss(6), "V6: de ander wint met zijn derde zet vanaf nu"},
      {Loss(10), "V10: de ander wint met zijn vijfde zet vanaf nu"},
      {Loss(26), "V26: de ander wint met zijn dertiende zet vanaf nu"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ValueHint(c.value), c.hint) << "value " << int(c.value);
}

// Every value the cube can give, its own words after its own text: no count of marks is named
// twice or left without its word.
TEST(ValueHint, EveryValueOnTheCubeHasItsOwnWords) {
  std::set<std::string> hints;
  for (int plies = 1; plies <= engine::CellTotal; ++plies) {
    const MoveValue value = plies % 2 == 1 ? Win(plies) : Loss(plies);
    const std::string hint = ValueHint(value);
    EXPECT_EQ(hint.rfind(engine::AnnotationText(value) + ": ", 0), 0u) << hint;
    EXPECT_EQ(hint.find_first_of("0123456789", engine::AnnotationText(value).size()),
              std::string::npos)
        << hint;
    hints.insert(hint);
  }
  EXPECT_EQ(hints.size(), static_cast<std::size_t>(engine::CellTotal));
}

TEST(MenuHint, NamesTheMenusKeyWhatItHoldsAndTheHelpsKey) {
  EXPECT_EQ(MenuHint(),
            "Een klik met de rechterknop of F10 opent het spelmenu:\n"
            "tegen de computer, de coach, de puzzels. F1 opent de hulp.");
}

using CellHintTest = FreshBoardTest;

// O has completed 1-2-3; the computer, X, placed 11 last; the coach graded O's 3 as best and
// outlines its lesson and its refutation on 7 and the refutation alone on 8; 4 and 7 carry values.
TEST_F(CellHintTest, TellsEachThingDrawnOnTheCellOnALineOfItsOwn) {
  engine::CellMask played = 0;
  for (CellIndex cell : {1, 10, 2, 11, 3}) {
    engine::PlayMove(cell);
    played |= CellBit(cell);
  }
  ShowChange(played, 11,
             {3, engine::Verdict::Best, CellBit(7), PlayerColour(1), CellBit(7) | CellBit(8),
              PlayerColour(2)});
  ShowWinningLine({1, 2, 3});
  AnnotateCell(4, Win(5));
  AnnotateCell(7, Loss(2));
  const struct {
    CellIndex cell;
    const char* hint;
  } cases[] = {
      {1, "De winnende lijn van O"},
      {3, "De coach: ! beste zet\nDe winnende lijn van O"},
      {11, "De laatste zet van de computer"},
      {4, "W5: u wint met uw derde zet vanaf nu"},
      {7,
       "V2: de ander wint met zijn antwoord\n"
       "Omlijnd: hier was een betere zet voor O, volgens de coach\n"
       "Omlijnd: hier wint X met zijn beste antwoord, volgens de coach"},
      {8, "Omlijnd: hier wint X met zijn beste antwoord, volgens de coach"},
      {10, ""},  // a plain mark
      {5, ""},   // a plain empty cell
  };
  for (const auto& c : cases)
    EXPECT_EQ(CellHint(c.cell), c.hint) << "cell " << int(c.cell);
}

TEST_F(CellHintTest, TellsTheWeakerSignsWithWhatMakesThemWeaker) {
  for (CellIndex cell : {14, 1, 5})
    engine::PlayMove(cell);
  const struct {
    engine::Verdict verdict;
    const char* hint;
  } cases[] = {
      {engine::Verdict::Slower,
       "De coach: ?! minder goed, een langzamere winst of een sneller "
       "verlies"},
      {engine::Verdict::Mistake, "De coach: ? fout, een gewonnen stelling weggegeven"},
  };
  for (const auto& c : cases) {
    ShowChange(CellBit(5), 0, {5, c.verdict});
    EXPECT_EQ(CellHint(5), c.hint);
  }
}

// What a repaint painted over is told no more: the line's highlight goes, the frame stays.
TEST_F(CellHintTest, TellsOnlyWhatTheViewStillShows) {
  engine::CellMask played = 0;
  for (CellIndex cell : {1, 10, 2, 11, 3}) {
    engine::PlayMove(cell);
    played |= CellBit(cell);
  }
  ShowChange(played, 11, {});
  ShowWinningLine({1, 2, 3});
  AnnotateCell(4, Win(5));
  ASSERT_NE(CellHint(1), "");
  PaintBoard();
  ASSERT_TRUE(IsWinningLineShown());
  EXPECT_EQ(CellHint(1), "");
  EXPECT_EQ(CellHint(11), "De laatste zet van de computer");
  DrawCell(4, BoardBackground);
  EXPECT_EQ(CellHint(4), "");
}

}  // namespace
}  // namespace game
