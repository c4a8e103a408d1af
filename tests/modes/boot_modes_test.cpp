// The modes on the game booted from the authored scene: what start-up leaves of the ads and
// the web checks, and the game's own advertisement card shown at its moment in a free match
// played as a player plays it, closed by a tap.

#include <gtest/gtest.h>

#include "platform/ads_card.h"
#include "sim/script_runner.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

bool visible(const platform::GameObject* o) {
  return o != nullptr && platform::Input::takesPointer(*o);
}

TEST(BootedModes, StartUpLoadsBothAdsLeavesTheChecksOffAndShowsTheGold) {
  BootedGame booted;
  ASSERT_TRUE(booted.boot.ok());
  GameController& game = booted.game;
  booted.engine.step(1.0f);
  auto& ads = booted.engine.scriptedAds();
  EXPECT_EQ(ads.count("load rewarded"), 1);
  EXPECT_EQ(ads.count("load interstitial"), 1);
  EXPECT_TRUE(game.interstitial->isLoaded());
  EXPECT_TRUE(game.rewardedAd->isLoaded());
  // A development build: the provider's test units, and no web check without an address.
  EXPECT_EQ(game.interstitial->unitId(), ads.testUnitId(platform::AdKind::Interstitial));
  const auto& log = booted.engine.log.lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "version check off: no version file address is set"),
            log.end());
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  EXPECT_TRUE(visible(game.gold_moji));
  EXPECT_TRUE(game.gold_n[3]->image()->enabled);
}

TEST(BootedModes, TheTitleShowsTheSavedGoldAsItsOwnDigit) {
  for (int gold : {0, 1, 2, 3}) {
    SCOPED_TRACE(gold);
    BootSettings settings;
    settings.saved = {{"rule18", gold}};
    BootedGame booted(settings);
    ASSERT_TRUE(booted.boot.ok());
    booted.engine.step(1.0f);
    const GameController& game = booted.game;
    for (int k = 0; k <= 6; ++k) {
      // Each digit object pictures its own count; only the count held is shown.
      EXPECT_EQ(game.gold_n[k]->image()->sprite, "digit_gold_" + std::to_string(k)) << k;
      EXPECT_EQ(visible(game.gold_n[k]), k == gold) << k;
    }
  }
}

TEST(BootedModes, WithNoGoldAModeOffersTheRefillAndTheAdvertisementRefillsIt) {
  BootSettings settings;
  settings.saved = {{"rule18", 0}};
  BootedGame booted(settings);
  ASSERT_TRUE(booted.boot.ok());
  GameController& game = booted.game;
  booted.engine.step(1.0f);
  sim::ScriptRunner runner(booted.engine, game);
  std::string error;
  ASSERT_TRUE(runner.step("click title_button[1]", error)) << error;
  ASSERT_TRUE(runner.step("click title_button[9]", error)) << error;
  // No gold: the refill offer instead of the opponent selection.
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  EXPECT_TRUE(visible(game.docun[4]));
  ASSERT_TRUE(runner.step("click button_miru", error)) << error;
  ASSERT_TRUE(runner.step("wait 3", error)) << error;  // opened, reward earned, closed
  EXPECT_EQ(game.goldn, 3);
  EXPECT_EQ(booted.engine.memoryStore().saved().at("rule18"), 3);
  EXPECT_TRUE(visible(game.docun[6]));  // the gold is refilled
  ASSERT_TRUE(runner.step("click button_kakunin_dialog", error)) << error;
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  EXPECT_TRUE(game.gold_n[3]->image()->enabled);
  // Now the mode starts.
  ASSERT_TRUE(runner.step("click title_button[9]", error)) << error;
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_MEMBER);
}

TEST(BootedModes, TheGamesOwnCardAfterTheThirdDealIsClosedByATap) {
  BootedGame booted;
  ASSERT_TRUE(booted.boot.ok());
  GameController& game = booted.game;
  auto& engine = booted.engine;
  // The desktop and browser builds' provider in place of the scripted one (once the scripted
  // loads of the start-up have answered).
  engine.step(1.0f);
  auto owned = std::make_unique<platform::CardAds>(engine.scene, engine.routines);
  platform::CardAds& cards = *owned;
  engine.setAds(std::move(owned));
  game.RequestInterstitial();
  game.LoadRewardAd();

  sim::ScriptRunner runner(engine, game);
  std::string error;
  for (const char* line : {"click title_button[1]", "click title_button[9]", "click member_cg[0]",
                           "click member_cg[1]"}) {
    ASSERT_TRUE(runner.step(line, error)) << line << ": " << error;
  }
  // Play as a player would until the card shows: throw the drawn tile, pass on calls, confirm
  // every result screen.
  for (int actions = 0; actions < 20000 && !visible(cards.card()); ++actions) {
    sim::Seat1Driver& seat = runner.driver();
    std::string line = "wait 0.25";
    if (seat.myTurn()) {
      line = "tap " + std::to_string(seat.drawnSlot() > 0 ? seat.drawnSlot() : 1);
    } else if (seat.callQuestionOpen() && visible(game.cancel_back)) {
      line = "click cancel_back";
    } else if (visible(game.button_ok)) {
      line = "click button_ok";
    } else if (visible(game.button_kakunin_dialog)) {
      line = "click button_kakunin_dialog";
    }
    ASSERT_TRUE(runner.step(line, error)) << line << ": " << error;
    ASSERT_NE(game.SCREEN_PROCESS, game.SCREEN_JYUNI) << "the match ended without the card";
  }
  ASSERT_TRUE(visible(cards.card()));
  EXPECT_EQ(game.Koukoku_count, 3);  // the third deal's score panel
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_KOUKOKU_INTER0);
  EXPECT_FALSE(cards.tip().empty());
  // The card covers the table: a tap on the table's OK place reaches the card, not the game.
  EXPECT_EQ(engine.input.hit({game.ok_button_x, game.ok_button_y}), cards.card());
  EXPECT_FALSE(visible(cards.closeButton()));
  ASSERT_TRUE(runner.step("wait 5.1", error));
  ASSERT_TRUE(visible(cards.closeButton()));
  ASSERT_TRUE(engine.tapObject(*cards.closeButton()));
  ASSERT_TRUE(runner.step("wait 1", error));
  EXPECT_FALSE(visible(cards.card()));
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JONG);  // the next deal
  EXPECT_EQ(game.Koukoku_count, 4);
}

}  // namespace
}  // namespace mahjong::testing
