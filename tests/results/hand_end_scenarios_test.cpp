// Hands rigged on the wall and played through the real host, client, frame driver and result
// screens: which screens follow each other, how long each waits, and what they show.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/host_fixture.h"
#include "platform/audio.h"
#include "results/results_fixture.h"

namespace mahjong::testing {
namespace {

using G = GameController;

// The dead wall's first indicator at the four-player table; an East shown points to South,
// which nobody holds in these hands.
constexpr int kIndicator = 127;

class HandEndScenario : public HostTest {
 protected:
  bool sceneBuilt = (buildResultScene(engine.scene, game), true);
  Seat1Driver seat1{engine, game};  // the real client, the human's input path
  JyanTakuScript& model = *game.JyanTaku;
  std::vector<Step> steps;

  void SetUp() override {
    runFrameDriver(engine, game);
    table(true);
    game.rule[RULE_SOUND] = 0;
    game.rule[RULE_SPEED] = 0;
    newMatch();
  }

  // Deals the rigged wall with seat 1 dealing.
  void start(const std::map<int, int>& wall) {
    forceDealer(1);
    rig(wall);
    game.pZERO();
    game.SCREEN_PROCESS = game.SCREEN_JONG;
    for (int v = 1; v <= 4; ++v) model.Tehai_Tokuten[v] = game.TOKUU[v];
    dealAndStart();
  }

  // The hand of seat 2 with the tile it wins on drawn at its second draw (its first draw is a
  // plain 8 it throws, so the win is no first-draw yakuman). Seats 3 and 4 hold scattered
  // simples, far from ready, and the human throws what he draws (simples): nobody wins before
  // and nobody lets seat 2's tile go.
  std::map<int, int> seat2Wins(const std::vector<int>& tiles, int winning, int indicator = 31) {
    std::map<int, int> wall = merge({hand(3, {3, 6, 12, 15, 18, 22, 25, 28, 13, 23, 16, 26, 24}),
                                     hand(4, {4, 7, 12, 15, 18, 22, 25, 28, 14, 24, 17, 27, 16})});
    for (std::size_t i = 0; i < tiles.size(); ++i) wall[14 + static_cast<int>(i)] = tiles[i];
    wall[53] = 16;
    wall[kIndicator] = indicator;
    wall[drawPosition(1)] = 8;
    wall[drawPosition(2)] = 28;
    wall[drawPosition(3)] = 7;
    wall[drawPosition(4)] = 4;
    wall[drawPosition(5)] = winning;
    return wall;
  }

  // Plays frame by frame (the human throws his draw and passes on calls) until an OK shows;
  // notes it. False when none showed within `limit` seconds.
  bool waitForOk(double limit = 300.0) {
    const double end = engine.routines.now() + limit;
    while (engine.routines.now() < end) {
      const bool ok = isShown(game.button_ok) ||
                      (game.SCREEN_PROCESS == game.SCREEN_JYUNI && isShown(game.button_kakunin));
      if (ok) {
        steps.push_back({game.SCREEN_PROCESS, engine.routines.now()});
        return true;
      }
      if (seat1.callQuestionOpen()) {
        if (declareRon && model.NakiKind[5] >= 1) {
          declareRonAnyway();
        } else {
          seat1.answer(Answer::Pass);
        }
      }
      if (seat1.myTurn()) seat1.discard(seat1.drawnSlot());
      engine.step(1.0f / 60.0f);
    }
    return false;
  }

  // The human's ron reply sent as it stands, even where the win button would only show why the
  // win is not valid (the host then settles it as a penalty).
  bool declareRon = false;
  void declareRonAnyway() {
    engine.routines.stop(game.timer_nkgon);
    game.timer_nkgon_on = false;
    for (int a = 1; a <= 8; ++a) model.NakiKind[a] = 0;
    game.Nyuryoku = 0;
    game.mgnkmsg->FROM = 0;
    game.mgnkmsg->Nk = CALL_WIN;
    game.MWHO(0);
  }

  void pressOk() { ASSERT_TRUE(seat1.click("button_ok")); }

