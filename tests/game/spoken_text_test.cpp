
/*
 * Compares the Dutch sentences made for a screen reader with their full expected text. One test
 * passes hand-made grades, cells and counts to the wording functions through a table of got and
 * want, and also holds each result to a character filter. The other plays moves on the shared
 * engine board and reads the position back, so it resets the modules before and after.
 */
#include "values_by_move.h"  // SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, each announcement as it reads for the values put into it: words
// and commas only, the cells named that the board only outlines, whose side is whose.

#include "game/spoken_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/board.h"
#include "engine/cell_bits.h"
#include "engine/move_value.h"
#include "fresh_modules.h"
#include "values_by_move.h"

namespace game {
namespace {

// Rejects brackets, hyphens, quotation marks and the listed stops; the comma and the full stop
// pass, since Sentences joins its parts with a full stop.
bool Speakable(const std::string& text) {
  return text.find_first_of("():;!?\"-") == std::string::npos;
}

TEST(SpokenText, ComposesEachAnnouncementWithItsValues) {
  Grade slower{5, engine::Verdict::Slower};
  // Three better cells: the text names the lowest, cell 1, and counts the rest as 2 andere vakjes.
  slower.betterCells = engine::CellBit(14) | engine::CellBit(1) | engine::CellBit(27);
  slower.betterValue = Win(7);
  slower.playedValue = Win(9);
  slower.mover = 1;
  // The copy differs in its verdict and in having a reply. RefutationWords words that reply for
  // the mistake and gives an empty string for the slower move.
  Grade losing = slower;
  losing.verdict = engine::Verdict::Mistake;
  losing.reply = 13;
  losing.replyValue = Win(9);
  const Grade best{5, engine::Verdict::Best};
  // In the order best, slower, mistake, as SummaryWords reads them.
  const int counts[3] = {3, 1, 0};
  // Cells count from 1 by column, then row, then layer: 14 - 1 = 13 = 9 + 3 + 1, which is layer 2,
  // row 2, column 2. The second argument of WinnerWords is the computer's side: a winner equal to
  // it is de computer, the other side is u, and with 0 the winner is named by its mark. Sentences
  // skips empty parts and starts each one with a capital.
  const struct {
    std::string got, want;
  } cases[] = {
      {MarkWords(2, 14), "X zet op laag 2, middel, rij 2, kolom 2"},
      {MarkWords(1, 5) + GradeWords(best, false),
       "O zet op laag 1, groot, rij 2, kolom 2, beste zet"},
      {GradeWords(slower, false),
       ", minder goed, beter was W7 op laag 1, groot, rij 1, kolom 1 en 2 andere vakjes"},
      {GradeWords(slower, true), ", minder goed"},
      {RefutationWords(losing), "X wint, W9, met laag 2, middel, rij 2, kolom 1"},
      {RefutationWords(slower), ""},
      {LessonWords(slower), "O, beter was W7 op laag 1, groot, rij 1, kolom 1 en 2 andere vakjes"},
      {CellsWords(engine::CellBit(1) | engine::CellBit(2)),
       "laag 1, groot, rij 1, kolom 1 en 1 ander vakje"},
      {LineWords({1, 14, 27}),
       "laag 1, groot, rij 1, kolom 1 en laag 2, middel, rij 2, kolom 2 en laag 3, klein, rij 3, "
       "kolom 3"},
      {WinnerWords(2, 2, {1, 2, 3}),
       "de computer wint met laag 1, groot, rij 1, kolom 1 en laag 1, groot, rij 1, kolom 2 en "
       "laag "
       "1, groot, rij 1, kolom 3"},
      {WinnerWords(1, 2, {1, 2, 3}),
       "u wint met laag 1, groot, rij 1, kolom 1 en laag 1, groot, rij 1, kolom 2 en laag 1, "
       "groot, rij 1, kolom 3"},
      {WinnerWords(1, 0, {1, 2, 3}),
       "O wint met laag 1, groot, rij 1, kolom 1 en laag 1, groot, rij 1, kolom 2 en laag 1, "
       "groot, rij 1, kolom 3"},
      {Sentences({TurnWords(2), PuzzleGoalWords(2), ""}), "X aan zet. Win in 2 zetten"},
      {PuzzleGoalWords(1), "win in 1 zet"},
      {Sentences(
           {MarkWords(1, 3) + GradeWords(slower, true), PuzzleMissedWords(engine::WinNow - 4)}),
       "O zet op laag 1, groot, rij 1, kolom 3, minder goed. Niet de snelste winst, zet terug en "
       "probeer opnieuw"},
      {PuzzleMissedWords(engine::LossNow), "deze zet verliest, zet terug en probeer opnieuw"},
      {PuzzleMissedWords(engine::Draw), "deze zet wint niet, zet terug en probeer opnieuw"},
      {PuzzleMissedStatusWords(2, engine::LossNow),
       "X. Deze zet verliest, zet terug en probeer opnieuw"},
      {Sentences({PuzzleSolvedWords(false, 0), PuzzleSolvedWords(true, 2)}),
       "Puzzel opgelost. Puzzel opgelost met de analyse"},
      {PuzzleSolvedWords(false, 1), "puzzel opgelost na 1 teruggenomen zet"},
      {PuzzleSolvedWords(false, 3), "puzzel opgelost na 3 teruggenomen zetten"},
      {SummaryWords(1, counts), "O, beste zet 3, minder goed 1, fout 0"},
      {NewGameWords(0, false), "nieuw spel voor twee personen"},
      {NewGameWords(2, true), "nieuw spel tegen de computer, u speelt O, met de coach"},
      {NewGameWords(1, false), "nieuw spel tegen de computer, u speelt X"},
      {Sentences({PuzzleStartWords(3), ThinkingWords(2)}), "Puzzel 3. X denkt na"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, c.want);
    EXPECT_TRUE(Speakable(c.got)) << c.got;
  }
}

// Layer by layer, the layer said once before its cells, and each player's marks a sentence.
TEST(SpokenText, ThePositionSaysEachPlayersMarksByLayer) {
  ResetModules();
  EXPECT_EQ(PositionWords(), "het bord is leeg");
  // Players alternate from O, so O gets 14, 5 and 2 and X gets 1 and 27. The cells are played out
  // of order to show that the text follows the board and not the moves.
  for (engine::CellIndex cell : {14, 1, 5, 27, 2})
    engine::PlayMove(cell);
  EXPECT_EQ(PositionWords(),
            "O op laag 1, groot, rij 1 kolom 2 en rij 2 kolom 2, laag 2, middel, rij 2 kolom 2. "
            "X op laag 1, groot, rij 1 kolom 1, laag 3, klein, rij 3 kolom 3");
  // Leaves an empty board for whatever test runs next in the same process.
  ResetModules();
}

}  // namespace
}  // namespace game
