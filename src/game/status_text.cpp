// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/status_text.h"

#include <iterator>
#include <string>

#include "engine/best_play.h"
#include "game/players.h"
#include "game/translation.h"
#include "game/value_text.h"
#include "game/verdict_words.h"

namespace game {
namespace {

// The coach's parts each begin with the separator, as they follow the turn; the end's counts
// follow who won with the narrower one.
constexpr char CoachSeparator[] = "   ";
constexpr char SummarySeparator[] = "  ";

// "! beste zet, ?! minder goed, ? fout"
std::string SignMeanings() {
  static_assert(std::size(VerdictMeaning) == 3, "a place for each sign and its meaning");
  // Translators: the coach's three signs, each followed by what it means: %1 is "!", %2 "best
  // move", %3 "?!", %4 "not as good", %5 "?", %6 "mistake".
  return Filled(Tr("%1 %2, %3 %4, %5 %6"),
                {engine::VerdictSign[0], Tr(VerdictMeaning[0]), engine::VerdictSign[1],
                 Tr(VerdictMeaning[1]), engine::VerdictSign[2], Tr(VerdictMeaning[2])});
}

static_assert(std::size(engine::VerdictSign) == 3, "a count for each sign");

}  // namespace

std::string TurnLine(engine::Player toMove, engine::Player computer) {
  // Translators: %1 is the mark letter, O or X, of the player whose turn it is.
  if (computer == 0) return Filled(Tr("%1  aan zet"), {Mark(toMove)});
  if (toMove == computer) return Filled(Tr("%1 (computer)  aan zet"), {Mark(toMove)});
  // Translators: %1 is the mark letter, O or X, of the person playing against the computer.
  return Filled(Tr("%1 (u)  aan zet"), {Mark(toMove)});
}

std::string ThinkingLine(engine::Player computer) {
  // Translators: %1 is the computer's mark letter, O or X.
  return Filled(Tr("%1 (computer) denkt na"), {Mark(computer)});
}

std::string AnalysingLine() {
  return Tr("analyse, even geduld a.u.b...");
}

std::string WinnerLine(engine::Player winner, engine::Player computer) {
  // Translators: %1 is the winner's mark letter, O or X; the blank at the end keeps what may
  // follow apart, "Einde spel." or "Puzzel opgelost.".
  if (computer == 0) return Filled(Tr("%1 wint. "), {Mark(winner)});
  if (winner == computer) return Filled(Tr("%1 (computer) wint. "), {Mark(winner)});
  return Filled(Tr("%1 (u) wint. "), {Mark(winner)});
}

std::string FullCubeLine() {
  return Tr("Einde spel.");
}

std::string LessonPart(engine::Player mover, engine::MoveValue betterValue) {
  // Translators: the coach after a weaker mark: %1 is its player's mark letter, %2 the value of
  // the outlined better cells, "W7" (a win with the 7th own mark) or "V3" (a loss).
  return CoachSeparator +
         Filled(Tr("%1: beter was %2 (omlijnd)"), {Mark(mover), ValueText(betterValue)});
}

std::string RefutationPart(engine::Player winner, engine::MoveValue replyValue) {
  // Translators: the coach after a losing mark: %1 is the mark letter of the player who then
  // wins with the outlined reply, %2 how fast, "W5".
  return CoachSeparator +
         Filled(Tr("%1 wint: %2 (omlijnd)"), {Mark(winner), ValueText(replyValue)});
}

std::string TryAgainPart() {
  return CoachSeparator + std::string(Tr("zoek een betere zet"));
}

std::string CoachOnPart(bool explainSigns, bool puzzle) {
  if (!explainSigns) return CoachSeparator + std::string(Tr("coach aan"));
  if (puzzle) return CoachSeparator + SignMeanings();
  // Translators: %1 is the list of the coach's signs and what each means.
  return CoachSeparator + Filled(Tr("coach aan: %1"), {SignMeanings()});
}

std::string SummaryPart(engine::Player player, const int (&countBySign)[3]) {
  // Translators: at the end, one player's marks counted by the coach's sign: %1 is the player's
  // mark letter, then each sign (%2 "!", %4 "?!", %6 "?") followed by its count.
  return SummarySeparator +
         Filled(Tr("%1: %2 %3, %4 %5, %6 %7"),
                {Mark(player), engine::VerdictSign[0], std::to_string(countBySign[0]),
                 engine::VerdictSign[1], std::to_string(countBySign[1]), engine::VerdictSign[2],
                 std::to_string(countBySign[2])});
}

std::string PuzzleTurnLine(int number, engine::Player person) {
  // Translators: %1 is the puzzle's number in the series, %2 the mark letter the person plays.
  return Filled(Tr("Puzzel %1 voor %2"), {std::to_string(number), Mark(person)});
}

std::string PuzzleGoalPart(int marks) {
  // Translators: follows "Puzzel 3 voor X"; %1 is how many of their own marks the person needs.
  return Filled(
      TrPlural(": win in %1 zet", ": win in %1 zetten", static_cast<unsigned long>(marks)),
      {std::to_string(marks)});
}

std::string PuzzleSolvedPart(bool analysed, int marksTakenBack) {
  if (analysed) return Tr("Puzzel opgelost met de analyse.");
  if (marksTakenBack <= 0) return Tr("Puzzel opgelost.");
  // Translators: %1 is how many marks that did not win fastest the person took back.
  return Filled(TrPlural("Puzzel opgelost na %1 teruggenomen zet.",
                         "Puzzel opgelost na %1 teruggenomen zetten.",
                         static_cast<unsigned long>(marksTakenBack)),
                {std::to_string(marksTakenBack)});
}

std::string PuzzleMissedLine(engine::Player person, engine::MoveValue played) {
  // Translators: after a mark in a puzzle that does not win fastest; %1 is the person's mark
  // letter.
  const char* what = played > engine::Draw    ? Tr("%1: niet de snelste winst")
                     : played == engine::Draw ? Tr("%1: deze zet wint niet")
                                              : Tr("%1: deze zet verliest");
  return Filled(what, {Mark(person)}) + CoachSeparator + Tr("zet terug en probeer opnieuw");
}

}  // namespace game
