// Lines per second of the scorer tool end to end: the tool run as its own process over the
// scoring cases, repeated ten times in one input, its output thrown away; on one thread and on
// four (the argument).
// Target: 250,000 lines a second.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string kTool = std::string(MAHJONG_BINARY_DIR) + "/app/mahjong-score";
const std::string kCases = std::string(MAHJONG_SHARED_DIR) + "/scoring/cases.jsonl";

void BM_ScorerToolLines(benchmark::State& state) {
  std::ifstream in(kCases);
  std::stringstream cases;
  cases << in.rdbuf();
  const std::string text = cases.str();
  long lines = 0;
  for (char ch : text) lines += ch == '\n' ? 1 : 0;
  if (lines == 0) {
    state.SkipWithError("no scoring cases");
    return;
  }
  const std::string input = "/tmp/mahjong_scorer_bench_input.jsonl";
  {
    std::ofstream out(input, std::ios::binary);
    for (int k = 0; k < 10; ++k) out << text;
  }
  const std::string command = "'" + kTool + "' --threads " + std::to_string(state.range(0)) +
                              " < " + input + " > /dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("the scorer tool failed");
      break;
    }
  }
  std::remove(input.c_str());
  state.counters["lines/s"] = benchmark::Counter(
      static_cast<double>(10 * lines * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScorerToolLines)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5);

}  // namespace
