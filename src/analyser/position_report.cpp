// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyser/internal/position_report.h"

#include <string>

#include "analyser/internal/json_text.h"
#include "engine/analysis.h"
#include "engine/best_play.h"
#include "engine/move_value.h"

namespace analyser {
namespace {

using engine::CellIndex;
using engine::MoveValue;

// One valued cell. Analyse fills a list of these once, and PrintText or PrintJson only reads it,
// so both formats show the same values.
struct Report {
  CellIndex cell;
  MoveValue value;
};

// The analysis's reports in the order it made them, ascending by cell.
std::vector<Report> Analyse() {
  const engine::MoveValues values = engine::ValueMoves();
  std::vector<Report> reports;
  // Clearing the lowest set bit moves on to the next cell: 0110 becomes 0100, then 0, which ends
  // the loop. An empty mask gives no reports.
  for (engine::CellMask rest = values.cells; rest != 0; rest &= rest - 1) {
    const CellIndex cell = engine::LowestCell(rest);
    reports.push_back({cell, values.value[cell]});
  }
  return reports;
}

// What the board view would show on a cell: the mark, the annotation, or "." for neither.
std::string CellText(int cell, const std::vector<std::string>& annotations) {
  if (engine::Board[cell] != engine::Empty)
    return std::string(1, engine::PlayerMark[engine::Board[cell]]);
  return annotations[cell].empty() ? "." : annotations[cell];
}

void PrintText(const std::vector<Report>& reports, std::ostream& out) {
  // Cells are numbered from 1, so slot 0 stays unused. A cell without a report keeps an empty
  // string, which CellText turns into ".".
  std::vector<std::string> annotations(engine::CellTotal + 1);
  for (const Report& report : reports)
    annotations[report.cell] = engine::AnnotationText(report.value);
  out << engine::PlayerMark[engine::PlayerToMove()] << " to move\n\n";
  out << "  z = 0          z = 1          z = 2\n";
  for (int y = 0; y < 3; ++y) {
    std::string row;
    for (int z = 0; z < 3; ++z) {
      for (int x = 0; x < 3; ++x) {
        // x runs fastest, then y, then z: x = 1, y = 1, z = 1 gives 1 + 1 + 3 + 9 = 14.
        std::string text = CellText(1 + x + 3 * y + 9 * z, annotations);
        // Right-aligns the text in four columns. It must not be longer than four characters,
        // because the subtraction is unsigned and would wrap to a huge count.
        row += std::string(4 - text.size(), ' ') + text + " ";
      }
      row += "  ";
    }
    // Each cell and each layer ends in spaces, so the last ones are trimmed from the line.
    while (!row.empty() && row.back() == ' ')
      row.pop_back();
    out << row << "\n";
  }
  out << "\n";
  for (const Report& report : reports)
    out << int{report.cell} << ": " << engine::AnnotationText(report.value) << "\n";
  out << "levels opened: " << engine::LevelsOpened() << "\n";
}

void PrintJson(const std::vector<CellIndex>& moves, const std::vector<Report>& reports,
               std::ostream& out) {
  out << "{\"to_move\": \"" << engine::PlayerMark[engine::PlayerToMove()]
      << "\", \"moves\": " << JsonCellList(moves) << ", \"reports\": [";
  for (std::size_t i = 0; i < reports.size(); ++i) {
    // The int braces make the stream print digits even if the type is as small as a character.
    out << (i ? ", " : "") << "{\"cell\": " << int{reports[i].cell}
        << ", \"value\": " << int{reports[i].value} << ", \"text\": \""
        << engine::AnnotationText(reports[i].value) << "\"}";
  }
  out << "], \"levels\": " << engine::LevelsOpened() << "}\n";
}

}  // namespace

void PrintAnalysis(const std::vector<CellIndex>& moves, bool json, std::ostream& out) {
  // The analysis comes before the printing because both printers also read LevelsOpened(), whose
  // count a search leaves behind.
  const std::vector<Report> reports = Analyse();
  if (json)
    PrintJson(moves, reports, out);
  else
    PrintText(reports, out);
}

}  // namespace analyser
