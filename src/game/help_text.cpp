// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help_text.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>

#include "build_settings.h"
#include "engine/best_play.h"
#include "game/command_table.h"
#include "game/verdict_words.h"
#include "opponent/opponent.h"

namespace game {
namespace {

using platform::TTextBlock;

std::string Sign(engine::Verdict verdict) {
  return engine::VerdictSign[static_cast<int>(verdict)];
}

std::string Meaning(engine::Verdict verdict) {
  return VerdictMeaning[static_cast<int>(verdict)];
}

std::string Chance(int level) {
  return std::to_string(opponent::PerfectChance[level]) + " %";
}

// What a command's keys do, after their names.
const char* KeysDo(KeyCommand command) {
  switch (command) {
    case KeyCommand::MoveInLayer:
      return "een vakje verder in dezelfde laag";
    case KeyCommand::MoveToLayer:
      return "naar de kleinere of de grotere laag";
    case KeyCommand::MoveToCentre:
      return "naar het middelste vakje";
    case KeyCommand::PlaceMark:
      return "uw teken op het vakje tussen de zwarte haken";
    case KeyCommand::NewGame:
      return "nieuw spel";
    case KeyCommand::TakeBack:
      return "zet terug";
    case KeyCommand::Analyse:
      return "analyseren";
    case KeyCommand::RepeatNews:
      return "de laatste melding opnieuw, met een schermlezer";
    case KeyCommand::TellPosition:
      return "de stelling: de tekens van elke speler per laag, en wie aan zet is";
    case KeyCommand::TellStatus:
      return "wat de statusregel zegt";
    case KeyCommand::Help:
      return "deze hulp";
    case KeyCommand::GameMenu:
      return "het spelmenu";
    case KeyCommand::Close:
      return "sluiten";
    case KeyCommand::MoveFocus:
      return "naar de plaatjes en het logo, die spatie of Enter indrukt";
  }
  return "";
}

std::string DutchName(const CommandKey& key) {
  return KeyName(key.shortCut, KeyLanguage::Dutch);
}

// "Ctrl+Z, Backspace of Shift+Backspace"; the four arrows together are "pijltjes".
std::string DutchNames(std::span<const CommandKey> keys) {
  constexpr platform::TKeyCode arrows[] = {platform::vkLeft, platform::vkRight, platform::vkUp,
                                           platform::vkDown};
  const auto isArrow = [&arrows](const CommandKey& key) {
    return key.shortCut.Shift == platform::TShiftState{} &&
           std::find(std::begin(arrows), std::end(arrows), key.shortCut.Key) != std::end(arrows);
  };
  if (keys.size() == std::size(arrows) && std::all_of(keys.begin(), keys.end(), isArrow))
    return "pijltjes";
  std::string names;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) names += i + 1 == keys.size() ? " of " : ", ";
    names += DutchName(keys[i]);
  }
  return names;
}

// A line for each command with keys, in the table's order.
std::string KeysParagraph() {
  std::string paragraph;
  for (const CommandRow& row : CommandTable) {
    if (!paragraph.empty()) paragraph += '\n';
    paragraph += DutchNames(row.Keys()) + ": " + KeysDo(row.command);
  }
  return paragraph;
}

}  // namespace

