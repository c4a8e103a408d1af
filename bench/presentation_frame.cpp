// A frame of table presentation (no rendering): the frame driver with a view change and a cut-in
// fade running, and the heaviest turn of drawing (a discard shown, a hand and the human's row
// redrawn, the counters and scores updated).

#include <benchmark/benchmark.h>

#include "sim/headless_game.h"
#include "support/table_scene.h"

namespace {

using mahjong::GameController;

struct Table {
  Table() : world(1), g(world.game) {
    mahjong::testing::buildTableScene(world.engine, g);
    g.hito = 4;
    auto& m = *g.JyanTaku;
    for (int v = 1; v <= 4; ++v) {
      for (int s = 1; s <= 13; ++s) m.Tehai_Pai_Kind[v][s] = (s % 9) + 1 + 10 * (v % 3);
      m.Tehai_Pai_Kind[v][14] = 0;
      m.Tehai_Tokuten[v] = 25000 - 1300 * v;
    }
    m.Tehai_TumoPai[1] = 1;
    m.Tehai_Pai_Kind[1][14] = 35;
    m.Situation_Nokori = 57;
  }
  mahjong::sim::HeadlessGame world;
  GameController& g;
};

void BM_FrameDriver(benchmark::State& state) {
  Table t;
  GameController& g = t.g;
  g.engine.frame.tick(1.0f / 60.0f);
  for (auto _ : state) {
    g.VIEW_HENKOU = 1;
    g.ukind_back = 0;
    g.nori[0] = 0.0f;
    g.timer_taikyoku_kaisi_expansion_flag = 5;
    g.timercount_furen = 0.0f;
    g.Update();
    benchmark::DoNotOptimize(g.alfa);
  }
}
BENCHMARK(BM_FrameDriver);

void BM_TurnOfDrawing(benchmark::State& state) {
  Table t;
  GameController& g = t.g;
  auto& m = *g.JyanTaku;
  for (auto _ : state) {
    g.sutepai_hyouji(2, 1, 7, 0);
    m.Pai_front_u[g.nkgon_k][g.nkgon_u] = 0;
    g.tehai_kesi(2);
    g.tehai_hyoujikun(2);
    g.tehai_hyoujikun(12);
    g.tehai_hyoujikun(1);
    g.Hyouji_nokori();
    g.tokuten_hyouji();
    g.Update();
    benchmark::DoNotOptimize(g.poin0);
  }
}
BENCHMARK(BM_TurnOfDrawing);

}  // namespace
