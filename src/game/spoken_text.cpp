// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spoken_text.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/best_play.h"
#include "game/board_view.h"
#include "game/cell_names.h"
#include "game/players.h"
#include "game/verdict_words.h"

namespace game {
namespace {

constexpr char SentenceEnd[] = ". ";
constexpr char Comma[] = ", ";
constexpr char And[] = " en ";
constexpr char MarkText[] = " zet op ";
constexpr char BetterText[] = "beter was ";
constexpr char OnText[] = " op ";
constexpr char OthersText[] = " andere vakjes";
constexpr char OtherText[] = " ander vakje";
constexpr char WinsText[] = " wint, ";
constexpr char WithText[] = ", met ";
constexpr char TurnText[] = " aan zet";
constexpr char ThinkingText[] = " denkt na";
constexpr char TryAgainText[] = "zoek een betere zet";
constexpr char CoachOnText[] = "coach aan";
constexpr char PuzzleGoalText[] = "win in ";
constexpr char PuzzleMovesText[] = " zetten";
constexpr char PuzzleMoveText[] = " zet";
constexpr char PuzzleSlowerWinText[] = "niet de snelste winst";
constexpr char PuzzleNoWinText[] = "deze zet wint niet";
constexpr char PuzzleLossText[] = "deze zet verliest";
constexpr char PuzzleRetryText[] = ", zet terug en probeer opnieuw";
constexpr char PuzzleSolvedText[] = "puzzel opgelost";
constexpr char PuzzleAnalysedText[] = " met de analyse";
constexpr char PuzzleTakenBackText[] = " na ";
constexpr char PuzzleTakenBackMarkText[] = " teruggenomen zet";
constexpr char PuzzleTakenBackMarksText[] = " teruggenomen zetten";
constexpr char PersonWinsText[] = "u wint";
constexpr char ComputerWinsText[] = "de computer wint";
constexpr char LineText[] = " met ";
constexpr char FullCubeText[] = "einde spel";
constexpr char NewGameText[] = "nieuw spel";
constexpr char TwoPeopleText[] = " voor twee personen";
constexpr char AgainstComputerText[] = " tegen de computer, u speelt ";
constexpr char WithCoachText[] = ", met de coach";
constexpr char PuzzleText[] = "puzzel ";
constexpr char MarksOnText[] = " op ";
constexpr char EmptyBoardText[] = "het bord is leeg";
constexpr char TakenBackText[] = "zet teruggenomen";
constexpr char NothingTakenBackText[] = "geen zet om terug te nemen";
constexpr char AnalysedText[] = "analyse klaar";
constexpr char EdgeText[] = "rand";
constexpr char TakenCellText[] = "bezet";

std::string Mark(engine::Player player) {
  return std::string(1, PlayerMark[player]);
}

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

std::string Cells(const std::vector<engine::CellIndex>& cells) {
  std::string text;
  for (engine::CellIndex cell : cells)
    text += (text.empty() ? "" : And) + CellName(cell);
  return text;
}

// "rij 1 kolom 2", within a layer already said.
std::string PlaceInLayer(engine::CellIndex cell) {
  const CellPosition at = CellCoordinates(cell);
  return "rij " + std::to_string(at.y + 1) + " kolom " + std::to_string(at.x + 1);
}

std::string MarksOf(engine::Player player) {
  std::string text;
  for (int z = 0; z < static_cast<int>(std::size(LayerGeometry)); ++z) {
    std::string layer;
    for (int i = 1; i <= 9; ++i) {
      const auto cell = static_cast<engine::CellIndex>(i + 9 * z);
      if (engine::Board[cell] == player) layer += (layer.empty() ? "" : And) + PlaceInLayer(cell);
    }
    if (!layer.empty()) text += (text.empty() ? "" : Comma) + LayerName(z) + Comma + layer;
  }
  return text.empty() ? text : Mark(player) + MarksOnText + text;
}

}  // namespace

std::string Sentences(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts)
    if (!part.empty()) text += (text.empty() ? "" : SentenceEnd) + Capitalised(part);
  return text;
}

