// SPDX-License-Identifier: GPL-3.0-or-later
// A hundred puzzles, as `terlino-analyse --puzzles 100` sets them: the games played for them and
// the exact analysis of every position on the way. Each round starts a series from a seed of its
// own, so that the time is the average over many series rather than one lucky one.
// Run by hand: build/bench/puzzle_bench

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/board.h"
#include "opponent/puzzles.h"

namespace {

void HundredPuzzles(benchmark::State& state) {
  engine::BuildLineTable();
  engine::ResetBoard();
  std::uint64_t seed = 0;
  for (auto _ : state) {
    opponent::PuzzleSeries series = opponent::MakePuzzleSeries(seed++);
    for (int i = 0; i < 100; ++i)
      benchmark::DoNotOptimize(opponent::NextPuzzle(series));
  }
}
BENCHMARK(HundredPuzzles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
