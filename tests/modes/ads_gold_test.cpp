// The interstitial and rewarded advertisements, event sequence by event sequence, with the
// screen that follows each; and the gold economy against the saved values after each step.

#include "modes_fixture.h"

namespace mahjong::testing {
namespace {

using platform::AdEvent;
using platform::AdKind;
using Load = platform::ScriptedAds::LoadOutcome;
using Show = platform::ScriptedAds::ShowOutcome;

struct AdsWorld : ModesWorld {
  // The score panel's OK at the interstitial's moment (the third deal of a free match); the
  // match is over, so what follows the advertisement is the final ranking.
  void scorePanelOkAtTheInterstitialMoment() {
    game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
    game.Koukoku_count = 3;
    game.n_koukokun[1] = 3;
    game.rule[RULE_LENGTH] = 1;
    game.HancyanOwari = 1;
    game.SCREEN_PROCESS = game.SCREEN_SYUSI;
    game.Click_button_kakunin();
  }
  bool onRanking() const { return game.SCREEN_PROCESS == game.SCREEN_JYUNI_PRE; }
  // A match started with 1 gold, charged at its first hand end; its end offers the unlock.
  void matchEndsWithTheOffer() {
    game.goldn = game.rule[RULE_GOLD] = 1;
    game.gold_count = 0;
    game.goldn_();
    ASSERT_EQ(saved("rule18"), 0);
    game.TITLE_MODORU_CHAR_KOUKOKU();
    ASSERT_EQ(game.SCREEN_PROCESS, game.SCREEN_REWARD);
    ASSERT_TRUE(noticeShown(8));
  }
};

class AdsTest : public ::testing::Test, public AdsWorld {};

TEST_F(AdsTest, InterstitialEverySequenceLeadsOnToTheNextStep) {
  struct Case {
    const char* name;
    Load load;
    Show show;
    bool shown;        // the game waits on the advertisement's screen
    double waitsFor;   // ... at least this long
    double goneAfter;  // and has gone on by then
  };
  const Case cases[] = {
      {"loaded, closed", {}, {AdEvent::Opened, AdEvent::Closed}, true, 0.9, 1.2},
      {"failed to load", {Load::Failed, {}}, {}, false, 0, 0.1},
      {"load silent", {Load::Silent, {}}, {}, false, 0, 0.1},
      {"failed to show", {}, {AdEvent::FailedToShow}, true, 0, 0.1},
      {"opened, then silence", {}, {AdEvent::Opened}, true, 44.0, 46.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld fresh;  // a new game for each sequence
    fresh.ads.queueLoads(AdKind::Interstitial, {c.load});
    fresh.ads.queueShows(AdKind::Interstitial, {c.show});
    fresh.game.RequestInterstitial();
    fresh.run(1.0);
    fresh.scorePanelOkAtTheInterstitialMoment();
    EXPECT_EQ(fresh.game.SCREEN_PROCESS == fresh.game.SCREEN_KOUKOKU_INTER0, c.shown);
    if (c.waitsFor > 0) {
      fresh.run(c.waitsFor);
      EXPECT_FALSE(fresh.onRanking());
    }
    fresh.run(c.goneAfter - c.waitsFor);
    EXPECT_TRUE(fresh.onRanking());
    // A shown interstitial is replaced by a new one at once.
    if (c.shown) {
      EXPECT_EQ(fresh.ads.count("load interstitial"), 2);
    }
  }
}

TEST_F(AdsTest, AFailedInterstitialLoadIsTriedAgainWithAGrowingDelay) {
  ads.queueLoads(AdKind::Interstitial, {{Load::Failed, {}}, {Load::Failed, {}}});
  game.RequestInterstitial();
  run(0.6);
  EXPECT_TRUE(game.admob_FailedToLoad);
  run(5.0);  // the second try, 5 s after the first failure, fails too
  EXPECT_EQ(ads.count("load interstitial"), 2);
  run(9.0);
  EXPECT_EQ(ads.count("load interstitial"), 2);  // the next waits 10 s
  run(2.5);
  EXPECT_EQ(ads.count("load interstitial"), 3);
  EXPECT_FALSE(game.admob_FailedToLoad);
  EXPECT_TRUE(game.interstitial->isLoaded());
  // Each failed object is destroyed when its successor is made.
  EXPECT_EQ(ads.count("destroy interstitial"), 2);
}

TEST_F(AdsTest, AClosedInterstitialOutsideItsMomentOnlyReloads) {
  game.RequestInterstitial();
  run(1.0);
  game.SCREEN_PROCESS = game.SCREEN_TITLE;
  ASSERT_TRUE(game.ShowInterstitialAd());
  run(60.0);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  EXPECT_EQ(ads.count("load interstitial"), 2);
}

// ---- The rewarded advertisement on the after-match unlock offer ----

using UnlockOfferTest = AdsTest;

TEST_F(UnlockOfferTest, EverySequenceUnlocksAndRefundsOrReturnsToTheTitleAsDeclined) {
  struct Case {
    const char* name;
    Load load;
    Show show;
    bool granted;
    double within;  // seconds after the press by which it is decided
  };
  const Case cases[] = {
      {"watched", {}, {AdEvent::Opened, AdEvent::RewardEarned, AdEvent::Closed}, true, 3},
      {"failed to load", {Load::Failed, {}}, {}, true, 0},
      {"load silent", {Load::Silent, {}}, {}, true, 0},
      {"closed without reward", {}, {AdEvent::Opened, AdEvent::Closed}, false, 2},
      {"failed to show", {}, {AdEvent::FailedToShow}, false, 1},
      {"opened, then silence", {}, {AdEvent::Opened}, false, 91},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld t;
    t.ads.queueLoads(AdKind::Rewarded, {c.load});
    t.ads.queueShows(AdKind::Rewarded, {c.show});
    t.game.LoadRewardAd();
    t.run(1.0);
    t.matchEndsWithTheOffer();
    t.game.Click_button_reward(1);
    t.run(c.within + 0.5);
    if (c.granted) {
      EXPECT_EQ(t.game.charget, 10);
      EXPECT_EQ(t.saved("rule17"), 10);
      EXPECT_EQ(t.saved("rule18"), 1);  // the match's gold comes back
      EXPECT_TRUE(t.noticeShown(9));
      EXPECT_EQ(t.game.SCREEN_PROCESS, t.game.SCREEN_REWARD_MIRU);
    } else {
      EXPECT_EQ(t.game.charget, 9);
      EXPECT_EQ(t.saved("rule18"), 0);
      EXPECT_FALSE(t.noticeShown(9));
      EXPECT_EQ(t.game.SCREEN_PROCESS, t.game.SCREEN_TITLE);  // back, as if declined
    }
  }
}

TEST_F(UnlockOfferTest, DecliningKeepsTheGoldSpentAndAllUnlockedMakesNoOffer) {
  game.LoadRewardAd();
  run(1.0);
  matchEndsWithTheOffer();
  game.Click_button_reward(2);
  run(0.5);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  EXPECT_EQ(saved("rule18"), 0);
  EXPECT_EQ(ads.count("show rewarded"), 0);

  game.charget = 36;
  game.TITLE_MODORU_CHAR_KOUKOKU();
  EXPECT_NE(game.SCREEN_PROCESS, game.SCREEN_REWARD);
  run(0.5);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
}

TEST_F(UnlockOfferTest, TheRefundIsOnlyTheGoldThisRunsLastMatchCharged) {
  // Start-up sets m_goldn to 3; a reward after no charge must not turn it into gold.
  ads.setDefaultLoad(AdKind::Rewarded, {Load::Failed, {}});
  game.LoadRewardAd();
  run(1.0);
  game.goldn = game.rule[RULE_GOLD] = 1;
  game.m_goldn = 3;
  game.gold_count = 0;
  game.TITLE_MODORU_CHAR_KOUKOKU();
  game.Click_button_reward(1);
  EXPECT_EQ(game.charget, 10);
  EXPECT_EQ(game.goldn, 1);
  EXPECT_EQ(saved("rule18"), 1);
  // A second grant (the earned event arriving after the immediate one) gives nothing more.
  game.KEIZOKUN(1);
  EXPECT_EQ(game.goldn, 1);
}

// ---- The refill offer on the title ----

TEST_F(AdsTest, TitleRefillEverySequence) {
  struct Case {
    const char* name;
    Load load;
    Show show;
    bool refilled;
  };
  const Case cases[] = {
      {"watched", {}, {AdEvent::Opened, AdEvent::RewardEarned, AdEvent::Closed}, true},
      {"failed to load", {Load::Failed, {}}, {}, true},
      {"closed without reward", {}, {AdEvent::Opened, AdEvent::Closed}, false},
      {"failed to show", {}, {AdEvent::FailedToShow}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld t;
    t.ads.queueLoads(AdKind::Rewarded, {c.load});
    t.ads.queueShows(AdKind::Rewarded, {c.show});
    t.game.LoadRewardAd();
    t.run(1.0);
    t.game.goldn = t.game.rule[RULE_GOLD] = 0;
    t.game.SCREEN_PROCESS = t.game.SCREEN_TITLE;
    t.game.OSIRASE(11);
    t.game.Click_button_reward(1);
    t.run(3.0);
    EXPECT_EQ(t.game.goldn, c.refilled ? 3 : 0);
    EXPECT_EQ(t.saved("rule18"), c.refilled ? 3 : -1);
    EXPECT_EQ(t.noticeShown(12), c.refilled);
    EXPECT_EQ(t.game.SCREEN_PROCESS, c.refilled ? t.game.SCREEN_GOLDRECOVER : t.game.SCREEN_TITLE);
    EXPECT_EQ(shown(t.game.gold_n[3]), c.refilled);
  }
}

TEST_F(AdsTest, AFailedRewardedLoadGrantsAtOnceUntilARetryLoadsOne) {
  ads.queueLoads(AdKind::Rewarded, {{Load::Failed, {}}});
  game.LoadRewardAd();
  run(1.0);
  EXPECT_TRUE(game.admob_reward_FailedToLoad);
  EXPECT_TRUE(logged("error no fill"));
  game.SCREEN_PROCESS = game.SCREEN_TITLE;
  game.goldn = 0;
  game.Click_button_reward(1);
  EXPECT_EQ(game.goldn, 3);
  EXPECT_EQ(ads.count("show rewarded"), 0);
  run(5.0);  // tried again, and loaded this time
  EXPECT_FALSE(game.admob_reward_FailedToLoad);
  EXPECT_TRUE(game.rewardedAd->isLoaded());
}

// ---- The gold economy ----

TEST_F(AdsTest, GoldIsChargedOnceAMatchRefilledAndRefundedAndEveryChangeIsCommitted) {
  game.LoadRewardAd();
  run(1.0);
  // A match: only its first hand end costs gold.
  game.gold_count = 0;
  game.goldn_();
  EXPECT_EQ(saved("rule18"), 2);
  game.goldn_();
  game.goldn_();
  EXPECT_EQ(saved("rule18"), 2);
  // Its unlock offer watched: one more character and the gold back.
  game.TITLE_MODORU_CHAR_KOUKOKU();
  game.Click_button_reward(1);
  run(3.0);
  EXPECT_EQ(saved("rule17"), 10);
  EXPECT_EQ(saved("rule18"), 3);
  // Two more matches, the offers declined: the gold is spent.
  for (int match = 0; match < 2; ++match) {
    game.gold_count = 0;
    game.goldn_();
    game.TITLE_MODORU_CHAR_KOUKOKU();
    game.Click_button_reward(2);
    run(0.5);
  }
  EXPECT_EQ(saved("rule18"), 1);
  EXPECT_EQ(saved("rule17"), 10);
}

TEST_F(AdsTest, TheCountOfGoodResultsForTheReviewRequestIsCommitted) {
  game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
  game.JyanTaku->Hancyan_Juni[1] = 2;
  game.ontimer_juni_kakunin_click();
  run(0.2);
  EXPECT_EQ(saved("rule15"), 1);
}

}  // namespace
}  // namespace mahjong::testing
