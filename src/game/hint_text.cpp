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
#include "game/verdict_words.h"

namespace game {
namespace {

// %1, %2, ... stand for the values, in their order.
constexpr char PictureText[] = "%1 (%2)";
constexpr char MenuText[] =
    "Een klik met de rechterknop of %1 opent het spelmenu:\n"
    "tegen de computer, de coach, de puzzels. %2 opent de hulp.";

// A value counts the plies from the mark on the cell, which is the mover's first; the mover's
// own marks are the odd plies, the other's the even ones.
constexpr char WinNowText[] = "%1: u wint met deze zet";
constexpr char WinLaterText[] = "%1: u wint met uw %2 zet vanaf nu";
constexpr char LossByReplyText[] = "%1: de ander wint met zijn antwoord";
constexpr char LossLaterText[] = "%1: de ander wint met zijn %2 zet vanaf nu";
constexpr char DrawText[] = "%1: niemand wint";

constexpr char BestSignText[] = "De coach: %1 %2";
constexpr char WeakerSignText[] = "De coach: %1 %2, %3";
// The lesson is outlined in the colour of the mover it is for, the refutation in the colour of
// the player who wins with it.
constexpr char LessonText[] = "Omlijnd: hier was een betere zet voor %1, volgens de coach";
constexpr char RefutationText[] = "Omlijnd: hier wint %1 met zijn beste antwoord, volgens de coach";
constexpr char ComputerMarkText[] = "De laatste zet van de computer";
constexpr char WinningLineText[] = "De winnende lijn van %1";

// Up to the fourteenth, the most marks one player places on the cube.
constexpr const char* OrdinalWords[] = {"",       "eerste", "tweede",   "derde",     "vierde",
                                        "vijfde", "zesde",  "zevende",  "achtste",   "negende",
                                        "tiende", "elfde",  "twaalfde", "dertiende", "veertiende"};

std::string Ordinal(int number) {
  if (number > 0 && number < static_cast<int>(std::size(OrdinalWords))) return OrdinalWords[number];
  return std::to_string(number) + "e";
}

std::string Filled(const char* text, std::initializer_list<std::string> values) {
  std::string filled;
  for (const char* at = text; *at != '\0'; ++at) {
    const int index = at[0] == '%' && at[1] >= '1' && at[1] <= '9' ? at[1] - '1' : -1;
    if (index >= 0 && index < static_cast<int>(values.size())) {
      filled += values.begin()[index];
      ++at;
    } else {
      filled += *at;
    }
  }
  return filled;
}

std::string Mark(engine::Player player) {
  return std::string(1, PlayerMark[player]);
}

engine::Player PlayerInColour(platform::TColor colour) {
  return colour == PlayerColour(1) ? 1 : 2;
}

std::string SignHint(engine::Verdict verdict) {
  const int index = static_cast<int>(verdict);
  if (verdict == engine::Verdict::Best)
    return Filled(BestSignText, {engine::VerdictSign[index], VerdictMeaning[index]});
  return Filled(WeakerSignText,
                {engine::VerdictSign[index], VerdictMeaning[index], VerdictReason[index]});
}

}  // namespace

std::string PictureHint(const std::string& name, KeyCommand command) {
  return Filled(PictureText, {name, KeyName(MenuShortCut(command), KeyLanguage::Dutch)});
}

std::string MenuHint() {
  const auto key = [](KeyCommand command) {
    return KeyName(MenuShortCut(command), KeyLanguage::Dutch);
  };
  return Filled(MenuText, {key(KeyCommand::GameMenu), key(KeyCommand::Help)});
}

std::string ValueHint(engine::MoveValue value) {
  const std::string text = engine::AnnotationText(value);
  if (value == engine::WinNow) return Filled(WinNowText, {text});
  if (value > engine::Draw) {
    const int plies = 101 - value;
    return Filled(WinLaterText, {text, Ordinal((plies + 1) / 2)});
  }
  if (value == engine::Draw) return Filled(DrawText, {text});
  if (value == engine::LossNow) return Filled(LossByReplyText, {text});
  if (value > 0) {
    const int plies = value + 1;
    return Filled(LossLaterText, {text, Ordinal(plies / 2)});
  }
  return "";
}

std::string CellHint(engine::CellIndex cell) {
  const CellLook& look = DrawnLook(cell);
  std::vector<std::string> lines;
  if (look.annotation) lines.push_back(ValueHint(*look.annotation));
  if (look.sign) lines.push_back(SignHint(*look.sign));
  if (look.lesson) lines.push_back(Filled(LessonText, {Mark(PlayerInColour(*look.lesson))}));
  if (look.refutation)
    lines.push_back(Filled(RefutationText, {Mark(PlayerInColour(*look.refutation))}));
  if (look.framed) lines.push_back(ComputerMarkText);
  if (look.fill == WinHighlight && look.content != engine::Empty)
    lines.push_back(Filled(WinningLineText, {Mark(look.content)}));
  std::string hint;
  for (const std::string& line : lines)
    if (!line.empty()) hint += (hint.empty() ? "" : "\n") + line;
  return hint;
}

}  // namespace game
