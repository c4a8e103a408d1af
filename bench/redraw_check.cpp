// What a frame with nothing new to show costs before its draw is skipped: the check of the
// scene against the frame on screen, at the title and in a match (tiles dealt). The desktop's
// idle CPU (bench/idle_cpu.mjs) is mostly this times the frame rate. And the check of a frame
// after a picture was switched on or off, which lists the objects that may draw anew.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless.h"
#include "platform/scene/redraw.h"
#include "startup/boot.h"
#include "state/game_controller.h"

namespace {

// `relist`: each frame switches a picture over (off, then on again the next frame), so the
// objects that may draw are listed anew from the whole scene, as after a tile shown or hidden.
void unchangedFrame(benchmark::State& state, int tocyu, bool relist = false) {
  platform::headless::HeadlessPlatform engine;
  mahjong::startup::BootOptions options;
  options.tocyu = tocyu;
  const mahjong::startup::Boot boot = mahjong::startup::bootHeadless(engine, options);
  if (boot.game == nullptr) {
    state.SkipWithError("the scene does not boot");
    return;
  }
  // A few seconds of play: the title faded in, or the match dealt.
  for (int i = 0; i < 300; ++i) {
    boot.game->Update();
    engine.routines.advance(1.0 / 60.0);
  }
  platform::RedrawCheck check;
  check.needed(engine.scene, 1280, 720);
  platform::Image* flipped = nullptr;
  for (std::size_t i = 0; relist && flipped == nullptr && i < engine.scene.size(); ++i) {
    flipped = engine.scene.at(i).image();
  }
  for (auto _ : state) {
    if (flipped != nullptr) flipped->enabled = !flipped->enabled;
    benchmark::DoNotOptimize(check.needed(engine.scene, 1280, 720));
  }
  mahjong::GameController::_backgroundCamera = nullptr;
}

void BM_UnchangedTitleFrame(benchmark::State& state) {
  unchangedFrame(state, 0);
}
void BM_UnchangedMatchFrame(benchmark::State& state) {
  unchangedFrame(state, 1);
}
void BM_MatchFrameListedAnew(benchmark::State& state) {
  unchangedFrame(state, 1, true);
}
BENCHMARK(BM_UnchangedTitleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnchangedMatchFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchFrameListedAnew)->Unit(benchmark::kMicrosecond);

}  // namespace