  // Runs frames until the next hand is dealt (or the time is up).
  bool waitForNextHand(double limit = 5.0) {
    const double end = engine.routines.now() + limit;
    while (engine.routines.now() < end && game.SCREEN_PROCESS != game.SCREEN_JONG) {
      engine.step(1.0f / 60.0f);
    }
    return game.SCREEN_PROCESS == game.SCREEN_JONG;
  }

  // The yaku screen, then the score panel 0.7 s after its OK.
  void expectWinScreens() {
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0].screen, game.SCREEN_YAKU);
    EXPECT_EQ(steps[1].screen, game.SCREEN_SYUSI);
    EXPECT_NEAR(steps[1].time - steps[0].time, 0.7, 1.0 / 30);
  }
};

TEST_F(HandEndScenario, YakumanTsumoThroughTheScorePanelToTheNextHand) {
  // Thirteen orphans waiting on the red dragon.
  start(seat2Wins({1, 1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36}, 37));
  ASSERT_TRUE(waitForOk());
  ASSERT_EQ(game.goumsg->KYOKU_Kind[0], END_WIN);
  EXPECT_EQ(model.Kyoku_Mangan[1], G::TENSUU_YAKUMAN);
  EXPECT_EQ(shownDigits(game.dtensu_n), "32000");
  EXPECT_EQ(game.mangan_hyouji[4]->image()->rect.y, -69.0f);
  pressOk();
  ASSERT_TRUE(waitForOk());
  expectWinScreens();
  EXPECT_EQ(shownDigits(game.zougen2), "+32000");
  EXPECT_EQ(shownDigits(game.zougen1), "-16000");
  EXPECT_EQ(shownDigits(game.tensu2), "57000");
  EXPECT_EQ(shownDigits(game.tensu1), "9000");
  pressOk();
  EXPECT_TRUE(waitForNextHand());
  EXPECT_TRUE(isShown(game.right_button[1]));
}

