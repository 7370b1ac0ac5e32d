
/*
 * Checks the exact Dutch wording of the status line by calling the composing functions of
 * game/status_text.h and comparing their strings with literal ones. Longer sentences are joined
 * with + in the order they appear on the line, so a blank lost or doubled where two parts meet
 * fails too. Move values come from Win and Loss, which count plies: Loss(8) is the value 7 and
 * must read V8.
 */
#include "values_by_move.h"  // SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the status line, each as it reads for the values put into it: the blanks
// between the parts, the singular and plural, whose side is whose.

#include "game/status_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/move_value.h"
#include "values_by_move.h"

namespace game {
namespace {

// The second argument of TurnLine and WinnerLine is the computer's player, 0 when there is none:
// TurnLine(1, 2) reads "(u)", TurnLine(1, 1) "(computer)", TurnLine(1, 0) neither.
TEST(StatusText, ComposesEachSentenceWithItsValues) {
  // In the order !, ?!, ?; the zero must still be written, as "? 0".
  const int counts[3] = {3, 1, 0};
  const struct {
    // Blanks count: WinnerLine ends in one and SummaryPart begins with two, hence the three in "O
    // wint.   O: ! 3".
    std::string got, want;
  } cases[] = {
      {TurnLine(1, 0), "O  aan zet"},
      {TurnLine(2, 0), "X  aan zet"},
      {TurnLine(1, 2), "O (u)  aan zet"},
      {TurnLine(2, 1), "X (u)  aan zet"},
      {TurnLine(1, 1), "O (computer)  aan zet"},
      {ThinkingLine(2), "X (computer) denkt na"},
      {ThinkingLine(1), "O (computer) denkt na"},
      {AnalysingLine(), "analyse, even geduld a.u.b..."},
      {WinnerLine(1, 0), "O wint. "},
      {WinnerLine(2, 2), "X (computer) wint. "},
      {WinnerLine(1, 2), "O (u) wint. "},
      {WinnerLine(2, 1), "X (u) wint. "},
      {WinnerLine(2, 0) + FullCubeLine(), "X wint. Einde spel."},
      {TurnLine(2, 0) + LessonPart(1, Win(7)), "X  aan zet   O: beter was W7 (omlijnd)"},
      {LessonPart(2, Loss(8)) + RefutationPart(1, Win(5)),
       "   X: beter was V8 (omlijnd)   O wint: W5 (omlijnd)"},
      {TurnLine(2, 1) + LessonPart(2, Loss(8)) + RefutationPart(1, Win(5)),
       "X (u)  aan zet   X: beter was V8 (omlijnd)   O wint: W5 (omlijnd)"},
      {TurnLine(1, 0) + TryAgainPart(), "O  aan zet   zoek een betere zet"},
      {TurnLine(1, 0) + CoachOnPart(true, false),
       "O  aan zet   coach aan: ! beste zet, ?! minder goed, ? fout"},
      {TurnLine(1, 2) + CoachOnPart(false, false), "O (u)  aan zet   coach aan"},
      {PuzzleTurnLine(3, 2) + PuzzleGoalPart(2) + CoachOnPart(true, true),
       "Puzzel 3 voor X: win in 2 zetten   ! beste zet, ?! minder goed, ? fout"},
      {PuzzleTurnLine(12, 1) + PuzzleGoalPart(1), "Puzzel 12 voor O: win in 1 zet"},
      {PuzzleTurnLine(1, 2) + PuzzleGoalPart(3) + TryAgainPart(),
       "Puzzel 1 voor X: win in 3 zetten   zoek een betere zet"},
      {PuzzleMissedLine(1, Win(5)), "O: niet de snelste winst   zet terug en probeer opnieuw"},
      {PuzzleMissedLine(2, engine::Draw), "X: deze zet wint niet   zet terug en probeer opnieuw"},
      {PuzzleMissedLine(1, Loss(2)), "O: deze zet verliest   zet terug en probeer opnieuw"},
      {WinnerLine(1, 2) + PuzzleSolvedPart(false, 0), "O (u) wint. Puzzel opgelost."},
      {WinnerLine(1, 2) + PuzzleSolvedPart(true, 0), "O (u) wint. Puzzel opgelost met de analyse."},
      {PuzzleSolvedPart(true, 2), "Puzzel opgelost met de analyse."},
      {PuzzleSolvedPart(false, 1), "Puzzel opgelost na 1 teruggenomen zet."},
      {WinnerLine(2, 1) + PuzzleSolvedPart(false, 3) + SummaryPart(2, {2, 0, 0}),
       "X (u) wint. Puzzel opgelost na 3 teruggenomen zetten.  X: ! 2, ?! 0, ? 0"},
      {WinnerLine(1, 0) + SummaryPart(1, counts) + SummaryPart(2, {2, 1, 1}),
       "O wint.   O: ! 3, ?! 1, ? 0  X: ! 2, ?! 1, ? 1"},
  };
  // EXPECT_EQ rather than ASSERT_EQ, so one wrong sentence does not hide those after it.
  for (const auto& c : cases)
    EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace game
