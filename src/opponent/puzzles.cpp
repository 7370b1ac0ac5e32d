// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/puzzles.h"

#include <vector>

#include "engine/best_play.h"
#include "engine/cell_bits.h"
#include "engine/move_value.h"

namespace opponent {
namespace {

using engine::CellIndex;
using engine::CellMask;
using engine::MoveValue;

// The wins that take turns in a series: in 3, in 5 and in 7.
constexpr MoveValue Turns[] = {engine::WinOnMoveThree, engine::WinOnMoveThree - 2,
                               engine::WinOnMoveThree - 4};
// Games played for one puzzle before it may be a win of another length than its turn's, and
// before its solution may have slower wins beside it. Wins in 7 are rarer than the others, and
// waiting a few games for one costs little.
constexpr int GamesForOnlyWin = 6;
constexpr int GamesForTurn = 12;
// The first marks of a game are few enough that the same openings would come back in every
// series; a puzzle starts from the fourth mark on.
constexpr int FewestMarks = 3;

bool CompletedLine(engine::Player player) {
  engine::LineRecord line{};
  return engine::FindCompletedLine(line, player);
}

std::vector<CellIndex> GameMoves() {
  std::vector<CellIndex> moves;
  for (int level = 1; level <= engine::MoveCount; ++level)
    moves.push_back(engine::PlyStack[level].cell);
  return moves;
}

void SetUp(const std::vector<CellIndex>& moves) {
  engine::ResetBoard();
  for (CellIndex cell : moves)
    engine::PlayMove(cell);
}

// The puzzle the position is, given its values as engine::ValueMoves gives them.
std::optional<Puzzle> PuzzleOf(const engine::MoveValues& values) {
  if (values.best <= engine::Draw || values.best >= engine::WinNow) return std::nullopt;
  if (engine::CellCount(values.bestCells) != 1) return std::nullopt;
  int wins = 0;
  for (CellMask rest = values.cells; rest != 0; rest &= rest - 1)
    wins += values.value[engine::LowestCell(rest)] > engine::Draw;
  return Puzzle{GameMoves(), engine::PlayerToMove(), values.best,
                engine::LowestCell(values.bestCells), wins == 1};
}

// One game between two levels drawn at random; its puzzles not found before wait in the series.
void PlayGame(PuzzleSeries& series) {
  std::uniform_int_distribution<int> levels(WeakestLevel, StrongestLevel);
  const int level[3] = {0, levels(series.random), levels(series.random)};
  ++series.games;
  engine::ResetBoard();
  while (engine::MoveCount < engine::CellTotal) {
    if (engine::MoveCount >= FewestMarks) {
      std::optional<Puzzle> puzzle = PuzzleOf(series.known.Here());
      if (puzzle && series.found.insert(PositionKey()).second)
        series.waiting.emplace_back(series.games, std::move(*puzzle));
    }
    const CellIndex cell = ChooseMove(level[engine::PlayerToMove()], series.random, &series.known);
    if (CompletedLine(engine::PlayMove(cell))) break;
  }
}

// How well a waiting puzzle fits the series' turn: 0 best; Unfit when it may not be given yet.
constexpr int Unfit = 4;
int Fit(const Puzzle& puzzle, MoveValue wanted, int games) {
  const int fit = (puzzle.value != wanted ? 2 : 0) + (puzzle.onlyWin ? 0 : 1);
  if (fit >= 2 && games < GamesForTurn) return Unfit;
  if (fit == 1 && games < GamesForOnlyWin) return Unfit;
  return fit;
}

// Takes a waiting puzzle of the best fit, at random among equals; false when none may be given.
bool Take(PuzzleSeries& series, MoveValue wanted, int games, Puzzle& taken) {
  int best = Unfit;
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < series.waiting.size(); ++i) {
    const int fit = Fit(series.waiting[i].second, wanted, games);
    if (fit < best) {
      best = fit;
      candidates.clear();
    }
    if (fit == best && fit < Unfit) candidates.push_back(i);
  }
  if (candidates.empty()) return false;
  const std::size_t pick = candidates[std::uniform_int_distribution<std::size_t>(
      0, candidates.size() - 1)(series.random)];
  const int game = series.waiting[pick].first;
  taken = std::move(series.waiting[pick].second);
  std::erase_if(series.waiting, [game](const auto& waiting) { return waiting.first == game; });
  return true;
}

}  // namespace

std::optional<Puzzle> PuzzleOfPosition() {
  return PuzzleOf(engine::ValueMoves());
}

PuzzleSeries MakePuzzleSeries(std::optional<std::uint64_t> seed) {
  return PuzzleSeries{MakeRandomSource(seed), 0, {}, {}, 0, {}};
}

Puzzle NextPuzzle(PuzzleSeries& series) {
  const std::vector<CellIndex> position = GameMoves();
  const MoveValue wanted = Turns[series.given % std::size(Turns)];
  Puzzle puzzle;
  for (int games = 0; !Take(series, wanted, games, puzzle); ++games)
    PlayGame(series);
  ++series.given;
  SetUp(position);
  return puzzle;
}

}  // namespace opponent
