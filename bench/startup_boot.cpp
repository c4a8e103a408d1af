// The headless start-up, scene load included, from an empty platform to the title.
// Target: 50 ms median on the development machine.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless.h"
#include "startup/boot.h"
#include "state/game_controller.h"

namespace {

void BM_BootToTitle(benchmark::State& state) {
  for (auto _ : state) {
    auto engine = std::make_unique<platform::headless::HeadlessPlatform>();
    const mahjong::startup::Boot boot = mahjong::startup::bootHeadless(*engine);
    if (!boot.ok()) state.SkipWithError("the scene does not boot cleanly");
    benchmark::DoNotOptimize(boot.game);
    state.PauseTiming();  // tearing the scene down is not the start-up
    engine.reset();
    mahjong::GameController::_backgroundCamera = nullptr;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BootToTitle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
