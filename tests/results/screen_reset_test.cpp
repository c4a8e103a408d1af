// The global reset between screens: whenever a match is left, no timed routine keeps running
// and nothing on the table changes afterwards.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "state/table_model.h"
#include "support/driver.h"
#include "support/game_fixture.h"

namespace mahjong::testing {
namespace {

// A free four-player match with the game's automatic play in seat 1, started as the opponent
// screen starts it; the opening fade of the presentation is stood in for by its hand-over to
// the round banner.
struct AutoMatch {
  explicit AutoMatch(std::uint64_t seed, int players = 4)
      : world(seed), driver(world.engine, world.game) {
    GameController& g = world.game;
    g.GAME_JOIN = players == 4;
    g.hito = players;
    g.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
    g.rule[8] = 0;
    g.rule[10] = 0;
    g.JIDOKUN = 1;
    g.jidou = 1;
    g.ontimer_kakuninclick(0);
    world.engine.routines.start(0.3 + 0.2 + 1.98 + 0.2, [&g] { g.ontimer_kaisi_tonkyoku(); });
  }
  GameHarness world;
  Seat1Driver driver;
};

// What the table shows and the host holds, as one text.
std::string tableState(const GameController& g) {
  std::ostringstream out;
  const JyanTakuScript& m = *g.JyanTaku;
  for (int v = 1; v <= 4; ++v) {
    for (int s = 1; s <= 14; ++s) out << m.Tehai_Pai_Kind[v][s] << ',';
    for (int r = 1; r <= 30; ++r) out << m.Tehai_SutePai_Kind[v][r] << ',';
    out << m.Tehai_Tokuten[v] << ';';
  }
  for (int s = 1; s <= 4; ++s) out << g.TOKUU[s] << ',';
  out << g.mNOKORI << ',' << g.SCREEN_PROCESS << ',' << g.Nyuryoku << ',' << g.TONKYOKU << ','
      << g.RIICHBOU << ',' << m.Situation_Nokori;
  return out.str();
}

TEST(ScreenReset, LeavingAMatchAtAnyMomentStopsEveryRoutine) {
  // Moments spread over the deal, the turns and the first hand ends of a few matches.
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    for (double at = 3.0; at < 60.0; at += 2.37) {
      AutoMatch match(seed);
      match.world.run(at);
      GameController& g = match.world.game;
      g.zenbu_kesi();
      EXPECT_EQ(g.engine.routines.pending(), 0u) << "seed " << seed << " at " << at;
      EXPECT_EQ(g.timer_taikyoku_kaisi_expansion_flag, 0);
      EXPECT_FALSE(g.timer_reach_on || g.timer_haipai_on || g.timer_network_on ||
                   g.timer_kyoku_on || g.prefreshen2_on);
      const std::string before = tableState(g);
      match.world.run(30.0);
      EXPECT_EQ(tableState(g), before) << "seed " << seed << " at " << at;
    }
  }
}

TEST(ScreenReset, PendingRiichiDiscardAndRiichiMusicNeverHappen) {
  AutoMatch match(5);
  GameController& g = match.world.game;
  // The automatic play discards every draw of seat 1 through the riichi auto-discard.
  ASSERT_TRUE(match.driver.advanceUntil([&g] { return g.timer_reach_on; }, 120.0));
  bool musicStarted = false;
  g.timer_bgm_reach = g.engine.routines.start(0.6, [&musicStarted] { musicStarted = true; });
  g.timer_bgm_reach_on = true;
  const std::vector<int> hand = match.driver.hand();
  g.zenbu_kesi();
  match.world.run(10.0);
  EXPECT_FALSE(musicStarted);
  EXPECT_EQ(match.driver.hand(), hand);
  EXPECT_FALSE(g.timer_reach_on);
  EXPECT_FALSE(g.timer_bgm_reach_on);
}

TEST(ScreenReset, HidesScreensRestoresNamePlatesAndSeatPlatesByTableSize) {
  GameHarness world;
  GameController& g = world.game;
  platform::Scene& scene = world.engine.scene;
  g.hito = 3;
  for (int s = 1; s <= 4; ++s) g.tnsp[s] = &scene.create("tnsp" + std::to_string(s));
  g.compname[7] = &scene.create("n (7)");
  g.compname[7]->addImage().color = {0.2f, 0.3f, 0.4f, 0.1f};
  g.title_tojiru = &scene.create("title_tojiru");
  g.button_ok = &scene.create("button_ok");
  g.button_ok->addImage();
  g.timer_furen_flag = 2;
  g.timer_taikyoku_kaisi_expansion_flag = 5;

  g.zenbu_kesi();
  for (int s = 1; s <= 3; ++s) EXPECT_FALSE(g.tnsp[s]->activeSelf()) << s;
  EXPECT_TRUE(g.tnsp[4]->activeSelf());
  EXPECT_FALSE(g.compname[7]->image()->enabled);
  EXPECT_EQ(g.compname[7]->image()->color, (platform::Color{1, 1, 1, 1}));
  EXPECT_FALSE(g.title_tojiru->activeSelf());
  EXPECT_FALSE(g.button_ok->image()->enabled);
  EXPECT_EQ(g.timer_furen_flag, 0);
  EXPECT_EQ(g.timer_taikyoku_kaisi_expansion_flag, 0);
}

}  // namespace
}  // namespace mahjong::testing