TEST_F(HandEndScenario, WinsShowTheirFiguresOnTheYakuScreen) {
  struct Case {
    const char* name;
    std::vector<int> hand;
    int draw;
    int limit;
    std::string fu, han, points;
    int banner;
    int indicator = 31;
  };
  const std::vector<Case> cases = {
      {"mangan tsumo",
       {2, 3, 4, 6, 7, 8, 9, 9, 9, 31, 31, 35, 35},
       35,
       G::TENSUU_MANGAN,
       "40",
       "5",
       "8000",
       0},
      {"seven pairs",
       {1, 1, 3, 3, 5, 5, 7, 7, 12, 12, 14, 14, 37},
       37,
       G::TENSUU_NORMAL,
       "25",
       "3",
       "3200",
       -1},
      {"double yakuman",
       {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37},
       29,
       G::TENSUU_DOUBLE_YAKUMAN,
       "",
       "",
       "64000",
       5},
      // Closed one suit, a straight and self-draw with all four 2s as dora: 13 han.
      {"counted yakuman",
       {2, 2, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 5},
       5,
       G::TENSUU_KAZOE_YAKUMAN,
       "?",
       "13",
       "32000",
       6,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.zenbu_kesi();  // leaves the last case's screens as leaving a match does
    engine.routines.stopAll();
    steps.clear();
    newMatch();
    start(seat2Wins(c.hand, c.draw, c.indicator));
    ASSERT_TRUE(waitForOk());
    ASSERT_EQ(game.SCREEN_PROCESS, game.SCREEN_YAKU);
    ASSERT_EQ(game.goumsg->KYOKU_Kind[0], END_WIN);
    EXPECT_EQ(model.Kyoku_Mangan[1], c.limit);
    EXPECT_EQ(shownDigits(game.dtensu_n), c.points);
    EXPECT_EQ(std::to_string(model.Kyoku_Syuusi_Houraten[1][0]), c.points);
    if (c.fu != "?") {
      EXPECT_EQ(shownDigits(game.dfu_n), c.fu);
    }
    EXPECT_EQ(shownDigits(game.dfan_n), c.han);
    for (int b = 0; b <= 6; ++b) EXPECT_EQ(isShown(game.mangan_hyouji[b]), b == c.banner) << b;
    // The winner's name plate and seat wind (South), the self-draw label.
    EXPECT_TRUE(isShown(game.compname[game.CharDataSetting[2].charno]));
    EXPECT_TRUE(isShown(game.kyoku_cya[2]));
    EXPECT_TRUE(isShown(game.kyoku_tumoho[1]));
    for (int i = 1; i <= model.Kyoku_YakuMax[1]; ++i) {
      EXPECT_TRUE(isShown(game.yaku[model.Kyoku_Yaku_Name[1][i]])) << i;
    }
  }
}

TEST_F(HandEndScenario, BustAtTheThirdDealEndsOnTheRankingWithoutALoadedAdvertisement) {
  game.rule[RULE_BUST] = 1;
  game.Koukoku_count = 3;  // the interstitial's deal
  game.TOKUU[1] = 1000;
  game.TOKUU[3] = 49000;
  start(seat2Wins({1, 1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36}, 37));
  ASSERT_TRUE(waitForOk());
  pressOk();
  ASSERT_TRUE(waitForOk());
  ASSERT_EQ(game.HancyanOwari, 1);
  pressOk();
  ASSERT_TRUE(waitForOk());
  ASSERT_EQ(steps.size(), 3u);
  expectWinScreens();
  EXPECT_EQ(steps[2].screen, game.SCREEN_JYUNI);
  // The ranking backdrop starts 0.02 s after the score panel's OK and takes its fade.
  EXPECT_NEAR(steps[2].time - steps[1].time, 0.02 + 0.965 / 2.5, 2.0 / 60);
  EXPECT_FALSE(isShown(game.right_button[1]));
  EXPECT_EQ(shownDigits(game.tokuten1), "-15000");
  EXPECT_EQ(game.tokuten1[3][5]->image()->color, (platform::Color{0.95f, 0, 0, 1}));
  EXPECT_EQ(game.JyanTaku->Hancyan_Juni[1], 4);
  EXPECT_EQ(engine.store().get("option4"), 1);
}

TEST_F(HandEndScenario, BustAtTheThirdDealShowsTheInterstitialThenTheRanking) {
  game.RequestInterstitial();
  engine.routines.advance(1.0);  // the advertisement loads
  game.rule[RULE_BUST] = 1;
  game.Koukoku_count = 3;
  game.TOKUU[1] = 1000;
  start(seat2Wins({1, 1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36}, 37));
  ASSERT_TRUE(waitForOk());
  pressOk();
  ASSERT_TRUE(waitForOk());
  ASSERT_EQ(game.HancyanOwari, 1);
  auto& audio = dynamic_cast<platform::RecordingAudio&>(engine.audio());
  const int resets = audio.resets();
  pressOk();
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_KOUKOKU_INTER0);
  EXPECT_TRUE(game.koukoku_hyouji);
  game.Click_button_kakunin();  // a late OK while it shows does nothing
  ASSERT_TRUE(waitForOk());
  EXPECT_EQ(steps.back().screen, game.SCREEN_JYUNI);
  EXPECT_EQ(engine.scriptedAds().count("show interstitial"), 1);
  // The sound comes back when the advertisement closes, though no hand start follows.
  EXPECT_FALSE(game.koukoku_hyouji);
  EXPECT_EQ(audio.resets(), resets + 1);
}

TEST_F(HandEndScenario, ExhaustiveDrawShowsTheDrawnHandScreenThenThePanel) {
  driver.policy.computerTakesWins = false;
  int code = 0;
  for (int seed = 1; seed <= 40 && code != END_EXHAUSTIVE_DRAW; ++seed) {
    game.zenbu_kesi();
    engine.routines.stopAll();
    steps.clear();
    engine.seed(static_cast<std::uint64_t>(seed));
    newMatch();
    start({});
    if (!waitForOk(600.0)) continue;
    code = game.goumsg->KYOKU_Kind[0];
  }
  ASSERT_EQ(code, END_EXHAUSTIVE_DRAW) << "no wall of the first 40 seeds ends in a draw";
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_RYUKYOKU);
  EXPECT_TRUE(isShown(game.ryukyoku_moji));
  pressOk();
  ASSERT_TRUE(waitForOk());
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].screen, game.SCREEN_SYUSI);
  EXPECT_NEAR(steps[1].time - steps[0].time, 0.7, 1.0 / 30);
  pressOk();
  EXPECT_TRUE(waitForNextHand());
}

