// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyser/internal/best_play_report.h"

#include <string>

#include "analyser/internal/json_text.h"
#include "engine/best_play.h"
#include "engine/move_value.h"
#include "notation/position.h"
#include "notation/review.h"

namespace analyser {
namespace {

using engine::AnnotationText;
using engine::PlayerMark;
using engine::PlayerOfLevel;
using notation::MoveText;

// Prints the engine's best continuation or its review of the game, as text or as one JSON object.
// PrintBestLine and PrintReview ask the engine, which works from its own board; the moves passed
// in are only echoed in the JSON. The board must therefore already hold those same moves, or the
// echoed list and the results would disagree. PrintLineText numbers the moves onwards from the
// engine's MoveCount.
void PrintLineText(const engine::Continuation& line, std::ostream& out) {
  out << PlayerMark[engine::PlayerToMove()] << " to move\n";
  for (int i = 0; i < line.length; ++i) {
    const int level = engine::MoveCount + 1 + i;
    out << MoveText(static_cast<std::size_t>(level), line.moves[i].cell) << ": "
        << PlayerMark[PlayerOfLevel(level)] << " " << AnnotationText(line.moves[i].value);
    if (line.completed && i == line.length - 1)
      out << ", completes the line " << notation::LineText(line.line) << " for "
          << PlayerMark[PlayerOfLevel(level)];
    out << "\n";
  }
}

void PrintLineJson(const std::vector<engine::CellIndex>& moves, const engine::Continuation& line,
                   std::ostream& out) {
  out << "{\"to_move\": \"" << PlayerMark[engine::PlayerToMove()]
      << "\", \"moves\": " << JsonCellList(moves) << ", \"line\": [";
  for (int i = 0; i < line.length; ++i) {
    // The comma goes before every entry but the first, so the list has no trailing one. The int
    // braces make cell and value print as numbers whatever small type holds them.
    out << (i ? ", " : "") << "{\"cell\": " << int{line.moves[i].cell}
        << ", \"value\": " << int{line.moves[i].value} << ", \"text\": \""
        << AnnotationText(line.moves[i].value) << "\"}";
  }
  // Filled in even when no line is completed; the next statement then prints null and leaves these
  // cells unused.
  const engine::CellIndex completes[] = {line.line.first, line.line.middle, line.line.last};
  out << "], \"completes\": " << (line.completed ? JsonCellList(completes, 3) : "null") << "}\n";
}

}  // namespace

void PrintBestLine(const std::vector<engine::CellIndex>& moves, bool json, std::ostream& out) {
  const engine::Continuation line = engine::BestContinuation();
  if (json)
    PrintLineJson(moves, line, out);
  else
    PrintLineText(line, out);
}

void PrintReview(const std::vector<engine::CellIndex>& moves, bool json, std::ostream& out) {
  const engine::GameReview review = engine::ReviewGame();
  if (!json) {
    // ReviewText renders the whole review, so the loop below serves the JSON alone.
    out << notation::ReviewText(review);
    return;
  }
  out << "{\"moves\": " << JsonCellList(moves) << ", \"review\": [";
  for (int i = 0; i < review.length; ++i) {
    const engine::MoveReview& move = review.moves[i];
    // Plies count from 1, so entry 0 is ply 1. The verdict is not stored in the review: Judge
    // derives it from the move, and its number picks the name in VerdictName, whose order must
    // match.
    out << (i ? ", " : "") << "{\"ply\": " << i + 1 << ", \"cell\": " << int{move.cell}
        << ", \"played\": \"" << AnnotationText(move.played)
        << "\", \"played_value\": " << int{move.played} << ", \"best\": \""
        << AnnotationText(move.best) << "\", \"best_value\": " << int{move.best}
        << ", \"verdict\": \"" << notation::VerdictName[static_cast<int>(engine::Judge(move))]
        << "\"}";
  }
  out << "]}\n";
}

}  // namespace analyser
