// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the status line, each as it reads for the values put into it: the blanks
// between the parts, the singular and plural, whose side is whose.

#include "game/status_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/move_value.h"

namespace game {
namespace {

constexpr engine::MoveValue Win(int move) {
  return static_cast<engine::MoveValue>(engine::WinNow + 1 - move);
}
constexpr engine::MoveValue Loss(int move) {
  return static_cast<engine::MoveValue>(move - 1);
}

TEST(StatusText, ComposesEachSentenceWithItsValues) {
  const int counts[3] = {3, 1, 0};
  const struct {
    std::string got, want;
  } cases[] = {
      {TurnLine(1), "O  aan zet"},
      {TurnLine(2), "X  aan zet"},
      {ThinkingLine(2), "X (computer) denkt na"},
      {AnalysingLine(), "analyse, even geduld a.u.b..."},
      {WinnerLine(1, 0), "O wint. "},
      {WinnerLine(2, 2), "X (computer) wint. "},
      {WinnerLine(1, 2), "O (u) wint. "},
      {WinnerLine(2, 1), "X (u) wint. "},
      {WinnerLine(2, 0) + FullCubeLine(), "X wint. Einde spel."},
      {TurnLine(2) + LessonPart(1, Win(7)), "X  aan zet   O: beter was W7 (omlijnd)"},
      {LessonPart(2, Loss(8)) + RefutationPart(1, Win(5)),
       "   X: beter was V8 (omlijnd)   O wint: W5 (omlijnd)"},
      {TurnLine(1) + TryAgainPart(), "O  aan zet   zoek een betere zet"},
      {TurnLine(1) + CoachOnPart(true, false),
       "O  aan zet   coach aan: ! beste zet, ?! minder goed, ? fout"},
      {TurnLine(1) + CoachOnPart(false, false), "O  aan zet   coach aan"},
      {TurnLine(2) + PuzzleGoalPart(2) + CoachOnPart(true, true),
       "X  aan zet: win in 2 zetten   ! beste zet, ?! minder goed, ? fout"},
      {TurnLine(2) + PuzzleGoalPart(1), "X  aan zet: win in 1 zet"},
      {PuzzleMissedLine(1), "O: niet de snelste winst   zet terug en probeer opnieuw"},
      {WinnerLine(1, 2) + PuzzleSolvedPart(false), "O (u) wint. Puzzel opgelost."},
      {WinnerLine(1, 2) + PuzzleSolvedPart(true), "O (u) wint. Puzzel opgelost met hulp."},
      {WinnerLine(1, 0) + SummaryPart(1, counts) + SummaryPart(2, {2, 1, 1}),
       "O wint.   O: ! 3, ?! 1, ? 0  X: ! 2, ?! 1, ? 1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace game
