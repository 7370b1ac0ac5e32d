// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hint_text.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "engine/best_play.h"
#include "engine/move_value.h"
#include "game/board_view.h"
#include "game/players.h"
#include "game/translation.h"
#include "game/value_text.h"
#include "game/verdict_words.h"

namespace game {
namespace {

// Builds the text of the window's hints by filling translated sentence templates. The templates
// stay untranslated constants, and each function passes them through Tr when it is called, then
// puts key names, values or marks into them. CellHint starts from the look the board view recorded
// for a cell, gathers a sentence for each thing found there, with ValueHint and SignHint wording
// the value and the sign, and joins them. Nothing is stored between calls.
constexpr const char* PictureText = Translatable("%1 (%2)");
constexpr const char* MenuText = Translatable(
    "Een klik met de rechterknop of %1 opent het spelmenu:\n"
    "tegen de computer, de coach, de puzzels. %2 opent de hulp.");

// A value counts the plies from the mark on the cell, which is the mover's first; the mover's
// own marks are the odd plies, the other's the even ones.
constexpr const char* WinNowText = Translatable("%1: u wint met deze zet");
// %1 is the value as written, counted in plies, and %2 the ordinal counted in one player's own
// marks, so W3 goes with "tweede".
constexpr const char* WinLaterText = Translatable("%1: u wint met uw %2 zet vanaf nu");
constexpr const char* LossByReplyText = Translatable("%1: de ander wint met zijn antwoord");
constexpr const char* LossLaterText = Translatable("%1: de ander wint met zijn %2 zet vanaf nu");
constexpr const char* DrawText = Translatable("%1: niemand wint");

// Has no place for a reason, unlike the weaker signs' sentence, so SignHint must choose the
// template that matches its values.
constexpr const char* BestSignText = Translatable("De coach: %1 %2");
constexpr const char* WeakerSignText = Translatable("De coach: %1 %2, %3");
// The lesson is outlined in the colour of the mover it is for, the refutation in the colour of
// the player who wins with it.
constexpr const char* LessonText =
    Translatable("Omlijnd: hier was een betere zet voor %1, volgens de coach");
constexpr const char* RefutationText =
    Translatable("Omlijnd: hier wint %1 met zijn beste antwoord, volgens de coach");
constexpr const char* ComputerMarkHint = Translatable("De laatste zet van de computer");
constexpr const char* WinningLineHint = Translatable("De winnende lijn van %1");

// Up to the fourteenth, the most marks one player places on the cube.
constexpr const char* OrdinalWords[] = {"",
                                        Translatable("eerste"),
                                        Translatable("tweede"),
                                        Translatable("derde"),
                                        Translatable("vierde"),
                                        Translatable("vijfde"),
                                        Translatable("zesde"),
                                        Translatable("zevende"),
                                        Translatable("achtste"),
                                        Translatable("negende"),
                                        Translatable("tiende"),
                                        Translatable("elfde"),
                                        Translatable("twaalfde"),
                                        Translatable("dertiende"),
                                        Translatable("veertiende")};

// The word for a count from 1. The empty entry at index 0 lets the number index the table
// directly; a number outside the table is written in digits, 15 as "15e".
std::string Ordinal(int number) {
  if (number > 0 && number < static_cast<int>(std::size(OrdinalWords)))
    return Tr(OrdinalWords[number]);
  // xgettext:no-c-format
  return Filled(Tr("%1e"), {std::to_string(number)});
}

std::string SignHint(engine::Verdict verdict) {
  // The verdict's number indexes the sign, meaning and reason tables alike, so all three must keep
  // the enum's order.
  const int index = static_cast<int>(verdict);
  if (verdict == engine::Verdict::Best)
    return Filled(Tr(BestSignText), {engine::VerdictSign[index], Tr(VerdictMeaning[index])});
  return Filled(Tr(WeakerSignText),
                {engine::VerdictSign[index], Tr(VerdictMeaning[index]), Tr(VerdictReason[index])});
}

}  // namespace

std::string PictureHint(const std::string& name, KeyCommand command) {
  return Filled(Tr(PictureText), {name, KeyName(MenuShortCut(command), KeyLanguage::Dutch)});
}

std::string MenuHint() {
  const auto key = [](KeyCommand command) {
    return KeyName(MenuShortCut(command), KeyLanguage::Dutch);
  };
  // The order matters: the menu's key fills %1 and the help's key %2.
  return Filled(Tr(MenuText), {key(KeyCommand::GameMenu), key(KeyCommand::Help)});
}

// The order of the tests carries the meaning. The immediate win and loss come before the ranges
// that would also take them in, and once wins and the draw are gone, anything above 0 is a loss.
// Zero gives an empty text.
std::string ValueHint(engine::MoveValue value) {
  const std::string text = ValueText(value);
  if (value == engine::WinNow) return Filled(Tr(WinNowText), {text});
  // The mover's marks are plies 1, 3, 5, so W5 gives (5 + 1) / 2 = 3, "derde".
  if (value > engine::Draw)
    return Filled(Tr(WinLaterText), {text, Ordinal((engine::DecidingPly(value) + 1) / 2)});
  if (value == engine::Draw) return Filled(Tr(DrawText), {text});
  if (value == engine::LossNow) return Filled(Tr(LossByReplyText), {text});
  // The other player's marks are plies 2, 4, 6, so V4 gives 4 / 2 = 2, "tweede".
  if (value > 0) return Filled(Tr(LossLaterText), {text, Ordinal(engine::DecidingPly(value) / 2)});
  return "";
}

std::string CellHint(engine::CellIndex cell) {
  const CellLook& look = DrawnLook(cell);
  // The order of the tests below is the order of the lines in the hint.
  std::vector<std::string> lines;
  if (look.annotation) lines.push_back(ValueHint(*look.annotation));
  if (look.sign) lines.push_back(SignHint(*look.sign));
  if (look.lesson) lines.push_back(Filled(Tr(LessonText), {Mark(PlayerOfColour(*look.lesson))}));
  if (look.refutation)
    lines.push_back(Filled(Tr(RefutationText), {Mark(PlayerOfColour(*look.refutation))}));
  if (look.framed) lines.push_back(Tr(ComputerMarkHint));
  // The line's owner is read from the cell's own mark, so an empty cell is left out even with this
  // fill.
  if (look.fill == WinHighlight && look.content != engine::Empty)
    lines.push_back(Filled(Tr(WinningLineHint), {Mark(look.content)}));
  std::string hint;
  // ValueHint may return an empty text; skipping it avoids a blank line. The newline goes before
  // every line but the first, so the hint never ends in one.
  for (const std::string& line : lines)
    if (!line.empty()) hint += (hint.empty() ? "" : "\n") + line;
  return hint;
}

}  // namespace game
