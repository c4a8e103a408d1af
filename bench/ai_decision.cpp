// Time of one computer discard decision at each strength level, over positions reached by
// random deals and a stretch of play in which every seat discards by the same routine.
// Reports the median and the worst decision in microseconds, and the slowest position (its
// quickest of the times it came up).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "ai/decision_tables.h"
#include "platform/headless/headless.h"
#include "state/game_controller.h"

namespace {

using mahjong::GameController;

// One decision's input block.
struct Position {
  bool four = true;
  int seat = 1;
  int left = 0;
  int ba = 0;
  std::array<int, 14> hand{};
  std::array<int, 14> red{};
  std::array<int, 5> dora{};
  std::array<int, 4> reach{};
  std::array<std::array<int, 30>, 4> rivers{};
  std::array<std::array<int, 31>, 5> oriho{};
};

struct Table {
  // The game's start-up sets up the decision tables; this table is not booted, so it does the
  // same before any decision is timed.
  Table() { mahjong::ai::prepareDecisionTables(); }

  platform::headless::HeadlessPlatform engine{1};
  GameController& game = engine.scene.create("GameController").addComponent<GameController>(engine);

  void load(const Position& p, int level) {
    GameController& g = game;
    g.GAME_JOIN = p.four;
    g.hito = p.four ? 4 : 3;
    g.THINK_rule.fill(1);
    g.THINK_rule[mahjong::RULE_STRENGTH] = level;
    g.THINK_kind = GameController::T_SUTEPAI;
    g.TEBAN_turn = p.seat;
    g.SITUATION_nokori = p.left;
    g.SITUATION_ba = p.ba;
    g.SITUATION_dora = p.dora;
    g.TEBAN_TEHAI_paikind = p.hand;
    g.TEBAN_TEHAI_aka = p.red;
    g.PLAYER_REACH_on = p.reach;
    g.PLAYER_SUTEPAI_paikind = p.rivers;
    g.ORIHO = p.oriho;
    for (int s = 0; s < 4; ++s) {
      g.PLAYER_kaze[s] = 31 + s;
      g.PLAYER_tokuten[s] = p.four ? 25000 : 35000;
    }
  }
};

// Deals a hand and lets every seat draw and discard with the computer players' own routine
// for a random number of turns; the position is the next drawer's fourteen tiles.
std::vector<Position> makePositions(int count) {
  Table t;
  platform::RandomStream rnd(77);
  std::vector<Position> out;
  while (static_cast<int>(out.size()) < count) {
    Position p;
    p.four = rnd.range(0, 4) != 0;
    const int seats = p.four ? 4 : 3;
    std::vector<int> wall;
    for (int c = 1; c <= 37; ++c) {
      if (c % 10 == 0 || (!p.four && c >= 2 && c <= 8)) continue;
      for (int k = 0; k < 4; ++k) wall.push_back(c);
    }
    for (std::size_t k = wall.size(); k > 1; --k) {
      std::swap(wall[k - 1], wall[static_cast<std::size_t>(rnd.range(0, static_cast<int>(k)))]);
    }
    std::size_t next = 0;
    std::array<std::vector<int>, 4> hands;
    for (int s = 0; s < seats; ++s) {
      for (int k = 0; k < 13; ++k) hands[s].push_back(wall[next++]);
    }
    p.dora[0] = wall[next++];
    const int live = p.four ? 70 : 55;
    const int turns = rnd.range(0, p.four ? 60 : 45);
    std::array<int, 4> riverLen{};
    int seat = 0;
    for (int turn = 0; turn <= turns; ++turn) {
      hands[seat].push_back(wall[next++]);
      p.left = live - 1 - turn;
      p.seat = seat;
      p.hand.fill(0);
      p.red.fill(0);
      for (std::size_t k = 0; k < hands[seat].size(); ++k) {
        p.hand[k] = hands[seat][k];
        if (p.hand[k] % 10 == 5 && p.hand[k] < 30 && rnd.range(0, 4) == 0) p.red[k] = 1;
      }
      if (turn == turns) break;
      t.load(p, 4);
      t.game.COMPUTER_SIKOU_ROUTINE();
      int discard = t.game.RESULT_SUTEPAI_paikind;
      auto& h = hands[seat];
      auto it = std::find(h.begin(), h.end(), discard);
      if (it == h.end()) it = h.end() - 1;
      discard = *it;
      h.erase(it);
      if (t.game.RESULT_SUTEPAI_reach == 1) p.reach[seat] = 1;
      const int n = ++riverLen[seat];
      if (n < 30) p.rivers[seat][n] = discard;
      if (n < 31) p.oriho[seat][n] = discard;
      seat = (seat + 1) % seats;
    }
    out.push_back(p);
  }
  return out;
}

const std::vector<Position>& positions() {
  static const std::vector<Position> all = makePositions(400);
  return all;
}

void DiscardDecision(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Table t;
  std::vector<double> micros;
  const auto& all = positions();
  // Each position comes up several times; its time is the quickest of them, so that the
  // worst decision is the slowest position, not a pause of a busy machine.
  std::vector<double> quickest(all.size(), 1e18);
  std::size_t k = 0;
  for (auto _ : state) {
    const std::size_t index = k++ % all.size();
    const Position& p = all[index];
    state.PauseTiming();
    t.load(p, level);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    t.game.COMPUTER_SIKOU_ROUTINE();
    const auto stop = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(t.game.RESULT_SUTEPAI_paikind);
    const double us = std::chrono::duration<double, std::micro>(stop - start).count();
    micros.push_back(us);
    quickest[index] = std::min(quickest[index], us);
  }
  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    double slowest = 0.0;
    for (double q : quickest) {
      if (q < 1e18) slowest = std::max(slowest, q);
    }
    state.counters["slowest_position_us"] = slowest;
  }
}

BENCHMARK(DiscardDecision)->DenseRange(1, 5)->Iterations(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
