// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help_text.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>

#include "build_settings.h"
#include "engine/best_play.h"
#include "game/command_table.h"
#include "game/game_menu.h"
#include "game/verdict_words.h"
#include "opponent/opponent.h"

namespace game {
namespace {

using platform::TTextBlock;

// The holder and years of the package's copyright file, "2026 Terlino developers", in Dutch.
constexpr char CopyrightYears[] = "2026";
constexpr char CopyrightHolder[] = "de makers van Terlino (3D)";

std::string Sign(engine::Verdict verdict) {
  return engine::VerdictSign[static_cast<int>(verdict)];
}

std::string Meaning(engine::Verdict verdict) {
  return VerdictMeaning[static_cast<int>(verdict)];
}

std::string Chance(int level) {
  return std::to_string(opponent::PerfectChance[level]) + " %";
}

// After the level the computer plays at until another is chosen.
std::string DefaultMark(int level) {
  return level == opponent::DefaultLevel ? " (standaard)" : "";
}

std::string DutchNames(std::span<const CommandKey> keys);

// A menu item's caption as it reads, without the "&" before its letter.
std::string Caption(const char* item) {
  std::string caption = item;
  caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
  return caption;
}

// What a command's keys do, after their names.
std::string KeysDo(KeyCommand command) {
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
      return "het spelmenu, met alle opdrachten en hun toetsen";
    case KeyCommand::Dismiss:
      return "deze hulp, \"" + Caption(AboutItem) + "\" of het spelmenu sluiten";
    case KeyCommand::Close:
      return "sluiten";
    // A picture is pressed by the keys that place a mark on the board.
    case KeyCommand::MoveFocus:
      return "naar de plaatjes en het logo, die u met " +
             DutchNames(RowOf(KeyCommand::PlaceMark).Keys()) + " indrukt";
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
       "Klik met welke muisknop ook op een vrij vakje om uw teken te zetten. De plaatjes "
       "rechtsonder: nieuw spel, zet terug, analyseren. Het logo opent de website. Een klik "
       "met de rechterknop waar die geen teken zet, op een teken, een plaatje, het logo, de "
       "witte rand of de statusregel, opent het spelmenu. Laat de muis rusten op een plaatje of "
       "een vakje, en een hint zegt wat het doet of wat erop staat."},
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
       "De lamp, of de toets " + DutchNames(RowOf(KeyCommand::Analyse).Keys()) +
           ", schrijft op elk vrij vakje wat een zet daar waard is voor wie aan zet is, "
           "als beide spelers daarna zo goed mogelijk spelen. De zetten van beide spelers worden "
           "geteld, de zet op dat vakje als eerste.\n"
           "W n: winst, uw lijn is vol op de n-de zet. W1 wint meteen, W3 met uw volgende zet na "
           "het antwoord van de ander.\n"
           "V n: verlies, de ander maakt een lijn vol op de n-de zet. V2: meteen met het "
           "antwoord."},
      {TTextBlock::Heading, "De computer"},
      {TTextBlock::Paragraph,
       "Kies in het spelmenu tegen de computer te spelen, met O of met X: hij speelt verder vanaf "
       "de stelling op het bord, meteen als hij aan zet is; na een afgelopen spel, of op het lege "
       "bord, begint een nieuw spel. Zo gaat het ook met twee personen, en vanuit een puzzel. "
       "Zijn niveau geldt vanaf zijn volgende zet:\n"
       "1 beginner" +
           DefaultMark(1) +
           ": neemt een winst, blokkeert anders een lijn, zet anders ergens\n"
           "2 gevorderd" +
           DefaultMark(2) + ": speelt " + Chance(2) +
           " van de keren de beste zet, anders als 1\n"
           "3 sterk" +
           DefaultMark(3) + ": speelt " + Chance(3) +
           " van de keren de beste zet, anders als 1\n"
           "4 perfect" +
           DefaultMark(4) +
           ": de snelste winst of het langzaamste verlies\n"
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
           "het eind telt de statusregel de tekens van elke speler. In het spelmenu zet u de coach "
           "ook midden in een spel aan of uit: hij beoordeelt vanaf de volgende zet, en telt aan "
           "het eind de zetten die hij beoordeelde."},
      {TTextBlock::Heading, "Puzzels"},
      {TTextBlock::Paragraph,
       "Elke puzzel is een stelling met één snelste winst voor wie aan zet is: u. De "
       "statusregel noemt het nummer van de puzzel in de reeks en uw teken, en zegt in hoeveel "
       "zetten van uzelf u wint (\"Puzzel 1 voor X: win in 2 zetten\" waar de analyse W3 "
       "schrijft), en telt af tot \"1 zet\". De computer verdedigt zo goed hij kan en elke "
       "zet van u wordt beoordeeld. Op een zet die niet het snelst wint, antwoordt hij niet en "
       "zegt de statusregel wat die zet doet (\"deze zet verliest\", of \"niet de snelste "
       "winst\" bij een langzamere winst): neem hem terug en probeer opnieuw; niets op het bord "
       "verraadt de oplossing. De lamp geeft het antwoord. Wie zonder lamp en zonder verkeerde "
       "zet wint, leest \"Puzzel opgelost.\", na de lamp \"Puzzel opgelost met de analyse.\", "
       "en anders hoeveel verkeerde zetten u terugnam (\"Puzzel opgelost na 1 teruggenomen "
       "zet.\"), want de telling van de coach telt alleen de zetten op het bord. Een nieuw spel "
       "(de kubus, " +
           DutchNames(RowOf(KeyCommand::NewGame).Keys()) + ") of \"" + Caption(NextPuzzleItem) +
           "\" in het spelmenu brengt de volgende puzzel. De reeks heeft geen vast aantal: de "
           "puzzels komen uit partijen van de computer, en geen stelling komt twee keer."},
  };
}

std::vector<TTextBlock> AboutText() {
  return {
      {TTextBlock::Heading, std::string("Terlino (3D) ") + settings::Version},
      {TTextBlock::Paragraph, "Boter, kaas en eieren op een kubus van 3 × 3 × 3."},
      {TTextBlock::Paragraph,
       "De analyse is exact: ze doorzoekt elke voortzetting tot het einde van het spel, dus "
       "elke W en V klopt."},
      {TTextBlock::Paragraph, std::string("© ") + CopyrightYears + " " + CopyrightHolder},
      {TTextBlock::Paragraph,
       "Vrije software: u mag het verspreiden en aanpassen onder de GNU General Public License, "
       "versie 3 of later."},
      {TTextBlock::Paragraph, "Website: ", settings::Website},
  };
}

}  // namespace game
