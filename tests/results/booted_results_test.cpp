// A match on the authored scene, booted as the game boots: every result screen's images are
// the scene's own, and the OKs are pressed through their touch components.

#include <gtest/gtest.h>

#include "results/results_fixture.h"
#include "state/table_model.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

using G = GameController;

// The yaku screen draws over its darkening backdrop, the table's hand row and side panel under
// it, and the winner's name plate over the portrait frames.
void expectYakuScreenOverItsBackdrop(BootedGame& booted) {
  const G& g = booted.game;
  const auto order = drawOrder(booted.engine.scene);
  const int backdrop = order.at(g.yaku_back);
  const platform::GameObject* plate = g.compname[static_cast<std::size_t>(g.charn)];
  std::vector<const platform::GameObject*> over = {
      g.button_ok, g.rule_yaku,     g.dtensu,          g.hourframe[0],
      plate,       g.kyoku_deco[0], g.kyoku_tumoho[0], g.kyoku_tumoho[1]};
  for (int k = 1; k <= 8; ++k) over.push_back(g.kyoku_tonkyoku[k]);
  for (int a = 1; a <= 56; ++a) over.push_back(g.yaku[a]);
  for (int t = 1; t <= 37; ++t) over.push_back(g.kyoku_tehai[t][1]);
  int lifted = 0;
  for (const platform::GameObject* o : over) {
    if (!isShown(o)) continue;
    ++lifted;
    EXPECT_GT(order.at(o), backdrop) << o->name();
  }
  EXPECT_GE(lifted, 8);
  EXPECT_GT(order.at(plate), order.at(g.hourframe[1]));
  EXPECT_LT(order.at(g.leftwaku), backdrop);
  int handTiles = 0;
  for (int t = 1; t <= 37; ++t) {
    for (int c = 1; c <= 4; ++c) {
      const platform::GameObject* tile = g.tehaikun[t][c];
      if (!isShown(tile)) continue;
      ++handTiles;
      EXPECT_LT(order.at(tile), backdrop) << tile->name();
    }
  }
  EXPECT_GT(handTiles, 0);
}

TEST(BootedResults, AMatchEndsOnItsScreensOnTheAuthoredScene) {
  BootedGame booted;
  G& g = booted.game;
  ASSERT_TRUE(booted.boot.ok());
  // Every yaku line a result can hold has its own digits.
  for (int line = 1; line <= 19; ++line) {
    for (int d = 0; d <= 9; ++d) {
      ASSERT_NE(g.fan_n[line][d], nullptr) << line;
      ASSERT_NE(g.fan_n_tens[line][d], nullptr) << line;
    }
    ASSERT_NE(g.dfan[line], nullptr) << line;
  }
  // A free match at the four-player table, started as the opponent screen starts it.
  runFrameDriver(booted.engine, g);
  g.GAME_JOIN = true;
  g.hito = 4;
  g.GAME_MODE = G::MODE_JIYUTAIKYOKU;
  g.rule[RULE_SOUND] = 0;
  g.rule[RULE_SHOW_HANDS] = 0;
  for (int s = 2; s <= 4; ++s) g.CharDataSetting[s] = {g.tekisex[s], s};
  g.CharDataSetting[1] = {g.tekisex[1], g.mycharno};
  g.TITLE_KESI();
  g.Getstrage(true);
  Seat1Driver seat1(booted.engine, g);
  g.ontimer_kakuninclick(0);

  int yakuScreens = 0, drawnScreens = 0, panels = 0, notices = 0;
  const double end = booted.engine.routines.now() + 20000.0;
  while (booted.engine.routines.now() < end &&
         !(g.SCREEN_PROCESS == g.SCREEN_JYUNI && isShown(g.button_kakunin))) {
    if (seat1.resultOkShown()) {
      if (g.SCREEN_PROCESS == g.SCREEN_YAKU) {
        ++yakuScreens;
        EXPECT_TRUE(isShown(g.yaku[g.JyanTaku->Kyoku_Yaku_Name[1][1]]));
        expectYakuScreenOverItsBackdrop(booted);
      }
      if (g.SCREEN_PROCESS == g.SCREEN_RYUKYOKU) ++drawnScreens;
      if (g.SCREEN_PROCESS == g.SCREEN_SYUSI) ++panels;
      ASSERT_TRUE(seat1.confirmResult()) << "screen " << g.SCREEN_PROCESS;
      continue;
    }
    // The score panel's one-time notice, the first time it shows.
    if (g.SCREEN_PROCESS == g.SCREEN_OSIRASE0 && isShown(g.button_kakunin_dialog)) {
      ++notices;
      ASSERT_TRUE(booted.engine.tapObject(*g.button_kakunin_dialog));
      continue;
    }
    if (seat1.callQuestionOpen()) seat1.answer(Answer::Pass);
    if (seat1.myTurn()) seat1.discard(seat1.drawnSlot());
    booted.engine.step(1.0f / 60.0f);
  }
  ASSERT_EQ(g.SCREEN_PROCESS, g.SCREEN_JYUNI);
  {
    // The ranking draws over its backdrop (the plain one, or the winner's).
    const auto order = drawOrder(booted.engine.scene);
    const platform::GameObject* backdrop = isShown(g.yaku_back) ? g.yaku_back : g.yaku_back_yusyou;
    ASSERT_TRUE(isShown(backdrop));
    for (const platform::GameObject* o : {g.button_kakunin, g.juni_result, g.juni_frame_back[1],
                                          g.juni_frame_waku[4], g.juni_cg[1], g.compname[0]}) {
      EXPECT_TRUE(isShown(o)) << o->name();
      EXPECT_GT(order.at(o), order.at(backdrop)) << o->name();
    }
  }
  EXPECT_GE(panels, 4);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(g.rule[RULE_SCORE_NOTICE], 0);
  EXPECT_EQ(panels, yakuScreens + drawnScreens);
  EXPECT_EQ(shownDigits(g.tokuten1), std::to_string(g.JyanTaku->Hancyan_Tensu[1]));
  EXPECT_EQ(booted.engine.store().get("option0"), 1);
  // The ranking's OK leaves for the title's after-match steps.
  EXPECT_TRUE(seat1.confirmResult());
  EXPECT_FALSE(isShown(g.button_kakunin));
}

TEST(BootedResults, TheGlobalResetHidesTheRulesPage) {
  BootedGame booted;
  booted.game.webViewObject->setVisible(true);
  booted.game.zenbu_kesi();
  EXPECT_FALSE(booted.webView().visible());
}

}  // namespace
}  // namespace mahjong::testing
