// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_reading.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/analysis.h"
#include "engine/cell_bits.h"
#include "engine/move_value.h"
#include "game/board_view.h"
#include "game/cell_names.h"
#include "game/controller.h"
#include "game/players.h"

namespace game {

namespace {

constexpr char Separator[] = ", ";
constexpr int CellsPerLayer = 9;

bool OnWinningLine(engine::CellIndex cell) {
  return WinningLineShown &&
         (cell == WinningLine.first || cell == WinningLine.middle || cell == WinningLine.last);
}

// The refutation is outlined in the colour of the player who wins with it.
engine::Player PlayerOfColour(platform::TColor colour) {
  return colour == PlayerColour(1) ? 1 : 2;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : Separator) + part;
  return text;
}

}  // namespace

// During an analysis the search's own marks are no more read than drawn.
std::string CellReadingName(engine::CellIndex cell) {
  const engine::CellContent content = engine::GameContent(cell);
  std::string name = CellName(cell) + ": ";
  name += content == engine::Empty ? EmptyCellWord : std::string(1, PlayerMark[content]);
  if (view_state::AnnotatedCells & engine::CellBit(cell))
    name += Separator + engine::AnnotationText(view_state::Annotation[cell]);
  return name;
}

std::string CellReadingDescription(engine::CellIndex cell) {
  std::vector<std::string> drawn;
  const CoachMarks& coach = view_state::Coach;
  if (cell == coach.signCell) {
    const int verdict = static_cast<int>(coach.verdict);
    drawn.push_back(std::string(CoachSignWord) + engine::VerdictSign[verdict] + " (" +
                    VerdictMeaning[verdict] + ")");
  }
  if (coach.lessonCells & engine::CellBit(cell)) drawn.push_back(BetterOutlineText);
  if (coach.refutationCells & engine::CellBit(cell))
    drawn.push_back(PlayerMark[PlayerOfColour(coach.refutationColour)] +
                    std::string(RefutationOutlineText));
  if (cell == view_state::FramedMark && engine::GameContent(cell) != engine::Empty)
    drawn.push_back(ComputerMarkText);
  if (OnWinningLine(cell)) drawn.push_back(WinningLineText);
  return Joined(drawn);
}

platform::TAccessibleParts BoardReading() {
  platform::TAccessibleParts parts;
  parts.Name = BoardReadingName;
  for (int z = 0; z < static_cast<int>(std::size(LayerGeometry)); ++z)
    parts.Groups.push_back({LayerName(z), CellsPerLayer});
  const auto cellOf = [](int part) { return static_cast<engine::CellIndex>(part + 1); };
  parts.PartName = [cellOf](int part) { return CellReadingName(cellOf(part)); };
  parts.PartDescription = [cellOf](int part) { return CellReadingDescription(cellOf(part)); };
  parts.PartBounds = [cellOf](int part) { return CellRect(cellOf(part)); };
  return parts;
}

}  // namespace game
