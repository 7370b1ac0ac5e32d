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
#include "game/translation.h"
#include "game/verdict_words.h"
#include "opponent/opponent.h"

namespace game {
namespace {

using platform::TTextBlock;

// The holder and years of the package's copyright file, "2026 Terlino developers".
constexpr char CopyrightYears[] = "2026";
constexpr const char* CopyrightHolder = Translatable("de makers van Terlino (3D)");

std::string Sign(engine::Verdict verdict) {
  return engine::VerdictSign[static_cast<int>(verdict)];
}

std::string Meaning(engine::Verdict verdict) {
  return Tr(VerdictMeaning[static_cast<int>(verdict)]);
}

std::string Reason(engine::Verdict verdict) {
  return Tr(VerdictReason[static_cast<int>(verdict)]);
}

std::string Chance(int level) {
  // Translators: a percentage, %1 its number: "75 %".
  // xgettext:no-c-format
  return Filled(Tr("%1 %"), {std::to_string(opponent::PerfectChance[level])});
}

// After the level the computer plays at until another is chosen.
std::string DefaultMark(int level) {
  // Translators: follows the name of the computer's level it plays at until another is chosen.
  return level == opponent::DefaultLevel ? Tr(" (standaard)") : "";
}

std::string WindowNames(std::span<const CommandKey> keys);

// A menu item's caption as it reads, without the "&" before its letter.
std::string Caption(const char* item) {
  std::string caption = Tr(item);
  caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
  return caption;
}

// What a command's keys do, after their names.
std::string KeysDo(KeyCommand command) {
  switch (command) {
    case KeyCommand::MoveInLayer:
      return Tr("een vakje verder in dezelfde laag");
    case KeyCommand::MoveToLayer:
      return Tr("naar de kleinere of de grotere laag");
    case KeyCommand::MoveToCentre:
      return Tr("naar het middelste vakje");
    case KeyCommand::PlaceMark:
      return Tr("uw teken op het vakje tussen de zwarte haken");
    case KeyCommand::NewGame:
      return Tr("nieuw spel");
    case KeyCommand::TakeBack:
      return Tr("zet terug");
    case KeyCommand::Analyse:
      return Tr("analyseren");
    case KeyCommand::RepeatNews:
      return Tr("de laatste melding opnieuw, met een schermlezer");
    case KeyCommand::TellPosition:
      return Tr("de stelling: de tekens van elke speler per laag, en wie aan zet is");
    case KeyCommand::TellStatus:
      return Tr("wat de statusregel zegt");
    case KeyCommand::Help:
      return Tr("deze hulp");
    case KeyCommand::GameMenu:
      return Tr("het spelmenu, met alle opdrachten en hun toetsen");
    case KeyCommand::Dismiss:
      // Translators: %1 is the caption of the about dialog's menu item, "Over Terlino (3D)".
      return Filled(Tr("deze hulp, \"%1\" of het spelmenu sluiten"), {Caption(AboutItem)});
    case KeyCommand::Close:
      return Tr("sluiten");
    // A picture is pressed by the keys that place a mark on the board.
    case KeyCommand::MoveFocus:
      // Translators: %1 is the names of the keys that press a picture, "Enter of spatie".
      return Filled(Tr("naar de plaatjes en het logo, die u met %1 indrukt"),
                    {WindowNames(RowOf(KeyCommand::PlaceMark).Keys())});
  }
  return "";
}

std::string WindowName(const CommandKey& key) {
  return KeyName(key.shortCut, KeyLanguage::Dutch);
}

// "Ctrl+Z, Backspace of Shift+Backspace"; the four arrows together are "pijltjes".
std::string WindowNames(std::span<const CommandKey> keys) {
  constexpr platform::TKeyCode arrows[] = {platform::vkLeft, platform::vkRight, platform::vkUp,
                                           platform::vkDown};
  const auto isArrow = [&arrows](const CommandKey& key) {
    return key.shortCut.Shift == platform::TShiftState{} &&
           std::find(std::begin(arrows), std::end(arrows), key.shortCut.Key) != std::end(arrows);
  };
  if (keys.size() == std::size(arrows) && std::all_of(keys.begin(), keys.end(), isArrow))
    return Tr("pijltjes");
  std::string names;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i == 0)
      names = WindowName(keys[i]);
    else if (i + 1 == keys.size())
      // Translators: the last of a list of keys' names: %1 is the others, "Ctrl+Z, Backspace",
      // %2 the last.
      names = Filled(Tr("%1 of %2"), {names, WindowName(keys[i])});
    else
      names += ", " + WindowName(keys[i]);
  }
  return names;
}

// A line for each command with keys, in the table's order.
std::string KeysParagraph() {
  std::string paragraph;
  for (const CommandRow& row : CommandTable) {
    if (!paragraph.empty()) paragraph += '\n';
    // Translators: a line of the help's list of keys: %1 is the keys' names, %2 what they do.
    paragraph += Filled(Tr("%1: %2"), {WindowNames(row.Keys()), KeysDo(row.command)});
  }
  return paragraph;
}

}  // namespace

