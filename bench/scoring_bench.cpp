// Speed of the hand evaluation on a fixed, varied set of hands: the host's wait list of a
// 13-tile hand, the check pass that decides a win offer, and the settling pass of a win.
// Each iteration handles one hand of the set, in turn.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/scoring_table.h"

namespace {

using mahjong::scoring::ScoringTable;
using mahjong::scoring::WinSituation;

// Thirteen-tile hands (ten after a call): nine gates, waits with two pairs, a tile held four
// times, shapes only a complete split finds, seven pairs, thirteen orphans, plain tenpai and
// hands that wait on nothing.
const char* const kWaitHands[] = {
    "1112345678999m",    "999p3456668999s",   "6677778889999m",    "1111222333m4m99p",
    "1133m5577p2244s6z", "19m19p19s1234567z", "19m19p19s1234566z", "123m456p789s1177z",
    "234m567p23478s99s", "1357m2468p1357s1z", "5666677888999m",    "345m345p345s2256z",
    "2345678p11s222z",   "11122233344455z",   "12345m678p99s567p", "23m456p789s11z",
    "4445556667778m",    "1223344556789s",    "13579m13579p135s",  "2233445566778p",
};

struct Win {
  const char* hand;
  const char* win;
  bool tsumo;
  bool riichi;
  const char* melds[4];
  const char* dora;
};

// Winning hands of every kind: pinfu, seven pairs, thirteen orphans, yakuman, several
// readings, open hands, kans, red fives, three players.
const Win kWins[] = {
    {"234m567p234678s99s", "6s", false, true, {}, "1m"},
    {"234m567p234678s99s", "6s", true, false, {}, "5s"},
    {"1133m5577p2244s66z", "6z", true, true, {}, "3s"},
    {"19m19p19s12345677z", "7z", false, false, {}, ""},
    {"11112345678999m", "1m", false, false, {}, ""},
    {"22223333444499m", "9m", false, false, {}, "3p"},
    {"111123m555p999s44z", "1m", false, false, {}, "9s"},
    {"12333m456p789s111z", "3m", false, false, {}, ""},
    {"33334405566777p", "3p", false, false, {}, "9p"},
    {"234m678p55s", "2m", false, false, {"chi:345s", "chi:567m"}, "4p"},
    {"340m50p", "0p", false, false, {"pon:055s", "chi:678m", "chi:678p"}, ""},
    {"123p234m55p678s", "5p", false, true, {"ankan:9999m"}, "8m"},
    {"22678s333z", "7s", false, false, {"ankan:9999m", "ankan:1111p"}, "2s"},
    {"111m333p555s77799s", "7s", true, false, {}, ""},
    {"11122233344455z", "5z", false, false, {}, ""},
    {"12377888s111777z", "1z", true, true, {}, "6s"},
};

std::vector<std::unique_ptr<ScoringTable>> tablesForWins() {
  std::vector<std::unique_ptr<ScoringTable>> tables;
  for (const Win& w : kWins) {
    WinSituation s;
    mahjong::scoring::parseTiles(w.hand, s.hand);
    std::vector<mahjong::scoring::Tile> tile;
    mahjong::scoring::parseTiles(w.win, tile);
    s.winTile = tile.at(0);
    s.tsumo = w.tsumo;
    s.riichi = w.riichi;
    for (const char* m : w.melds) {
      if (m == nullptr) break;
      mahjong::scoring::Meld meld;
      mahjong::scoring::parseMeld(m, meld);
      s.melds.push_back(meld);
    }
    mahjong::scoring::parseTiles(w.dora, s.dora);
    if (!ScoringTable::validate(s).empty()) std::abort();
    auto table = std::make_unique<ScoringTable>();
    table->setUp(s);
    tables.push_back(std::move(table));
  }
  return tables;
}

void BM_WaitList(benchmark::State& state) {
  ScoringTable table;
  mahjong::GameController& g = table.game();
  std::vector<mahjong::Ints<38>> counts;
  for (const char* hand : kWaitHands) {
    std::vector<mahjong::scoring::Tile> tiles;
    mahjong::scoring::parseTiles(hand, tiles);
    mahjong::Ints<38> q{};
    for (const auto& t : tiles) q[t.code] += 1;
    counts.push_back(q);
  }
  std::size_t n = 0;
  for (auto _ : state) {
    g.Q = counts[n];
    g.mNANIMACHI(2, 0);
    benchmark::DoNotOptimize(g.RNN[2]);
    n = n + 1 == counts.size() ? 0 : n + 1;
  }
}
BENCHMARK(BM_WaitList)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CheckPass(benchmark::State& state) {
  auto tables = tablesForWins();
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tables[n]->checkWin());
    n = n + 1 == tables.size() ? 0 : n + 1;
  }
}
BENCHMARK(BM_CheckPass)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SettlingPass(benchmark::State& state) {
  auto tables = tablesForWins();
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tables[n]->settleWin());
    benchmark::DoNotOptimize(tables[n]->game().TOKUU);
    n = n + 1 == tables.size() ? 0 : n + 1;
  }
}
BENCHMARK(BM_SettlingPass)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
