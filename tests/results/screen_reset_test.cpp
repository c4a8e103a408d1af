// The global reset between screens: whenever a match is left, no timed routine keeps running
// and nothing on the table changes afterwards.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "results/results_fixture.h"
#include "state/table_model.h"

namespace mahjong::testing {
namespace {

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
  // Moments spread over the opening, the deals, the turns, the result screens and the score
  // panels of the first hands of a few matches.
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    for (double at = 0.05; at < 200.0; at += 6.37) {
      ResultsMatch match(seed, 4);
      match.playFor(at);
      GameController& g = match.game;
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
  ResultsMatch match(5, 4);
  GameController& g = match.game;
  // With the game's automatic play every draw of seat 1 goes through the riichi auto-discard.
  g.JIDOKUN = 1;
  for (int f = 0; f < 60 * 120 && !g.timer_reach_on; ++f) match.world.engine.step(1.0f / 60.0f);
  ASSERT_TRUE(g.timer_reach_on);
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
