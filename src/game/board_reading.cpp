// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_reading.h"

#include <iterator>
#include <string>
#include <vector>

#include "game/board_view.h"
#include "game/cell_names.h"
#include "game/players.h"
#include "game/translation.h"
#include "game/value_text.h"
#include "game/verdict_words.h"

namespace game {

namespace {

constexpr char Separator[] = ", ";
constexpr int CellsPerLayer = 9;

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : Separator) + part;
  return text;
}

}  // namespace

// What the view drew, so that the search's own marks are no more read than drawn, and a value or a
// highlight painted over is read no more.
std::string CellReadingName(engine::CellIndex cell) {
  const CellLook& look = DrawnLook(cell);
  std::string name = CellName(cell) + Separator;
  name += look.content == engine::Empty ? Tr(EmptyCellWord) : Mark(look.content);
  if (look.annotation) name += Separator + ValueText(*look.annotation);
  return name;
}

std::string CellReadingDescription(engine::CellIndex cell) {
  const CellLook& look = DrawnLook(cell);
  std::vector<std::string> drawn;
  if (look.sign) {
    const int verdict = static_cast<int>(*look.sign);
    drawn.push_back(Filled(Tr(CoachSignText), {Tr(VerdictMeaning[verdict])}));
  }
  if (look.lesson) drawn.push_back(Tr(BetterOutlineText));
  if (look.refutation)
    drawn.push_back(Filled(Tr(RefutationOutlineText), {Mark(PlayerOfColour(*look.refutation))}));
  if (look.framed) drawn.push_back(Tr(ComputerMarkText));
  if (look.fill == WinHighlight) drawn.push_back(Tr(WinningLineText));
  return Joined(drawn);
}

platform::TAccessibleParts BoardReading() {
  platform::TAccessibleParts parts;
  parts.Name = Tr(BoardReadingName);
  // Each cell's name says its layer: a named group would have the layer said twice on the way
  // into it, so the layer is the group's description.
  for (int z = 0; z < static_cast<int>(std::size(LayerGeometry)); ++z)
    parts.Groups.push_back({"", CellsPerLayer, LayerName(z)});
  const auto cellOf = [](int part) { return static_cast<engine::CellIndex>(part + 1); };
  parts.PartName = [cellOf](int part) { return CellReadingName(cellOf(part)); };
  parts.PartDescription = [cellOf](int part) { return CellReadingDescription(cellOf(part)); };
  parts.PartBounds = [cellOf](int part) { return CellRect(cellOf(part)); };
  return parts;
}

}  // namespace game