std::vector<TTextBlock> HelpText() {
  using engine::Verdict;
  return {
      {TTextBlock::Heading, "Het spel"},
      {TTextBlock::Paragraph,
       "Boter, kaas en eieren op een kubus van 3 × 3 × 3 vakjes, getekend als drie lagen. O "
       "begint, X volgt. Wie het eerst drie op een rij heeft, in een laag of dwars door de drie "
       "lagen, ook schuin, wint. Elk spel wordt beslist."},
      {TTextBlock::Heading, "Met de muis"},
      {TTextBlock::Paragraph,
       "Klik op een vrij vakje om uw teken te zetten. De plaatjes rechtsonder: nieuw spel, zet "
       "terug, analyseren. Het logo opent de website. Een klik met de rechterknop naast de "
       "vakjes opent het spelmenu."},
      {TTextBlock::Heading, "Met de toetsen"},
      {TTextBlock::Paragraph, KeysParagraph()},
      {TTextBlock::Heading, "Met een schermlezer"},
      {TTextBlock::Paragraph,
       "Het spel praat met schermlezers zoals Orca. Elke toets hierboven werkt zonder muis.\n"
       "Het bord heeft de focus als het venster opengaat. De eerste toets zet de cursor op het "
       "middelste vakje; de schermlezer leest elk vakje waar de cursor komt, met zijn laag, rij, "
       "kolom en wat erop staat, bijvoorbeeld \"laag 2, middel, rij 2, kolom 3, leeg\". Aan de "
       "rand van een laag zegt hij \"rand\", op een bezet vakje \"bezet\".\n"
       "Na elke zet hoort u waar het teken staat en wat de statusregel erbij zegt: het oordeel "
       "van de coach met de betere vakjes, het antwoord van de computer, het doel van een puzzel, "
       "het einde met de winnende lijn. Dezelfde melding staat op de brailleregel.\n"
       "Met " +
           DutchNames(RowOf(KeyCommand::RepeatNews).Keys()) +
           " hoort u de laatste melding opnieuw, met " +
           DutchNames(RowOf(KeyCommand::TellPosition).Keys()) +
           " de stelling: de tekens van elke speler per laag, en wie aan zet is; met " +
           DutchNames(RowOf(KeyCommand::TellStatus).Keys()) +
           " wat de statusregel zegt. De toetsen van de schermlezer voor de titel en de "
           "statusbalk lezen de titel van het venster en de statusregel.\n"
           "Deze hulp leest u regel voor regel met de pijltjes."},
      {TTextBlock::Heading, "De analyse"},
      {TTextBlock::Paragraph,
       "De lamp (of " + DutchName(RowOf(KeyCommand::Analyse).Keys().front()) +
           ") schrijft op elk vrij vakje wat een zet daar waard is voor wie aan zet is, "
           "als beide spelers daarna zo goed mogelijk spelen. De zetten van beide spelers worden "
           "geteld, de zet op dat vakje als eerste.\n"
           "W n: winst, uw lijn is vol op de n-de zet. W1 wint meteen, W3 met uw volgende zet na "
           "het antwoord van de ander.\n"
           "V n: verlies, de ander maakt een lijn vol op de n-de zet. V2: meteen met het "
           "antwoord.\n"
           "= zou gelijkspel zijn; op deze kubus komt dat niet voor."},
      {TTextBlock::Heading, "De computer"},
      {TTextBlock::Paragraph,
       "Kies in het spelmenu tegen de computer te spelen, met O (u begint) of met X, en zijn "
       "niveau, dat vanaf zijn volgende zet geldt:\n"
       "1 beginner: neemt een winst, blokkeert anders een lijn, zet anders ergens\n"
       "2 gevorderd: speelt " +
           Chance(2) +
           " van de keren de beste zet, anders als 1\n"
           "3 sterk: speelt " +
           Chance(3) +
           " van de keren de beste zet, anders als 1\n"
           "4 perfect: de snelste winst of het langzaamste verlies\n"
           "Zijn laatste zet heeft een lijn in zijn kleur om het vakje."},
      {TTextBlock::Heading, "De coach"},
      {TTextBlock::Paragraph,
       "De coach zet bij elke zet van u een teken in de hoek rechtsonder: " + Sign(Verdict::Best) +
           " (groen) " + Meaning(Verdict::Best) + ", " + Sign(Verdict::Slower) +
           " (donkeroranje) " + Meaning(Verdict::Slower) +
           ": een langzamere winst of een sneller verlies, " + Sign(Verdict::Mistake) +
           " (donkerrood) " + Meaning(Verdict::Mistake) +
           ": een gewonnen stelling weggegeven. Na een zwakkere zet zijn de betere vakjes met "
           "lange streepjes omlijnd in uw kleur, en de statusregel zegt voor wie de les is en hun "
           "waarde (\"O: beter was W7 (omlijnd)\"). Na een verliezende zet zijn ook het beste "
           "antwoord van de ander en zijn lijn omlijnd, met korte streepjes in zijn kleur, en "
           "zegt de statusregel hoe snel hij dan wint (\"X wint: W5\"); tegen de computer pas na "
           "zijn antwoord, en speelt hij elders, dan verdwijnt dat deel. De les blijft staan, ook "
           "na een analyse, tot uw volgende zet. Neem de zet terug om een betere te zoeken. Aan "
           "het eind telt de statusregel de tekens van elke speler."},
      {TTextBlock::Heading, "Puzzels"},
      {TTextBlock::Paragraph,
       "Elke puzzel is een stelling met één snelste winst voor wie aan zet is: u. De "
       "statusregel zegt in hoeveel zetten van uzelf u wint (\"win in 2 zetten\" waar de analyse "
       "W3 schrijft), en telt af tot \"1 zet\". De computer verdedigt zo goed hij kan en elke "
       "zet van u wordt beoordeeld. Op een zet die niet het snelst wint, antwoordt hij niet: "
       "neem hem terug en probeer opnieuw; niets op het bord verraadt de oplossing. De lamp "
       "geeft het antwoord. Wie zonder lamp en zonder verkeerde zet wint, leest \"Puzzel "
       "opgelost.\", anders \"Puzzel opgelost met hulp.\". Een nieuw spel brengt de volgende "
       "puzzel. De reeks heeft geen vast aantal: de puzzels komen uit partijen van de computer, "
       "en geen stelling komt twee keer."},
  };
}

std::vector<TTextBlock> AboutText() {
  return {
      {TTextBlock::Heading, std::string("Terlino (3D) ") + settings::Version},
      {TTextBlock::Paragraph, "Boter, kaas en eieren op een kubus van 3 × 3 × 3."},
      {TTextBlock::Paragraph,
       "De analyse is exact: ze doorzoekt elke voortzetting tot het einde van het spel, dus "
       "elke W en V klopt."},
      {TTextBlock::Paragraph,
       "Vrije software: u mag het verspreiden en aanpassen onder de GNU General Public License, "
       "versie 3 of later."},
      {TTextBlock::Paragraph, std::string("Website: ") + settings::Website},
  };
}

}  // namespace game