std::vector<TTextBlock> HelpText() {
  using engine::Verdict;
  const auto keys = [](KeyCommand command) { return WindowNames(RowOf(command).Keys()); };
  return {
      {TTextBlock::Heading, Tr("Het spel")},
      {TTextBlock::Paragraph,
       Tr("Boter, kaas en eieren op een kubus van 3 × 3 × 3 vakjes, getekend als drie lagen. O "
          "begint, X volgt. Wie het eerst drie op een rij heeft, in een laag of dwars door de "
          "drie lagen, ook schuin, wint. Elk spel wordt beslist.")},
      {TTextBlock::Heading, Tr("Met de muis")},
      {TTextBlock::Paragraph,
       Tr("Klik met welke muisknop ook op een vrij vakje om uw teken te zetten. De plaatjes "
          "rechtsonder: nieuw spel, zet terug, analyseren. Het logo opent de website. Een klik "
          "met de rechterknop waar die geen teken zet, op een teken, een plaatje, het logo, de "
          "witte rand of de statusregel, opent het spelmenu. Laat de muis rusten op een plaatje "
          "of een vakje, en een hint zegt wat het doet of wat erop staat.")},
      {TTextBlock::Heading, Tr("Met de toetsen")},
      {TTextBlock::Paragraph, KeysParagraph()},
      {TTextBlock::Heading, Tr("Met een schermlezer")},
      {TTextBlock::Paragraph,
       // Translators: %1, %2 and %3 are the names of the keys that repeat the last
       // announcement, tell the position and tell the status line. The quoted cell name and the
       // words "rand" and "bezet" are what the screen reader is told.
       Filled(Tr("Het spel praat met schermlezers zoals Orca. Elke toets hierboven werkt zonder "
                 "muis.\n"
                 "Het bord heeft de focus als het venster opengaat. De eerste toets zet de cursor "
                 "op het middelste vakje; de schermlezer leest elk vakje waar de cursor komt, met "
                 "zijn laag, rij, kolom en wat erop staat, bijvoorbeeld \"laag 2, middel, rij 2, "
                 "kolom 3, leeg\". Aan de rand van een laag zegt hij \"rand\", op een bezet vakje "
                 "\"bezet\".\n"
                 "Na elke zet hoort u waar het teken staat en wat de statusregel erbij zegt: het "
                 "oordeel van de coach met de betere vakjes, het antwoord van de computer, het "
                 "doel van een puzzel, het einde met de winnende lijn. Dezelfde melding staat op "
                 "de brailleregel.\n"
                 "Met %1 hoort u de laatste melding opnieuw, met %2 de stelling: de tekens van "
                 "elke speler per laag, en wie aan zet is; met %3 wat de statusregel zegt. De "
                 "toetsen van de schermlezer voor de titel en de statusbalk lezen de titel van "
                 "het venster en de statusregel.\n"
                 "Deze hulp leest u regel voor regel met de pijltjes."),
              {keys(KeyCommand::RepeatNews), keys(KeyCommand::TellPosition),
               keys(KeyCommand::TellStatus)})},
      {TTextBlock::Heading, Tr("De analyse")},
      {TTextBlock::Paragraph,
       // Translators: %1 is the name of the key that analyses. W and V are the letters the
       // analysis writes for a win and a loss ("W%1" and "V%1").
       Filled(Tr("De lamp, of de toets %1, schrijft op elk vrij vakje wat een zet daar waard is "
                 "voor wie aan zet is, als beide spelers daarna zo goed mogelijk spelen. De "
                 "zetten van beide spelers worden geteld, de zet op dat vakje als eerste.\n"
                 "W n: winst, uw lijn is vol op de n-de zet. W1 wint meteen, W3 met uw volgende "
                 "zet na het antwoord van de ander.\n"
                 "V n: verlies, de ander maakt een lijn vol op de n-de zet. V2: meteen met het "
                 "antwoord."),
              {keys(KeyCommand::Analyse)})},
      {TTextBlock::Heading, Tr("De computer")},
      {TTextBlock::Paragraph,
       // Translators: the computer's four levels, a line each, as the menu names them; %1, %2,
       // %4 and %6 follow the levels' names, " (standaard)" after the one it plays at until
       // another is chosen and nothing after the others; %3 and %5 are how often levels 2 and 3
       // play the best move, "75 %".
       Filled(
           Tr("Kies in het spelmenu tegen de computer te spelen, met O of met X: hij speelt "
              "verder vanaf de stelling op het bord, meteen als hij aan zet is; na een "
              "afgelopen spel, of op het lege bord, begint een nieuw spel. Zo gaat het ook met "
              "twee personen, en vanuit een puzzel. Zijn niveau geldt vanaf zijn volgende "
              "zet:\n"
              "1 beginner%1: neemt een winst, blokkeert anders een lijn, zet anders ergens\n"
              "2 gevorderd%2: speelt %3 van de keren de beste zet, anders als 1\n"
              "3 sterk%4: speelt %5 van de keren de beste zet, anders als 1\n"
              "4 perfect%6: de snelste winst of het langzaamste verlies\n"
              "Zijn laatste zet heeft een lijn in zijn kleur om het vakje."),
           {DefaultMark(1), DefaultMark(2), Chance(2), DefaultMark(3), Chance(3), DefaultMark(4)})},
      {TTextBlock::Heading, Tr("De coach")},
      {TTextBlock::Paragraph,
       // Translators: %1, %3 and %5 are the coach's signs, "!", "?!" and "?", each followed by
       // its colour and by what it means, %2 "beste zet", %4 "minder goed" and %6 "fout", the
       // last two by why: %7 "een langzamere winst of een sneller verlies" and %8 "een gewonnen
       // stelling weggegeven". The quoted texts are what the status line then says.
       Filled(
           Tr("De coach zet bij elke zet van u een teken in de hoek rechtsonder: %1 (groen) "
              "%2, %3 (donkeroranje) %4: %7, %5 (donkerrood) %6: %8. Na een zwakkere zet zijn de "
              "betere vakjes met lange streepjes omlijnd in uw kleur, en de statusregel zegt "
              "voor wie de les is en hun waarde (\"O: beter was W7 (omlijnd)\"). Na een "
              "verliezende zet zijn ook het beste antwoord van de ander en zijn lijn omlijnd, "
              "met korte streepjes in zijn kleur, en zegt de statusregel hoe snel hij dan wint "
              "(\"X wint: W5\"); tegen de computer pas na zijn antwoord, en speelt hij elders, "
              "dan verdwijnt dat deel. De les blijft staan, ook na een analyse, tot uw "
              "volgende zet. Neem de zet terug om een betere te zoeken. Aan het eind telt de "
              "statusregel de tekens van elke speler. In het spelmenu zet u de coach ook "
              "midden in een spel aan of uit: hij beoordeelt vanaf de volgende zet, en telt "
              "aan het eind de zetten die hij beoordeelde."),
           {Sign(Verdict::Best), Meaning(Verdict::Best), Sign(Verdict::Slower),
            Meaning(Verdict::Slower), Sign(Verdict::Mistake), Meaning(Verdict::Mistake),
            Reason(Verdict::Slower), Reason(Verdict::Mistake)})},
      {TTextBlock::Heading, Tr("Puzzels")},
      {TTextBlock::Paragraph,
       // Translators: %1 is the name of the key for a new game, %2 the caption of the menu item
       // "Volgende puzzel". The quoted texts are what the status line says.
       Filled(Tr("Elke puzzel is een stelling met één snelste winst voor wie aan zet is: u. De "
                 "statusregel noemt het nummer van de puzzel in de reeks en uw teken, en zegt in "
                 "hoeveel zetten van uzelf u wint (\"Puzzel 1 voor X: win in 2 zetten\" waar de "
                 "analyse W3 schrijft), en telt af tot \"1 zet\". De computer verdedigt zo goed "
                 "hij kan en elke zet van u wordt beoordeeld. Op een zet die niet het snelst "
                 "wint, antwoordt hij niet en zegt de statusregel wat die zet doet (\"deze zet "
                 "verliest\", of \"niet de snelste winst\" bij een langzamere winst): neem hem "
                 "terug en probeer opnieuw; niets op het bord verraadt de oplossing. De lamp "
                 "geeft het antwoord. Wie zonder lamp en zonder verkeerde zet wint, leest "
                 "\"Puzzel opgelost.\", na de lamp \"Puzzel opgelost met de analyse.\", en "
                 "anders hoeveel verkeerde zetten u terugnam (\"Puzzel opgelost na 1 "
                 "teruggenomen zet.\"), want de telling van de coach telt alleen de zetten op het "
                 "bord. Een nieuw spel (de kubus, %1) of \"%2\" in het spelmenu brengt de "
                 "volgende puzzel. De reeks heeft geen vast aantal: de puzzels komen uit partijen "
                 "van de computer, en geen stelling komt twee keer."),
              {keys(KeyCommand::NewGame), Caption(NextPuzzleItem)})},
  };
}

std::vector<TTextBlock> AboutText() {
  return {
      {TTextBlock::Heading, std::string("Terlino (3D) ") + settings::Version},
      {TTextBlock::Paragraph, Tr("Boter, kaas en eieren op een kubus van 3 × 3 × 3.")},
      {TTextBlock::Paragraph,
       Tr("De analyse is exact: ze doorzoekt elke voortzetting tot het einde van het spel, dus "
          "elke W en V klopt.")},
      {TTextBlock::Paragraph, std::string("© ") + CopyrightYears + " " + Tr(CopyrightHolder)},
      {TTextBlock::Paragraph,
       Tr("Vrije software: u mag het verspreiden en aanpassen onder de GNU General Public "
          "License, versie 3 of later.")},
      // Translators: the blank at the end parts the label from the website's address after it.
      {TTextBlock::Paragraph, Tr("Website: "), settings::Website},
  };
}

}  // namespace game
