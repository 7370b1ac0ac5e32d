/*
 * Turns command line arguments into an analysis of one position, printed as text or as a JSON
 * object. The arguments are checked first, and reading the moves also sets up the engine's board,
 * which the analysis and the printing then use. The analysis hands over its values one at a time
 * through a callback that gathers them in a list, and the chosen printer walks that list. Both the
 * list and the board are global, so runs must not overlap, and printing has to follow the
 * analysis.
 */
#include "analyser.h"

#include "engine/analysis.h"
#include "engine/board.h"
#include "engine/move_value.h"
#include "notation/position.h"
#include "notation/quoted_argument.h"

namespace analyser {
namespace {

using engine::CellIndex;
using engine::MoveValue;

constexpr char Usage[] =
    "usage: terlino-analyse [--json] [MOVE ...]\n"
    "Analyses a Terlino (3D) position: noughts and crosses on a 3 x 3 x 3 cube.\n"
    "MOVEs are cells 1..27 in order of play, O first, as separate arguments or comma-separated\n"
    "(14 1 3 or 14,1,3); an empty argument or an empty item between commas is refused.\n"
    "Cell = 1 + x + 3y + 9z; the centre is 14.\n"
    "Every free cell gets its value for the player to move: W n (wins) or V n (loses), where n\n"
    "counts the marks from that one on, the opponent's included: W1 = that mark completes a\n"
    "line, W3 = the player's next mark does, V2 = the opponent completes one with the reply.\n"
    "When a line can be completed at once, only those cells are given (W1).\n"
    "  --json   print one JSON object instead of text\n"
    "  --help   show this help\n";

struct Request {
  bool json = false;
  bool help = false;
  std::vector<CellIndex> moves;
};

struct Report {
  CellIndex cell;
  MoveValue value;
};

// The analysis calls back through a plain function, so its reports collect here.
std::vector<Report> Reports;
// Keeps the order in which the engine reports; both printers list the cells in that order.
void CollectReport(CellIndex cell, MoveValue value) {
  Reports.push_back({cell, value});
}

// Returns the refusal message, or an empty string when the arguments are good.
std::string ParseArguments(const std::vector<std::string>& args, Request& request) {
  std::vector<std::string> moveArguments;
  for (const std::string& arg : args) {
    if (arg == "--json")
      request.json = true;
    else if (arg == "--help" || arg == "-h")
      request.help = true;
    else if (notation::IsOption(arg))
      return "unknown option " + notation::QuotedArgument(arg);
    else
      moveArguments.push_back(arg);
  }
  // Tested only after the loop, so an unknown option is refused even beside --help, while moves
  // are not looked at: 99 --help prints the help.
  if (request.help) return "";
  const notation::Position position = notation::ReadPosition(moveArguments);
  if (!position.refusal.empty()) return position.refusal;
  // A completed line leaves no player to move, so there is nothing to value.
  if (position.completingMove != 0)
    return notation::CompletedLineText(position) + ": the game is over";
  request.moves = position.moves;
  return "";
}

// What the board view would show on a cell: the mark, the annotation, or "." for neither.
std::string CellText(int cell, const std::vector<std::string>& annotations) {
  if (engine::Board[cell] != engine::Empty)
    return std::string(1, engine::PlayerMark[engine::Board[cell]]);
  return annotations[cell].empty() ? "." : annotations[cell];
}

void PrintText(std::ostream& out) {
  // Indexed by cell number from 1 to 27, hence the extra element; element 0 stays unused. A cell
  // without a report keeps an empty text and is shown as a dot.
  std::vector<std::string> annotations(engine::CellTotal + 1);
  for (const Report& report : Reports)
    annotations[report.cell] = engine::AnnotationText(report.value);
  out << engine::PlayerMark[engine::PlayerToMove()] << " to move\n\n";
  out << "  z = 0          z = 1          z = 2\n";
  for (int y = 0; y < 3; ++y) {
    std::string row;
    for (int z = 0; z < 3; ++z) {
      for (int x = 0; x < 3; ++x) {
        // The middle cell, with x, y and z all 1, gives 1 + 1 + 3 + 9 = 14.
        std::string text = CellText(1 + x + 3 * y + 9 * z, annotations);
        // Right-aligns the text in four columns. It must not be longer than four characters,
        // because the subtraction is unsigned and would wrap round to a huge count.
        row += std::string(4 - text.size(), ' ') + text + " ";
      }
      row += "  ";
    }
    // Drops the padding that the last cell and the last layer leave at the end of the row.
    while (!row.empty() && row.back() == ' ')
      row.pop_back();
    out << row << "\n";
  }
  out << "\n";
  for (const Report& report : Reports)
    out << int{report.cell} << ": " << engine::AnnotationText(report.value) << "\n";
  out << "levels opened: " << engine::LevelsOpened() << "\n";
}

void PrintJson(const std::vector<CellIndex>& moves, std::ostream& out) {
  out << "{\"to_move\": \"" << engine::PlayerMark[engine::PlayerToMove()] << "\", \"moves\": [";
  // int{} makes the stream print a number whatever integer type a cell has, as a character-sized
  // one would come out as a character.
  for (std::size_t i = 0; i < moves.size(); ++i)
    out << (i ? ", " : "") << int{moves[i]};
  out << "], \"reports\": [";
  for (std::size_t i = 0; i < Reports.size(); ++i) {
    out << (i ? ", " : "") << "{\"cell\": " << int{Reports[i].cell}
        << ", \"value\": " << int{Reports[i].value} << ", \"text\": \""
        << engine::AnnotationText(Reports[i].value) << "\"}";
  }
  out << "], \"levels\": " << engine::LevelsOpened() << "}\n";
}

}  // namespace

int RunAnalyser(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Request request;
  std::string refusal = ParseArguments(args, request);
  if (refusal.empty() && request.help) {
    out << Usage;
    return ExitOk;
  }
  if (!refusal.empty()) {
    err << "terlino-analyse: " << refusal << "\n";
    return ExitUsage;
  }
  // The list outlives the call, so without this a second run in the same process would print the
  // first run's cells again.
  Reports.clear();
  engine::AnalysePosition(CollectReport);
  if (request.json)
    PrintJson(request.moves, out);
  else
    PrintText(out);
  return ExitOk;
}

}  // namespace analyser