TEST_F(HandEndScenario, PenaltyIsDrawnLikeAWinAndRecordsNothing) {
  // The human waits on 21 or 24 with no yaku for 21; seat 2 draws the 21 and throws it.
  declareRon = true;
  start(merge({hand(1, {2, 3, 4, 6, 7, 8, 12, 13, 14, 31, 31, 22, 23}),
               hand(2, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 9, 9, 11}),
               {{53, 37}, {drawPosition(1), 21}}}));
  ASSERT_TRUE(waitForOk());
  ASSERT_EQ(game.goumsg->KYOKU_Kind[0], END_INVALID_WIN);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_YAKU);
  const int value = model.Kyoku_Syuusi_Houraten[1][0];
  EXPECT_EQ(shownDigits(game.dtensu_n), std::to_string(value < 0 ? -value : value));
  EXPECT_EQ(game.option[17], 0);
  for (int slot = 1; slot <= 49; ++slot) EXPECT_EQ(game.ykun[slot], 0) << slot;
  pressOk();
  ASSERT_TRUE(waitForOk());
  expectWinScreens();
  EXPECT_EQ(shownDigits(game.zougen1), std::to_string(model.Kyoku_Syuusi_Houraten[1][1]));
  EXPECT_EQ(shownDigits(game.zougen1).front(), '-');
}

TEST_F(HandEndScenario, FourWindsShowTheirKindOnTheDrawnHandScreen) {
  // Every seat's first discard is East: the human throws the East he deals himself, the
  // others are ready and throw the East they draw.
  const std::initializer_list<int> ready = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15};
  start(merge({hand(2, ready),
               hand(3, ready),
               hand(4, ready),
               {{53, 31}, {drawPosition(1), 31}, {drawPosition(2), 31}, {drawPosition(3), 31}}}));
  ASSERT_TRUE(waitForOk());
  ASSERT_EQ(game.goumsg->KYOKU_Kind[0], END_FOUR_WINDS);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_RYUKYOKU);
  EXPECT_TRUE(isShown(game.ryukyoku_n[2]));
  pressOk();
  ASSERT_TRUE(waitForOk());
  EXPECT_EQ(steps[1].screen, game.SCREEN_SYUSI);
  for (const auto* row : {&game.zougen1, &game.zougen2, &game.zougen3, &game.zougen4}) {
    EXPECT_EQ(shownDigits(*row), "0");
  }
  pressOk();
  EXPECT_TRUE(waitForNextHand());
}

TEST_F(HandEndScenario, FourKansByTwoSeatsShowTheirKindOnTheDrawnHandScreen) {
  // Seats 2 and 3 are each dealt two quads and declare them as concealed kans.
  driver.policy.computerConcealedKans = true;
  driver.policy.computerTakesWins = false;
  start(merge({hand(2, {1, 1, 1, 1, 2, 2, 2, 2, 5, 7, 13, 16, 24}),
               hand(3, {11, 11, 11, 11, 12, 12, 12, 12, 3, 8, 15, 26, 28}),
               {{53, 31}}}));
  ASSERT_TRUE(waitForOk());
  ASSERT_EQ(game.goumsg->KYOKU_Kind[0], END_FOUR_KANS);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_RYUKYOKU);
  EXPECT_TRUE(isShown(game.ryukyoku_n[0]));
  pressOk();
  ASSERT_TRUE(waitForOk());
  EXPECT_EQ(steps[1].screen, game.SCREEN_SYUSI);
  pressOk();
  EXPECT_TRUE(waitForNextHand());
}

