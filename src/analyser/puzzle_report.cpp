// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyser/internal/puzzle_report.h"

#include <string>

#include "analyser/internal/json_text.h"
#include "engine/board.h"
#include "engine/move_value.h"
#include "opponent/puzzles.h"

namespace analyser {
namespace {

using engine::PlayerMark;

// The moves as the analyser reads them back: "14,1,5,23", so that a line can be pasted.
std::string MovesText(const std::vector<engine::CellIndex>& moves) {
  std::string text;
  for (engine::CellIndex cell : moves) {
    // The text is empty only before the first move, so no comma leads or trails, and no moves give
    // an empty string.
    if (!text.empty()) text += ',';
    text += std::to_string(cell);
  }
  return text;
}

void PrintText(const opponent::Puzzle& puzzle, std::ostream& out) {
  out << "moves " << MovesText(puzzle.moves) << "; " << PlayerMark[puzzle.toMove] << " to move; "
      << engine::AnnotationText(puzzle.value) << "; solution " << int{puzzle.solution} << "\n";
}

void PrintJson(const opponent::Puzzle& puzzle, std::ostream& out) {
  // Here "value" holds the annotation text, while PrintAnalysis puts a number under that key and
  // the annotation under "text".
  out << "{\"moves\": " << JsonCellList(puzzle.moves) << ", \"to_move\": \""
      << PlayerMark[puzzle.toMove] << "\", \"value\": \"" << engine::AnnotationText(puzzle.value)
      << "\", \"solution\": " << int{puzzle.solution}
      << ", \"only_win\": " << (puzzle.onlyWin ? "true" : "false") << "}\n";
}

}  // namespace

void PrintPuzzles(int count, std::optional<std::uint64_t> seed, bool json, std::ostream& out) {
  // AnalysePosition asserts that there are lines and that Board matches the game's moves, so the
  // engine is set up before a puzzle is asked for.
  engine::BuildLineTable();
  engine::ResetBoard();
  // Made once and handed to every NextPuzzle call, so that all the lines come from one series.
  opponent::PuzzleSeries series = opponent::MakePuzzleSeries(seed);
  // A count of 0 or less prints nothing.
  for (int i = 0; i < count; ++i) {
    const opponent::Puzzle puzzle = opponent::NextPuzzle(series);
    if (json)
      PrintJson(puzzle, out);
    else
      PrintText(puzzle, out);
  }
}

}  // namespace analyser
