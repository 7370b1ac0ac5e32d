#include "analyser.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/analysis.h"
#include "engine/board.h"
#include "engine/move_value.h"

namespace analyser {
namespace {

using engine::CellIndex;
using engine::MoveValue;

constexpr char Usage[] =
    "usage: terlino-analyse [--json] [MOVE ...]\n"
    "Analyses a Terlino (3D) position: noughts and crosses on a 3 x 3 x 3 cube.\n"
    "MOVEs are cells 1..27 in order of play, O first, as separate arguments or comma-separated.\n"
    "Cell = 1 + x + 3y + 9z; the centre is 14.\n"
    "For every free cell the player to move gets W n (wins, completing a line on move n),\n"
    "V n (loses, the opponent completes a line on move n) or W1 for an immediate win.\n"
    "  --json   print one JSON object instead of text\n"
    "  --help   show this help\n";

struct Request {
  bool json = false;
  bool help = false;
  std::vector<int> moves;
};

struct Report {
  CellIndex cell;
  MoveValue value;
};

// The analysis calls back through a plain function, so its reports collect here.
std::vector<Report> Reports;
void CollectReport(CellIndex cell, MoveValue value) {
  Reports.push_back({cell, value});
}

std::optional<int> ParseCell(const std::string& word) {
  int cell = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), cell);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return cell;
}

// Returns the refusal message, or an empty string when the arguments are good.
std::string ParseArguments(const std::vector<std::string>& args, Request& request) {
  for (const std::string& arg : args) {
    if (arg == "--json") {
      request.json = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      request.help = true;
      continue;
    }
    if (arg.starts_with("-") && !ParseCell(arg)) return "unknown option '" + arg + "'";
    std::stringstream words(arg);
    std::string word;
    while (std::getline(words, word, ',')) {
      const std::optional<int> cell = ParseCell(word);
      if (!cell) return "'" + word + "' is not a cell number (1..27)";
      if (*cell < 1 || *cell > engine::CellTotal) return "cell " + word + " is outside 1..27";
      request.moves.push_back(*cell);
    }
  }
  return "";
}

std::string LineText(const engine::LineRecord& line) {
  return std::to_string(line.first) + "-" + std::to_string(line.middle) + "-" +
         std::to_string(line.last);
}

// Plays the moves onto the engine's board; returns the refusal message or an empty string.
std::string PlayMoves(const std::vector<int>& moves) {
  engine::BuildLineTable();
  engine::ResetBoard();
  if (moves.size() > engine::CellTotal - 1)
    return "too many moves: " + std::to_string(moves.size()) +
           " (every game is decided by move 26)";
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const int cell = moves[i];
    const std::string move =
        "move " + std::to_string(i + 1) + " (cell " + std::to_string(cell) + ")";
    if (engine::Board[cell] != engine::Empty) return move + ": cell played twice";
    const engine::Player player = engine::PlayerToMove();
    ++engine::MoveCount;
    engine::Board[cell] = player;
    engine::PlyStack[engine::MoveCount].cell = static_cast<CellIndex>(cell);
    engine::LineRecord line{};
    if (engine::FindCompletedLine(line, player))
      return move + " completed the line " + LineText(line) + " for " + engine::PlayerMark[player] +
             ": the game is over";
  }
  return "";
}

// What the board view would show on a cell: the mark, the annotation, or "." for neither.
std::string CellText(int cell, const std::vector<std::string>& annotations) {
  if (engine::Board[cell] != engine::Empty)
    return std::string(1, engine::PlayerMark[engine::Board[cell]]);
  return annotations[cell].empty() ? "." : annotations[cell];
}

void PrintText(std::ostream& out) {
  std::vector<std::string> annotations(engine::CellTotal + 1);
  for (const Report& report : Reports)
    annotations[report.cell] = engine::AnnotationText(report.value);
  out << engine::PlayerMark[engine::PlayerToMove()] << " to move\n\n";
  out << "  z = 0          z = 1          z = 2\n";
  for (int y = 0; y < 3; ++y) {
    std::string row;
    for (int z = 0; z < 3; ++z) {
      for (int x = 0; x < 3; ++x) {
        std::string text = CellText(1 + x + 3 * y + 9 * z, annotations);
        row += std::string(4 - text.size(), ' ') + text + " ";
      }
      row += "  ";
    }
    while (!row.empty() && row.back() == ' ')
      row.pop_back();
    out << row << "\n";
  }
  out << "\n";
  for (const Report& report : Reports)
    out << int{report.cell} << ": " << engine::AnnotationText(report.value) << "\n";
  out << "levels opened: " << engine::LevelsOpened() << "\n";
}

void PrintJson(const std::vector<int>& moves, std::ostream& out) {
  out << "{\"to_move\": \"" << engine::PlayerMark[engine::PlayerToMove()] << "\", \"moves\": [";
  for (std::size_t i = 0; i < moves.size(); ++i)
    out << (i ? ", " : "") << moves[i];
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
  if (refusal.empty()) refusal = PlayMoves(request.moves);
  if (!refusal.empty()) {
    err << "terlino-analyse: " << refusal << "\n";
    return ExitUsage;
  }
  Reports.clear();
  engine::AnalysePosition(CollectReport);
  if (request.json)
    PrintJson(request.moves, out);
  else
    PrintText(out);
  return ExitOk;
}

}  // namespace analyser
