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
constexpr char ThinkingText[] = " denkt na";
constexpr char ComputerText[] = " (computer)";
constexpr char PersonText[] = " (u)";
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
constexpr char PuzzleText[] = "Puzzel ";
constexpr char PuzzlePersonText[] = " voor ";
constexpr char PuzzleWinText[] = ": win in ";
constexpr char MovesText[] = " zetten";
constexpr char MoveText[] = " zet";
constexpr char PuzzleSolvedText[] = "Puzzel opgelost";
constexpr char PuzzleAnalysedText[] = " met de analyse";
constexpr char PuzzleTakenBackText[] = " na ";
constexpr char PuzzleTakenBackMarksText[] = " teruggenomen";
constexpr char PuzzleSlowerWinText[] = ": niet de snelste winst";
constexpr char PuzzleNoWinText[] = ": deze zet wint niet";
constexpr char PuzzleLossText[] = ": deze zet verliest";
constexpr char PuzzleRetryText[] = "   zet terug en probeer opnieuw";

// A player's mark letter followed by one of the texts.
std::string MarkAnd(engine::Player player, const char* text) {
  return std::string(1, PlayerMark[player]) + text;
}

// The player's mark, and against the computer whose it is: "O", "O (u)", "X (computer)".
std::string Who(engine::Player player, engine::Player computer) {
  if (computer == 0) return MarkAnd(player, "");
  return MarkAnd(player, player == computer ? ComputerText : PersonText);
}

// "1 zet", "2 zetten"
std::string Moves(int count) {
  return std::to_string(count) + (count == 1 ? MoveText : MovesText);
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

std::string TurnLine(engine::Player toMove, engine::Player computer) {
  return Who(toMove, computer) + TurnText;
}

std::string ThinkingLine(engine::Player computer) {
  return Who(computer, computer) + ThinkingText;
}

std::string AnalysingLine() {
  return AnalysingText;
}

std::string WinnerLine(engine::Player winner, engine::Player computer) {
  return Who(winner, computer) + WinText;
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

std::string PuzzleTurnLine(int number, engine::Player person) {
  return PuzzleText + std::to_string(number) + PuzzlePersonText + PlayerMark[person];
}

std::string PuzzleGoalPart(int marks) {
  return PuzzleWinText + Moves(marks);
}

std::string PuzzleSolvedPart(bool analysed, int marksTakenBack) {
  std::string text = PuzzleSolvedText;
  if (analysed) {
    text += PuzzleAnalysedText;
  } else if (marksTakenBack > 0) {
    text += PuzzleTakenBackText + std::to_string(marksTakenBack) + PuzzleTakenBackMarksText +
            (marksTakenBack == 1 ? MoveText : MovesText);
  }
  return text + ".";
}

std::string PuzzleMissedLine(engine::Player person, engine::MoveValue played) {
  const char* what = played > engine::Draw    ? PuzzleSlowerWinText
                     : played == engine::Draw ? PuzzleNoWinText
                                              : PuzzleLossText;
  return MarkAnd(person, what) + PuzzleRetryText;
}

}  // namespace game