std::string CellsWords(engine::CellMask cells) {
  std::vector<engine::CellIndex> each;
  for (int cell = 1; cell <= engine::CellTotal; ++cell)
    if (cells & engine::CellBit(static_cast<engine::CellIndex>(cell)))
      each.push_back(static_cast<engine::CellIndex>(cell));
  if (each.empty()) return {};
  std::string text = CellName(each.front());
  const std::size_t others = each.size() - 1;
  if (others > 0) text += And + std::to_string(others) + (others == 1 ? OtherText : OthersText);
  return text;
}

std::string LineWords(const engine::LineRecord& line) {
  return Cells({line.first, line.middle, line.last});
}

std::string MarkWords(engine::Player player, engine::CellIndex cell) {
  return Mark(player) + MarkText + CellName(cell);
}

std::string GradeWords(const Grade& grade, bool puzzle) {
  std::string text = Comma + std::string(VerdictMeaning[static_cast<int>(grade.verdict)]);
  if (!puzzle && grade.betterCells != 0)
    text += Comma + std::string(BetterText) + engine::AnnotationText(grade.betterValue) + OnText +
            CellsWords(grade.betterCells);
  return text;
}

std::string RefutationWords(const Grade& grade) {
  if (grade.reply == 0) return {};
  return Mark(engine::Opponent(grade.mover)) + WinsText + engine::AnnotationText(grade.replyValue) +
         WithText + CellName(grade.reply);
}

std::string LessonWords(const Grade& grade) {
  if (grade.betterCells == 0) return {};
  return Mark(grade.mover) + Comma + BetterText + engine::AnnotationText(grade.betterValue) +
         OnText + CellsWords(grade.betterCells);
}

std::string TryAgainWords() {
  return TryAgainText;
}

std::string CoachOnWords() {
  return CoachOnText;
}

std::string TurnWords(engine::Player toMove) {
  return Mark(toMove) + TurnText;
}

std::string ThinkingWords(engine::Player computer) {
  return Mark(computer) + ThinkingText;
}

std::string PuzzleGoalWords(int marks) {
  return PuzzleGoalText + std::to_string(marks) + (marks == 1 ? PuzzleMoveText : PuzzleMovesText);
}

std::string PuzzleMissedWords(engine::MoveValue played) {
  const char* what = played > engine::Draw    ? PuzzleSlowerWinText
                     : played == engine::Draw ? PuzzleNoWinText
                                              : PuzzleLossText;
  return std::string(what) + PuzzleRetryText;
}

std::string PuzzleSolvedWords(bool analysed, int marksTakenBack) {
  std::string text = PuzzleSolvedText;
  if (analysed) return text + PuzzleAnalysedText;
  if (marksTakenBack == 0) return text;
  return text + PuzzleTakenBackText + std::to_string(marksTakenBack) +
         (marksTakenBack == 1 ? PuzzleTakenBackMarkText : PuzzleTakenBackMarksText);
}

std::string WinnerWords(engine::Player winner, engine::Player computer,
                        const engine::LineRecord& line) {
  const std::string who = computer == 0        ? Mark(winner) + " wint"
                          : winner == computer ? ComputerWinsText
                                               : PersonWinsText;
  return who + LineText + LineWords(line);
}

std::string FullCubeWords() {
  return FullCubeText;
}

std::string SummaryWords(engine::Player player, const int (&countBySign)[3]) {
  std::string text = Mark(player);
  for (std::size_t verdict = 0; verdict < std::size(VerdictMeaning); ++verdict)
    text +=
        Comma + std::string(VerdictMeaning[verdict]) + " " + std::to_string(countBySign[verdict]);
  return text;
}

std::string NewGameWords(engine::Player computer, bool coach) {
  std::string text = NewGameText;
  text += computer == 0 ? TwoPeopleText : AgainstComputerText + Mark(engine::Opponent(computer));
  if (coach) text += WithCoachText;
  return text;
}

std::string PuzzleStartWords(int number) {
  return PuzzleText + std::to_string(number);
}

std::string PositionWords() {
  const std::string o = MarksOf(1), x = MarksOf(2);
  if (o.empty() && x.empty()) return EmptyBoardText;
  return Sentences({o, x});
}

std::string TakenBackWords() {
  return TakenBackText;
}

std::string NothingTakenBackWords() {
  return NothingTakenBackText;
}

std::string AnalysedWords() {
  return AnalysedText;
}

std::string EdgeWord() {
  return EdgeText;
}

std::string TakenCellWord() {
  return TakenCellText;
}

}  // namespace game
