// Whole matches through the real host, client, frame driver and result screens, the human's
// tiles, buttons and the result screens' OK pressed through their touch components.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "results/results_fixture.h"
#include "results/results_internal.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "support/game_fixture.h"

namespace mahjong::testing {
namespace {

using G = GameController;

TEST(ResultFlow, MatchesEndOnTheirScreensAndRecordWhatHappened) {
  int totalHumanWins = 0;
  for (const int players : {4, 3}) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE("players " + std::to_string(players) + " seed " + std::to_string(seed));
      ResultsMatch match(seed, players);
      match.takeWins = true;
      G& g = match.game;
      // What each hand showed, as the player saw it on its yaku screen.
      int humanWins = 0, selfDraws = 0, dora = 0;
      std::map<int, int> yakuWins;  // statistics slot -> the human's wins with that yaku
      match.onConfirm = [&](int screen) {
        const JyanTakuScript& m = *g.JyanTaku;
        if (screen != g.SCREEN_YAKU || g.goumsg->KYOKU_Kind[0] != END_WIN ||
            m.Kyoku_Jyansi[1] != 1) {
          return;
        }
        ++humanWins;
        if (m.Kyoku_Tumo[1] == 1) ++selfDraws;
        bool doraSeen = false;
        for (int i = 1; i <= m.Kyoku_YakuMax[1]; ++i) {
          const int id = m.Kyoku_Yaku_Name[1][i];
          if (results::yakuSlot(id) > 0) ++yakuWins[results::yakuSlot(id)];
          if (id == G::YAKU_DORA && !doraSeen) {
            dora += m.Kyoku_Yaku_Number[1][i];
            doraSeen = true;
          }
        }
      };
      ASSERT_TRUE(match.play());
      // Every hand: its result screen, then the score panel; the match ends on the ranking.
      int hands = 0, draws = 0;
      for (const HostMessage& msg : match.driver.messages()) {
        if (msg.type != MSG_HAND_RESULT) continue;
        ++hands;
        if (msg.kyokuKind == 2) ++draws;
      }
      ASSERT_GE(hands, 3);
      ASSERT_EQ(match.steps.size(), static_cast<std::size_t>(2 * hands + 1));
      for (int h = 0; h < hands; ++h) {
        const Step& result = match.steps[2 * h];
        const Step& panel = match.steps[2 * h + 1];
        EXPECT_TRUE(result.screen == g.SCREEN_YAKU || result.screen == g.SCREEN_RYUKYOKU);
        EXPECT_EQ(panel.screen, g.SCREEN_SYUSI);
        // 0.1 s to the first stage, 0.6 s more to the second one with its OK.
        EXPECT_NEAR(panel.time - result.time, 0.7, 1.0 / 30);
      }
      EXPECT_EQ(match.steps.back().screen, g.SCREEN_JYUNI);
      // The saved statistics hold exactly this match.
      const platform::Store& store = g.engine.store();
      const int base = players == 4 ? 0 : 20;
      auto saved = [&](int i) { return store.get("option" + std::to_string(base + i)); };
      EXPECT_EQ(saved(0), 1);
      EXPECT_EQ(saved(12), hands);
      EXPECT_EQ(saved(19), draws);
      const int place = g.JyanTaku->Hancyan_Juni[1];
      for (int p = 1; p <= 4; ++p) EXPECT_EQ(saved(p), p == place ? 1 : 0) << p;
      EXPECT_EQ(saved(14), g.JyanTaku->Hancyan_Tensu[1]);
      EXPECT_EQ(saved(5), humanWins);
      EXPECT_EQ(saved(11), selfDraws);
      EXPECT_EQ(saved(17), dora);
      for (int slot = 1; slot <= 49; ++slot) {
        const std::string key = "ykun" + std::to_string(players == 4 ? slot : slot + 60);
        EXPECT_EQ(store.get(key), yakuWins[slot]) << key;
      }
      totalHumanWins += humanWins;
    }
  }
  EXPECT_GE(totalHumanWins, 1);  // the counts were put to the test
}

TEST(ResultFlow, SoundComesBackWhenAnAdvertisementBeforeTheRankingCloses) {
  GameHarness world;
  G& g = world.game;
  g.HancyanOwari = 1;
  g.koukoku_hyouji = true;
  g.Kyoku_kaisin();
  EXPECT_FALSE(g.koukoku_hyouji);
  auto& audio = dynamic_cast<platform::RecordingAudio&>(world.engine.audio());
  EXPECT_EQ(audio.resets(), 1);
  EXPECT_TRUE(g.timer_syusi_kakunin_click_on);
}

}  // namespace
}  // namespace mahjong::testing
