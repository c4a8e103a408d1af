// The notice box: every kind has a way out, the one-time notices are saved as seen, the update
// notice waits for a free title, and the answers that write settings commit them.

#include <gtest/gtest.h>

#include "screens_fixture.h"

namespace mahjong::testing {
namespace {

class NoticesTest : public ScreensFixture {
 protected:
  void SetUp() override { game.TITLEN(); }
};

TEST_F(NoticesTest, EveryKindShowsItsTextAndAWayOut) {
  struct Case {
    int kind;
    const char* text;
    std::vector<const char*> buttons;
  };
  const Case cases[] = {
      {0, "osirase_moji0", {"button_kakunin_dialog"}},
      {1, "osirase_moji1", {"button_kakunin_dialog"}},
      {3, "osirase_moji3", {"button_yes", "button_no"}},
      {5, "osirase_moji5", {"button_record_yes", "button_record_no"}},
      {6, "osirase_moji6", {"button_review_yes", "button_review_no"}},
      {7, "osirase_moji7", {"button_siteopen", "button_kousinsinai"}},
      {8, "docun1", {"button_miru", "button_minai"}},
      {9, "docun2", {"button_kakunin_dialog"}},
      {11, "docun4", {"button_miru", "button_minai"}},
      {12, "docun6", {"button_kakunin_dialog"}},
      {13, "document_fail", {"button_kakunin_dialog"}},
      {14, "osirase_moji8", {"button_kyun_syoukyo_yes", "button_kyun_syoukyo_no"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    game.zenbu_kesi();
    game.SCREEN_PROCESS = game.SCREEN_TITLE;
    game.SCREEN_OVER = game.SCREEN_NORMAL;
    game.OSIRASE(c.kind);
    EXPECT_TRUE(visible("osirase_back"));
    EXPECT_TRUE(visible(c.text));
    for (const char* b : c.buttons) {
      EXPECT_TRUE(visible(b)) << b;
      EXPECT_EQ(where(b).y < -240.0f, true) << b;
    }
  }
}

TEST_F(NoticesTest, FirstHandNoticeIsSavedAsSeenAndLeadsToTheScorePanel) {
  game.SCREEN_PROCESS = game.SCREEN_OSIRASE0;
  game.OSIRASE(0);
  EXPECT_TRUE(visible("osirase_finger3"));
  // With the pause menu open the OK does nothing and stays.
  game.cyudan_flag = true;
  ASSERT_TRUE(click("button_kakunin_dialog"));
  EXPECT_TRUE(visible("button_kakunin_dialog"));
  EXPECT_EQ(game.rule[RULE_SCORE_NOTICE], 1);
  game.cyudan_flag = false;
  ASSERT_TRUE(click("button_kakunin_dialog"));
  EXPECT_EQ(game.rule[RULE_SCORE_NOTICE], 0);
  EXPECT_EQ(store().saved().at("rule11"), 0);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_SYUSI);
  EXPECT_FALSE(visible("osirase_back"));
}

TEST_F(NoticesTest, OkUnderAnUnlistedScreenOnlyHidesItself) {
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  game.OSIRASE(9);
  ASSERT_TRUE(click("button_kakunin_dialog"));
  EXPECT_FALSE(visible("button_kakunin_dialog"));
  EXPECT_TRUE(visible("osirase_back"));
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JONG);
}

TEST_F(NoticesTest, GoldRefillNoticeReturnsToTheTitle) {
  game.OSIRASE(12);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_GOLDRECOVER);
  ASSERT_TRUE(click("button_kakunin_dialog"));
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  EXPECT_FALSE(visible("osirase_back"));
}

TEST_F(NoticesTest, UpdateNoticeWaitsUntilNoDialogIsOpen) {
  // The score panel's first-hand notice is open when the version check answers.
  game.SCREEN_PROCESS = game.SCREEN_OSIRASE0;
  game.OSIRASE(0);
  game.OSIRASE(7);
  EXPECT_FALSE(visible("button_kousinsinai"));
  EXPECT_TRUE(game.update_notice_pending);
  ASSERT_TRUE(click("button_kakunin_dialog"));
  EXPECT_FALSE(visible("osirase_back"));
  // During the match it keeps waiting; the next title shows it.
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  game.OSIRASE(7);
  EXPECT_FALSE(visible("osirase_back"));
  game.TITLEN();
  EXPECT_TRUE(visible("button_kousinsinai"));
  EXPECT_FALSE(game.update_notice_pending);
  // The store button leaves it open, the decline closes it.
  ASSERT_TRUE(click("button_siteopen"));
  EXPECT_TRUE(visible("osirase_moji7"));
  ASSERT_TRUE(click("button_kousinsinai"));
  EXPECT_FALSE(visible("osirase_back"));
  EXPECT_FALSE(visible("button_siteopen"));
}

TEST_F(NoticesTest, UpdateNoticeOnAFreeTitleShowsAtOnce) {
  game.OSIRASE(7);
  EXPECT_TRUE(visible("osirase_moji7"));
  // Not over an open settings page.
  ASSERT_TRUE(click("button_kousinsinai"));
  ASSERT_TRUE(click("title_button6"));
  game.OSIRASE(7);
  EXPECT_FALSE(visible("osirase_moji7"));
  // Closing the page frees the title: the held notice shows.
  ASSERT_TRUE(click("button_torikesi"));
  EXPECT_TRUE(visible("osirase_moji7"));
  EXPECT_FALSE(game.update_notice_pending);
  // Over the no-gold offer it waits for that offer's answer.
  ASSERT_TRUE(click("button_kousinsinai"));
  game.goldn = 0;
  ASSERT_TRUE(click("title_button1"));
  ASSERT_TRUE(click("title_button9"));
  game.OSIRASE(7);
  EXPECT_FALSE(visible("osirase_moji7"));
  EXPECT_TRUE(visible("button_minai"));
}

TEST_F(NoticesTest, ReviewAnswerIsCommittedAtOnce) {
  game.OSIRASE(6);
  ASSERT_TRUE(click("button_review_yes"));
  EXPECT_EQ(game.rule[RULE_REVIEW_ASKED], 1);
  EXPECT_EQ(store().saved().at("rule19"), 1);
  EXPECT_FALSE(visible("osirase_back"));
}

TEST_F(NoticesTest, RankResetQuestion) {
  game.levelkun = 7;
  game.SCREEN_PROCESS = game.SCREEN_SYOUKAKU_ENDING;
  show("button_kakunin_dialog");
  ASSERT_TRUE(click("button_kakunin_dialog"));
  EXPECT_TRUE(visible("button_firework_tojiru"));
  ASSERT_TRUE(click("button_kyun_syoukyo"));
  EXPECT_TRUE(visible("osirase_moji8"));
  // Declining hides the question and the reset button, leaving the close button.
  ASSERT_TRUE(click("button_kyun_syoukyo_no"));
  EXPECT_FALSE(visible("osirase_back"));
  EXPECT_FALSE(visible("button_kyun_syoukyo"));
  EXPECT_TRUE(visible("button_firework_tojiru"));
  EXPECT_EQ(game.levelkun, 7);
  // Yes resets the rank, commits it and opens the title.
  show("button_kyun_syoukyo");
  ASSERT_TRUE(click("button_kyun_syoukyo"));
  ASSERT_TRUE(click("button_kyun_syoukyo_yes"));
  EXPECT_EQ(game.levelkun, 0);
  EXPECT_EQ(store().saved().at("rule24"), 0);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
}

TEST_F(NoticesTest, RecordsEraseQuestion) {
  show("button_syoukyo");
  ASSERT_TRUE(click("button_syoukyo"));
  EXPECT_TRUE(visible("osirase_moji5"));
  ASSERT_TRUE(click("button_record_no"));
  EXPECT_FALSE(visible("osirase_back"));
}

TEST_F(NoticesTest, RulesPagesOpenInTheWebViewExceptOverASettingsPage) {
  ASSERT_TRUE(click("nyumon"));
  EXPECT_TRUE(visible("rule_back"));
  EXPECT_EQ(where("button_vertical_tojiru").x, 600.0f);
  ASSERT_TRUE(click("button_vertical_tojiru"));
  EXPECT_FALSE(visible("rule_back"));
  ASSERT_TRUE(click("title_button6"));
  game.Click_button_decide(13);
  EXPECT_FALSE(visible("rule_back"));
}

}  // namespace
}  // namespace mahjong::testing
