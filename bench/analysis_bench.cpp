// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis from the positions a game starts with and from one deep in a game, against the
// straightforward search.
// Run by hand: build/bench/analysis_bench

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/analysis.h"
#include "engine/best_play.h"
#include "engine/board.h"
#include "reference/literal_analysis.h"

namespace {

void Ignore(engine::CellIndex, engine::MoveValue) {}

void SetUpPosition(const std::vector<int>& moves) {
  engine::BuildLineTable();
  engine::ResetBoard();
  for (int cell : moves)
    engine::PlayMove(static_cast<engine::CellIndex>(cell));
}

template <void (*Analyse)(engine::ReportOperation), std::uint64_t (*Levels)()>
void Analysis(benchmark::State& state, std::vector<int> moves) {
  SetUpPosition(moves);
  std::uint64_t levels = 0;
  for (auto _ : state) {
    Analyse(Ignore);
    levels += Levels();
  }
  state.counters["levels"] = static_cast<double>(Levels());
  state.counters["levels/s"] =
      benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kIsRate);
}

constexpr auto Engine = Analysis<engine::AnalysePosition, engine::LevelsOpened>;
constexpr auto Literal = Analysis<literal::AnalysePosition, literal::LevelsOpened>;

BENCHMARK_CAPTURE(Engine, EmptyBoard, std::vector<int>{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, After14, std::vector<int>{14})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Engine, After14And1, std::vector<int>{14, 1})->Unit(benchmark::kMillisecond);
// Fourteen marks into a game of blocking players: the opponent holds two open lines, as in most
// positions this deep, so every move loses at once and the analysis is mostly its set-up.
BENCHMARK_CAPTURE(Engine, After14Marks,
                  std::vector<int>{24, 20, 11, 14, 8, 26, 23, 22, 2, 5, 6, 15, 13, 7})
    ->Unit(benchmark::kNanosecond);
// What the coach spends on a person's mark before placing it: the position's values and the
// review of the mark against them; a corner on the empty board costs the most.
void GradeMove(benchmark::State& state, std::vector<int> moves, engine::CellIndex cell) {
  SetUpPosition(moves);
  for (auto _ : state) {
    const engine::MoveValues values = engine::ValueMoves();
    benchmark::DoNotOptimize(engine::ReviewMove(cell, values));
  }
}
BENCHMARK_CAPTURE(GradeMove, CornerOnEmptyBoard, std::vector<int>{}, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GradeMove, NonWinAgainstAWin, std::vector<int>{1, 14, 2, 5}, 4)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Literal, EmptyBoard, std::vector<int>{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Literal, After14, std::vector<int>{14})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
