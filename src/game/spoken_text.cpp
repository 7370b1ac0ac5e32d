// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/spoken_text.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/best_play.h"
#include "game/board_view.h"
#include "game/cell_names.h"
#include "game/players.h"
#include "game/translation.h"
#include "game/value_text.h"
#include "game/verdict_words.h"

namespace game {
namespace {

constexpr char SentenceEnd[] = ". ";
// Between the parts of a list said as one sentence, a layer and its cells.
constexpr char Comma[] = ", ";

// Two named things in a row, the first perhaps a list itself.
std::string AndOf(const std::string& first, const std::string& next) {
  if (first.empty()) return next;
  // Translators: joins two cells' names, or a list of them and the next: "A en B".
  return Filled(Tr("%1 en %2"), {first, next});
}

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

// Where the best move stood after a weaker one, and what it was worth.
std::string BetterWords(const Grade& grade) {
  // Translators: %1 is the better move's value, "W7" (a win with the 7th own mark) or "V3" (a
  // loss), %2 the better cells, "laag 1, groot, rij 1, kolom 1 en 2 andere vakjes".
  return Filled(Tr("beter was %1 op %2"),
                {ValueText(grade.betterValue), CellsWords(grade.betterCells)});
}

std::string Cells(const std::vector<engine::CellIndex>& cells) {
  std::string text;
  for (engine::CellIndex cell : cells)
    text = AndOf(text, CellName(cell));
  return text;
}

std::string MarksOf(engine::Player player) {
  std::string text;
  for (int z = 0; z < static_cast<int>(std::size(LayerGeometry)); ++z) {
    std::string layer;
    for (int i = 1; i <= 9; ++i) {
      const auto cell = static_cast<engine::CellIndex>(i + 9 * z);
      if (engine::Board[cell] == player) layer = AndOf(layer, PlaceInLayer(cell));
    }
    if (!layer.empty()) text += (text.empty() ? "" : Comma) + LayerName(z) + Comma + layer;
  }
  // Translators: a player's marks: %1 is the mark letter, %2 each layer's name with the cells
  // the player holds in it, "laag 1, groot, rij 1 kolom 1 en rij 2 kolom 2".
  return text.empty() ? text : Filled(Tr("%1 op %2"), {Mark(player), text});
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
  if (others == 0) return text;
  // Translators: %1 is a cell's name, %2 how many other cells go with it.
  return Filled(TrPlural("%1 en %2 ander vakje", "%1 en %2 andere vakjes", others),
                {text, std::to_string(others)});
}

std::string LineWords(const engine::LineRecord& line) {
  return Cells({line.first, line.middle, line.last});
}

std::string MarkWords(engine::Player player, engine::CellIndex cell) {
  // Translators: %1 is the mark letter, O or X, %2 the cell's name.
  return Filled(Tr("%1 zet op %2"), {Mark(player), CellName(cell)});
}

std::string GradeWords(const Grade& grade, bool puzzle) {
  std::string text = Comma + std::string(Tr(VerdictMeaning[static_cast<int>(grade.verdict)]));
  if (!puzzle && grade.betterCells != 0) text += Comma + BetterWords(grade);
  return text;
}

std::string RefutationWords(const Grade& grade) {
  if (grade.reply == 0) return {};
  // Translators: after a losing mark: %1 is the mark letter of the player who then wins, %2
  // how fast, "W5", %3 the name of the cell of the reply that wins.
  return Filled(Tr("%1 wint, %2, met %3"), {Mark(engine::Opponent(grade.mover)),
                                            ValueText(grade.replyValue), CellName(grade.reply)});
}

std::string LessonWords(const Grade& grade) {
  if (grade.betterCells == 0) return {};
  return Mark(grade.mover) + Comma + BetterWords(grade);
}

std::string TryAgainWords() {
  return Tr("zoek een betere zet");
}

std::string CoachOnWords() {
  return Tr("coach aan");
}

std::string TurnWords(engine::Player toMove) {
  // Translators: %1 is the mark letter, O or X, of the player whose turn it is.
  return Filled(Tr("%1 aan zet"), {Mark(toMove)});
}

std::string ThinkingWords(engine::Player computer) {
  // Translators: %1 is the computer's mark letter, O or X.
  return Filled(Tr("%1 denkt na"), {Mark(computer)});
}

std::string PuzzleGoalWords(int marks) {
  // Translators: %1 is how many of their own marks the person needs to win the puzzle.
  return Filled(TrPlural("win in %1 zet", "win in %1 zetten", static_cast<unsigned long>(marks)),
                {std::to_string(marks)});
}

std::string PuzzleMissedWords(engine::MoveValue played) {
  const char* what = played > engine::Draw    ? Tr("niet de snelste winst")
                     : played == engine::Draw ? Tr("deze zet wint niet")
                                              : Tr("deze zet verliest");
  return what + std::string(Comma) + Tr("zet terug en probeer opnieuw");
}

std::string PuzzleMissedStatusWords(engine::Player person, engine::MoveValue played) {
  return Sentences({Mark(person), PuzzleMissedWords(played)});
}

std::string PuzzleSolvedWords(bool analysed, int marksTakenBack) {
  if (analysed) return Tr("puzzel opgelost met de analyse");
  if (marksTakenBack == 0) return Tr("puzzel opgelost");
  // Translators: %1 is how many marks that did not win fastest the person took back.
  return Filled(TrPlural("puzzel opgelost na %1 teruggenomen zet",
                         "puzzel opgelost na %1 teruggenomen zetten",
                         static_cast<unsigned long>(marksTakenBack)),
                {std::to_string(marksTakenBack)});
}

std::string WinnerWords(engine::Player winner, engine::Player computer,
                        const engine::LineRecord& line) {
  const std::string cells = LineWords(line);
  // Translators: %1 is the winner's mark letter, %2 the names of the line's three cells.
  if (computer == 0) return Filled(Tr("%1 wint met %2"), {Mark(winner), cells});
  // Translators: %1 is the names of the winning line's three cells.
  if (winner == computer) return Filled(Tr("de computer wint met %1"), {cells});
  return Filled(Tr("u wint met %1"), {cells});
}

std::string FullCubeWords() {
  return Tr("einde spel");
}

std::string SummaryWords(engine::Player player, const int (&countBySign)[3]) {
  static_assert(std::size(VerdictMeaning) == 3, "a place for each sign's meaning and count");
  // Translators: at the end, one player's marks counted by what the coach said of them: %1 is
  // the mark letter, then each sign's meaning (%2 "best move", %4 "not as good", %6 "mistake")
  // followed by its count.
  return Filled(
      Tr("%1, %2 %3, %4 %5, %6 %7"),
      {Mark(player), Tr(VerdictMeaning[0]), std::to_string(countBySign[0]), Tr(VerdictMeaning[1]),
       std::to_string(countBySign[1]), Tr(VerdictMeaning[2]), std::to_string(countBySign[2])});
}

std::string NewGameWords(engine::Player computer, bool coach) {
  if (computer == 0)
    return coach ? Tr("nieuw spel voor twee personen, met de coach")
                 : Tr("nieuw spel voor twee personen");
  // Translators: %1 is the mark letter, O or X, the person plays.
  const char* pattern = coach ? Tr("nieuw spel tegen de computer, u speelt %1, met de coach")
                              : Tr("nieuw spel tegen de computer, u speelt %1");
  return Filled(pattern, {Mark(engine::Opponent(computer))});
}

std::string PuzzleStartWords(int number) {
  // Translators: %1 is the puzzle's number in the series.
  return Filled(Tr("puzzel %1"), {std::to_string(number)});
}

std::string PositionWords() {
  const std::string o = MarksOf(1), x = MarksOf(2);
  if (o.empty() && x.empty()) return Tr("het bord is leeg");
  return Sentences({o, x});
}

std::string TakenBackWords() {
  return Tr("zet teruggenomen");
}

std::string NothingTakenBackWords() {
  return Tr("geen zet om terug te nemen");
}

std::string AnalysedWords() {
  return Tr("analyse klaar");
}

std::string EdgeWord() {
  return Tr("rand");
}

std::string TakenCellWord() {
  return Tr("bezet");
}

}  // namespace game
