// A fresh controller: its first deal and first hand at either table size, its starting
// values and its registration as the one controller.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host_fixture.h"
#include "platform/headless/headless.h"
#include "state/bootstrap.h"
#include "state/game_controller.h"
#include "state/tiles.h"
#include "state/util.h"
#include "support/game_fixture.h"

namespace mahjong {
namespace {

using testing::GameFixture;

// ---- A fresh controller's first hand ----

struct TableSize {
  const char* name;
  bool fourPlayers;
  int wallTiles;
  int tilesLeft;  // the live wall after the deal
  int startPoints;
};

class FreshController : public testing::HostTest,
                        public ::testing::WithParamInterface<TableSize> {};

// The tile kinds in play: the three-player table has no 2 to 8 of characters.
bool inPlay(int t, bool fourPlayers) {
  return isTile(t) && (fourPlayers || t < 2 || t > 8);
}

// The first deal of a match: a whole wall of four copies of every kind in play, thirteen
// tiles for each seat and the dealer's fourteenth, the dora indicator, the start points.
TEST_P(FreshController, DealsTheFirstHand) {
  const TableSize& size = GetParam();
  table(size.fourPlayers);
  newMatch();
  forceDealer(2);
  std::array<int, 38> copies{};
  for (int p = 1; p <= size.wallTiles; ++p) {
    const int t = game.M.at(p);
    ASSERT_TRUE(inPlay(t, size.fourPlayers)) << "wall position " << p << " holds " << t;
    ++copies.at(t);
  }
  for (int t = 1; t <= 37; ++t) EXPECT_EQ(copies[t], inPlay(t, size.fourPlayers) ? 4 : 0) << t;

  dealAndStart();
  for (int seat = 1; seat <= 4; ++seat) {
    int held = 0;
    for (int slot = 1; slot <= 14; ++slot) {
      const int t = game.MQ_Kind.at(seat).at(slot);
      if (t == 0) continue;
      EXPECT_TRUE(inPlay(t, size.fourPlayers)) << "seat " << seat << " slot " << slot;
      ++held;
    }
    const int expected = seat > game.hito ? 0 : (seat == 2 ? 14 : 13);
    EXPECT_EQ(held, expected) << "seat " << seat;
    if (seat <= game.hito) {
      EXPECT_EQ(game.TOKUU.at(seat), size.startPoints) << "seat " << seat;
    }
  }
  EXPECT_EQ(game.mNOKORI, size.tilesLeft);
  EXPECT_TRUE(inPlay(game.DORA.at(0), size.fourPlayers));

  // The first-deal record the client reads: every seat's thirteen tiles, the dealer's
  // fourteenth apart, and the ten dead-wall tiles.
  const mgfirstscript& first = *game.mgfirst;
  for (int seat = 1; seat <= game.hito; ++seat) {
    for (int slot = 1; slot <= 13; ++slot) {
      EXPECT_EQ(first.MQ_Kind.at(seat - 1).at(slot), game.MQ_Kind[seat][slot]) << seat;
    }
  }
  EXPECT_EQ(first.OYTM_Kind, game.MQ_Kind[2][14]);
  for (int x = 1; x <= 10; ++x) EXPECT_TRUE(inPlay(first.M_Kind.at(x), size.fourPlayers)) << x;
}

// The first hand played out, every tile and point accounted for after it.
TEST_P(FreshController, PlaysTheFirstHandToItsResult) {
  const TableSize& size = GetParam();
  table(size.fourPlayers);
  newMatch();
  forceDealer(1);
  dealAndStart();
  ASSERT_TRUE(runToHandEnd());
  ASSERT_EQ(driver.results.size(), 1u);
  EXPECT_NE(driver.results[0].kind, 0);
  EXPECT_EQ(driver.results[0].check, "");
}

INSTANTIATE_TEST_SUITE_P(TableSizes, FreshController,
                         ::testing::Values(TableSize{"FourPlayers", true, 136, 69, 25000},
                                           TableSize{"ThreePlayers", false, 108, 54, 30000}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The controller itself ----

struct Expect {
  std::string name;
  double actual;
  double expected;
};

#define VALUE(field, value)                                              \
  Expect {                                                               \
#field, static_cast < double>(g.field), static_cast < double>(value) \
  }
// The starting values the game is given, straight after construction, where no test of
// what the game does would notice a changed value: the others (the first deal's and the
// layout's, the timings the routines are paced by) are checked by the tests of their
// subsystems.
TEST_F(GameFixture, ConstructorSetsTheStartingValues) {
  const GameController& g = game;
  const std::vector<Expect> table = {
      // Game and timing values.
      VALUE(DEVE_NOW, 1), VALUE(RECORD_KIND, true), VALUE(xm, 1), VALUE(mycharno, 1),
      VALUE(ukind, 3), VALUE(limit_syusi_timer, 0.1f), VALUE(pai_up, 35.0f),
      VALUE(TEKI_N_ORIKAESI, 18), VALUE(speedkun, 0.0f), VALUE(hito, 0), VALUE(SCREEN_PROCESS, 0),
      VALUE(test, 0), VALUE(tocyu, 0), VALUE(openmode, 0), VALUE(m_goldn, 0), VALUE(nper, 0.0),
      // Visual and layout values.
      VALUE(UpDownSpeed, 0.012f), VALUE(kuron, 0.73f), VALUE(backgroundColor.a, 255),
      VALUE(backgroundColor.r, 0), VALUE(ok_button_y, -163), VALUE(gold_x, 501), VALUE(gold_y, 215),
      VALUE(koukoku_right_x, 504), VALUE(koukoku_right_y, 274), VALUE(kakunin_button_x, 430),
      VALUE(kakunin_button_y, -270), VALUE(button_ten_y, -146),
      VALUE(PAI_POSI_TEHAI_FURO_Y, -303.0f), VALUE(rule_posi_x, -460), VALUE(homebar_y, 137.0f),
      VALUE(PAI_TE_FRONT_Y, -332.7f), VALUE(u_tehai_scale, 0.56f), VALUE(syoukaku_scale, 1.35f),
      VALUE(jyoken_scale, 1.0f), VALUE(tentou_scale, 0.77f), VALUE(tentou_agari_scale, 1.45f),
      VALUE(right_button_scale, 1.5f), VALUE(compname_syusi_scale, 1.05f),
      VALUE(osirase_tehai_scale, 0.76f), VALUE(taikyoku_kaisi_scale, 0.78f),
      VALUE(PAI_POSI_FURO_DURING, 2.4804745f),
      // Screen ids, the overlays and the ids that share a value.
      VALUE(SCREEN_MEMBER, 1), VALUE(SCREEN_JONG, 4), VALUE(SCREEN_YAKU_PRE, 6),
      VALUE(SCREEN_JYUNI_PRE, 10), VALUE(SCREEN_JYUNI, 11), VALUE(SCREEN_MEMBER_HENKOU, 14),
      VALUE(SCREEN_JYUSASIUMASEN_SUCCESS, 30), VALUE(SCREEN_JYUSASIUMASEN_FAIL, 31),
      VALUE(SCREEN_JYUSASIUMASEN_JANSIN0, 33), VALUE(SCREEN_JYUSASIUMASEN_JANSIN1, 34),
      VALUE(SCREEN_RYUKYOKU, 35), VALUE(SCREEN_JYOUKEN, 38), VALUE(SCREEN_SYOUKAKU_PRE, 39),
      VALUE(SCREEN_SYOUKAKU, 40), VALUE(SCREEN_SYOUKAKU_ENDING, 41), VALUE(SCREEN_FAIL, 42),
      VALUE(SCREEN_OSIRASE0, 52), VALUE(SCREEN_OSIRASE1, 53), VALUE(SCREEN_OSIRASE2, 54),
      VALUE(SCREEN_SCORE1, 56), VALUE(SCREEN_SCORE2, 57), VALUE(SCREEN_SCORE3, 58),
      VALUE(SCREEN_OSIRASE4, 56), VALUE(SCREEN_OSIRASE5, 57), VALUE(SCREEN_REWARD, 61),
      VALUE(SCREEN_REWARD_MIRU, 62), VALUE(SCREEN_REWARD_MINAI, 63), VALUE(SCREEN_GOLDRECOVER, 65),
      VALUE(SCREEN_SASIUMASEN_JYOUKEN, 66), VALUE(SCREEN_YOUKOSO, 67),
      VALUE(SCREEN_KOUKOKU_INTER0, 70), VALUE(SCREEN_KOUKOKU_INTER1, 71),
      VALUE(SCREEN_KOUKOKU_BANNER, 72), VALUE(SCREEN_GAME_INITIALIZE, 2),
      VALUE(SCREEN_JYUSASIUMASEN_SUCCESS_AFTER, 32), VALUE(SCREEN_CONFIG_SCORE, 51),
      VALUE(SCREEN_REVIEW, 60), VALUE(SCREEN_NORMAL, 45), VALUE(SCREEN_RIGHT_BUTTON_PUSHED, 42),
      VALUE(SCREEN_CONFIG_ENVIRONMENT, 47), VALUE(SCREEN_CONFIG_RULE, 48),
      VALUE(SCREEN_CONFIG_DIFFICULT, 49), VALUE(SCREEN_CONFIG_CYUDAN, 50),
      // Class-wide codes.
      VALUE(MODE_DANKYUISEN, 1), VALUE(MODE_JIYUTAIKYOKU, 2), VALUE(MODE_SASIUMASEN, 3),
      VALUE(MODE_RASUMAESEN, 4), VALUE(MODE_1500, 6), VALUE(PROCESS_MAHJONG, 2),
      VALUE(PROCESS_CHIE_SELECT, 3), VALUE(D_TITLE, 1), VALUE(D_JONG, 6),
      VALUE(GAME_HITORINORMAL, 0), VALUE(GAME_HITORIOPEN, 1), VALUE(MAJONG_NO_INPUT, 0),
      VALUE(MAJONG_SUTEPAI, 1), VALUE(MAJONG_SUTEPAI_WITH_REACH, 2)};
  for (const Expect& e : table) {
    EXPECT_NEAR(e.actual, e.expected, 1e-9) << e.name;
  }

  EXPECT_EQ(g.APP_VER, "1");
  EXPECT_TRUE(g.CheckURL.empty());
  EXPECT_TRUE(g.latestVersion.empty());
  EXPECT_TRUE(g.admob_level_text.empty());
  EXPECT_EQ(&g.engine, &engine);
}

// Before start-up has read the saved settings.
TEST_F(GameFixture, SettingsAndTablesStartEmpty) {
  EXPECT_TRUE(std::all_of(game.rule.begin(), game.rule.end(), [](int x) { return x == 0; }));
  EXPECT_TRUE(std::all_of(game.TOKUU.begin(), game.TOKUU.end(), [](int x) { return x == 0; }));
  EXPECT_EQ(game.pai[1].size(), 0u);  // the rows are start-up's
  EXPECT_EQ(game.model[1], nullptr);
  EXPECT_EQ(game.jyu.ending, nullptr);
  EXPECT_FALSE(game.timer_homo);
  EXPECT_FALSE(game.timer_homo_on);
  EXPECT_FALSE(game.kaisi_moji5_on);
  EXPECT_EQ(game.poin3[14].k, 0);
  EXPECT_EQ(game.CharDataSetting[4].charno, 0);
}

TEST(GameControllerWake, FirstInstanceStaysRegistered) {
  platform::headless::HeadlessPlatform engine;
  auto& first = engine.scene.create("GameController").addComponent<GameController>(engine);
  auto& second = engine.scene.create("GameController").addComponent<GameController>(engine);
  EXPECT_EQ(GameController::instance_GameController, nullptr);  // nothing before a wake
  first.Awake();
  second.Awake();
  EXPECT_EQ(GameController::instance_GameController, &first);
  first.Awake();
  EXPECT_EQ(GameController::instance_GameController, &first);
}

TEST(GameControllerWake, LaterControllerRegistersOnceTheFirstIsGone) {
  {
    platform::headless::HeadlessPlatform engine;
    engine.scene.create("GameController").addComponent<GameController>(engine).Awake();
    ASSERT_NE(GameController::instance_GameController, nullptr);
  }
  EXPECT_EQ(GameController::instance_GameController, nullptr);
  platform::headless::HeadlessPlatform engine;
  auto& again = engine.scene.create("GameController").addComponent<GameController>(engine);
  again.Awake();
  EXPECT_EQ(GameController::instance_GameController, &again);
}

TEST(GameControllerWake, TheFixtureControllerIsTheRegisteredOne) {
  testing::GameHarness world;
  EXPECT_EQ(GameController::instance_GameController, &world.game);
  EXPECT_EQ(world.engine.scene.find("GameController")->getComponent<GameController>(), &world.game);
}

TEST_F(GameFixture, GetSpriteFindsTheFirstOfThatNameOnly) {
  engine.sprites.add("tiles", "man1");
  engine.sprites.add("tiles", "man2");
  engine.sprites.add("tiles", "man2");
  const auto found = game.GetSprite("tiles", "man2");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->name, "man2");
  EXPECT_EQ(found->file, "tiles");

  EXPECT_FALSE(game.GetSprite("tiles", "man3").has_value());
  EXPECT_FALSE(game.GetSprite("tiles", "Man2").has_value());  // exact names only
  EXPECT_FALSE(game.GetSprite("missing", "man1").has_value());
}

TEST(Modulo, NeverNegative) {
  EXPECT_EQ(mod(-1, 4), 3);
  EXPECT_EQ(mod(-4, 4), 0);
  EXPECT_EQ(mod(-5, 3), 1);
  EXPECT_EQ(mod(7, 4), 3);
  EXPECT_EQ(mod(0, 3), 0);
  static_assert(mod(-2, 3) == 1);
}

TEST(Bootstrap, DoesNothing) {
  Bootstrap bootstrap;
  bootstrap.Start();
  EXPECT_FALSE(NativeService::AttTcs.has_value());
}

}  // namespace
}  // namespace mahjong
