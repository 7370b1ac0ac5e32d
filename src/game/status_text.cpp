// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/status_text.h"

#include <iterator>
#include <string>

#include "engine/best_play.h"
#include "game/players.h"
#include "game/verdict_words.h"

namespace game {
namespace {

constexpr char TurnText[] = "  aan zet";
constexpr char WinText[] = " wint. ";
constexpr char ThinkingText[] = " (computer) denkt na";
constexpr char ComputerWinsText[] = " (computer) wint. ";
constexpr char PersonWinsText[] = " (u) wint. ";
constexpr char FullCubeText[] = "Einde spel.";
constexpr char AnalysingText[] = "analyse, even geduld a.u.b...";
// The coach's parts each begin with the separator, as they follow the turn.
constexpr char CoachSeparator[] = "   ";
constexpr char LessonText[] = ": beter was ";
constexpr char OutlinedText[] = " (omlijnd)";
constexpr char WinsText[] = " wint: ";
constexpr char TryAgainText[] = "zoek een betere zet";
constexpr char CoachOnText[] = "coach aan";
constexpr char SummarySeparator[] = "  ";
constexpr char PuzzleWinText[] = ": win in ";
constexpr char PuzzleMovesText[] = " zetten";
constexpr char PuzzleMoveText[] = " zet";
constexpr char PuzzleSolvedText[] = "Puzzel opgelost.";
constexpr char PuzzleHelpedText[] = "Puzzel opgelost met hulp.";
constexpr char PuzzleMissedText[] = ": niet de snelste winst   zet terug en probeer opnieuw";

// A player's mark letter followed by one of the texts.
std::string MarkAnd(engine::Player player, const char* text) {
  return std::string(1, PlayerMark[player]) + text;
}

// "! beste zet, ?! minder goed, ? fout"
std::string SignMeanings() {
  std::string text;
  for (std::size_t verdict = 0; verdict < std::size(VerdictMeaning); ++verdict)
    text += std::string(verdict == 0 ? "" : ", ") + engine::VerdictSign[verdict] + " " +
            VerdictMeaning[verdict];
  return text;
}

static_assert(std::size(engine::VerdictSign) == 3, "a count for each sign");

}  // namespace

std::string TurnLine(engine::Player toMove) {
  return MarkAnd(toMove, TurnText);
}

std::string ThinkingLine(engine::Player computer) {
  return MarkAnd(computer, ThinkingText);
}

std::string AnalysingLine() {
  return AnalysingText;
}

std::string WinnerLine(engine::Player winner, engine::Player computer) {
  if (computer == 0) return MarkAnd(winner, WinText);
  return MarkAnd(winner, winner == computer ? ComputerWinsText : PersonWinsText);
}

std::string FullCubeLine() {
  return FullCubeText;
}

std::string LessonPart(engine::Player mover, engine::MoveValue betterValue) {
  return CoachSeparator + MarkAnd(mover, LessonText) + engine::AnnotationText(betterValue) +
         OutlinedText;
}

std::string RefutationPart(engine::Player winner, engine::MoveValue replyValue) {
  return CoachSeparator + MarkAnd(winner, WinsText) + engine::AnnotationText(replyValue) +
         OutlinedText;
}

std::string TryAgainPart() {
  return std::string(CoachSeparator) + TryAgainText;
}

std::string CoachOnPart(bool explainSigns, bool puzzle) {
  if (!explainSigns) return std::string(CoachSeparator) + CoachOnText;
  if (puzzle) return CoachSeparator + SignMeanings();
  return std::string(CoachSeparator) + CoachOnText + ": " + SignMeanings();
}

std::string SummaryPart(engine::Player player, const int (&countBySign)[3]) {
  std::string text = SummarySeparator + MarkAnd(player, ":");
  for (std::size_t verdict = 0; verdict < std::size(engine::VerdictSign); ++verdict)
    text += std::string(verdict == 0 ? " " : ", ") + engine::VerdictSign[verdict] + " " +
            std::to_string(countBySign[verdict]);
  return text;
}

std::string PuzzleGoalPart(int marks) {
  return PuzzleWinText + std::to_string(marks) + (marks == 1 ? PuzzleMoveText : PuzzleMovesText);
}

std::string PuzzleSolvedPart(bool helped) {
  return helped ? PuzzleHelpedText : PuzzleSolvedText;
}

std::string PuzzleMissedLine(engine::Player person) {
  return MarkAnd(person, PuzzleMissedText);
}

}  // namespace game