TEST_F(HandEndScenario, FourRiichiShowTheirKindOnTheDrawnHandScreen) {
  // Every seat is dealt a ready hand and declares riichi with its first discard; nobody
  // throws a tile another seat waits on.
  driver.policy.computerRiichi = true;
  start(merge({hand(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 17}),
               hand(2, {21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 32, 15, 16}),
               hand(3, {11, 11, 11, 35, 35, 35, 36, 36, 3, 4, 33, 33, 33}),
               hand(4, {18, 18, 18, 19, 19, 19, 6, 6, 37, 37, 37, 34, 34}),
               {{53, 31}, {drawPosition(1), 9}, {drawPosition(2), 8}, {drawPosition(3), 7}}}));
  for (int f = 0; f < 60 * 30 && !seat1.myTurn(); ++f) engine.step(1.0f / 60.0f);
  ASSERT_TRUE(seat1.isOffered("button_ten1"));
  ASSERT_TRUE(seat1.click("button_ten1"));
  ASSERT_TRUE(seat1.discard(seat1.slotOf(31)));
  ASSERT_TRUE(waitForOk());
  ASSERT_EQ(game.goumsg->KYOKU_Kind[0], END_FOUR_RIICHI);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_RYUKYOKU);
  EXPECT_TRUE(isShown(game.ryukyoku_n[1]));
  pressOk();
  ASSERT_TRUE(waitForOk());
  EXPECT_EQ(steps[1].screen, game.SCREEN_SYUSI);
  // The four sticks stay on the table: every seat shows its points less its stick.
  for (const auto* row : {&game.tensu1, &game.tensu2, &game.tensu3, &game.tensu4}) {
    EXPECT_EQ(shownDigits(*row), "24000");
  }
}

TEST_F(HandEndScenario, NagashiManganShowsItsOneLineAndNoHand) {
  driver.policy.computerTakesWins = false;
  // Seat 2 keeps a hopeless hand of low terminals and draws only honours, each of which is
  // its highest tile and goes straight to the river.
  std::map<int, int> wall = hand(2, {1, 1, 1, 9, 9, 9, 11, 11, 19, 19, 21, 21, 29});
  const int honours[18] = {31, 31, 31, 31, 32, 32, 32, 32, 33, 33, 33, 33, 34, 34, 34, 34, 35, 35};
  for (int k = 0; k < 18; ++k) wall[drawPosition(1) + 4 * k] = honours[k];
  int code = 0;
  for (int seed = 1; seed <= 40 && code != END_NAGASHI_MANGAN; ++seed) {
    game.zenbu_kesi();
    engine.routines.stopAll();
    steps.clear();
    engine.seed(static_cast<std::uint64_t>(seed));
    newMatch();
    start(wall);
    if (!waitForOk(600.0)) continue;
    code = game.goumsg->KYOKU_Kind[0];
  }
  ASSERT_EQ(code, END_NAGASHI_MANGAN) << "no wall of the first 40 seeds ends in nagashi mangan";
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_YAKU);
  EXPECT_TRUE(isShown(game.yaku[G::YAKU_NAGASI_MANGAN]));
  EXPECT_EQ(shownDigits(std::vector<std::vector<platform::GameObject*>>{game.fan_n[1]}), "4");
  EXPECT_EQ(shownDigits(game.dfu_n), "");
  EXPECT_FALSE(isShown(game.kyoku_tumoho[0]) || isShown(game.kyoku_tumoho[1]));
  EXPECT_EQ(shownDigits(game.dtensu_n), std::to_string(model.Kyoku_Syuusi_Houraten[1][0]));
  for (int k = 1; k <= 37; ++k) {
    for (int c = 1; c <= 4; ++c) EXPECT_FALSE(isShown(game.kyoku_tehai[k][c]));
  }
  pressOk();
  ASSERT_TRUE(waitForOk());
  EXPECT_EQ(steps.back().screen, game.SCREEN_SYUSI);
}

}  // namespace
}  // namespace mahjong::testing
