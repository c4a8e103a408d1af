// Whole matches per second of the simulator: east-and-south matches at the four- and
// three-player tables, every computer seat at level 5, one thread; seat 1 on the game's
// automatic play, or a computer player at level 5 as well.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "sim/match_runner.h"

namespace {

void playMatches(benchmark::State& state, bool computerSeat1) {
  mahjong::sim::MatchOptions options;
  options.computerSeat1 = computerSeat1;
  options.players = static_cast<int>(state.range(0));
  options.length = 1;
  options.levels = {0, 0, 5, 5, 5};
  std::uint64_t seed = 1;
  long hands = 0;
  for (auto _ : state) {
    const auto report = mahjong::sim::playMatch(options, seed++);
    hands += report.hands;
    benchmark::DoNotOptimize(report.hands);
  }
  state.counters["matches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hands/match"] =
      static_cast<double>(hands) / static_cast<double>(state.iterations());
}
void BM_EastSouthMatchLevel5(benchmark::State& state) {
  playMatches(state, false);
}
void BM_EastSouthMatchLevel5EverySeat(benchmark::State& state) {
  playMatches(state, true);
}
BENCHMARK(BM_EastSouthMatchLevel5)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EastSouthMatchLevel5EverySeat)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
