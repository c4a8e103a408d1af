// The title's mode panel and mode start, the pause menu and the match start.

#include <gtest/gtest.h>

#include "screens_fixture.h"

namespace mahjong::testing {
namespace {

// The tests click scene objects by name through the fixture, then read the controller's fields and
// what is visible. SetUp calls TITLEN, so each test begins on the title with the mode panel
// closed. A start takes two clicks: title_button1 or title_button2 opens the panel and fixes the
// table size, then a panel button such as title_button9 picks the mode. The pause tests skip that
// path and set SCREEN_PROCESS themselves.
class TitleTest : public ScreensFixture {
 protected:
  void SetUp() override { game.TITLEN(); }
};

TEST_F(TitleTest, TitleShowsEightButtonsInTwoColumns) {
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  for (int b = 1; b <= 8; ++b) {
    const std::string name = "title_button" + std::to_string(b);
    EXPECT_TRUE(visible(name)) << name;
    EXPECT_EQ(where(name).x, b <= 4 ? -470.0f : 470.0f);
  }
  // The two ends of the right column: 112 down to -248 is 360 over three gaps, 120 a row if evenly
  // spaced.
  EXPECT_EQ(where("title_button5").y, 112.0f);
  EXPECT_EQ(where("title_button8").y, -248.0f);
  EXPECT_FALSE(visible("title_button9"));
  EXPECT_TRUE(visible("nyumon"));
}

TEST_F(TitleTest, TableSizeIsFixedWhileTheModePanelIsOpen) {
  ASSERT_TRUE(click("title_button1"));
  EXPECT_TRUE(visible("title_button9"));
  EXPECT_FALSE(visible("nyumon"));
  // The click itself succeeds although the open panel makes the button do nothing, so only hito,
  // still 4, shows that the size held.
  ASSERT_TRUE(click("title_button2"));
  EXPECT_TRUE(game.GAME_JOIN);
  EXPECT_EQ(game.hito, 4);
}

TEST_F(TitleTest, NoGoldShowsTheGoldNoticeAndStartsNothing) {
  game.goldn = 0;
  // Starts away from zero so that the reset checked below can be seen.
  game.Koukoku_count = 5;
  ASSERT_TRUE(click("title_button1"));
  ASSERT_TRUE(click("title_button9"));
  EXPECT_TRUE(visible("docun4"));
  EXPECT_TRUE(visible("button_miru"));
  EXPECT_EQ(game.GAME_MODE, 0);
  EXPECT_EQ(game.Koukoku_count, 0);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  // Title buttons do nothing while the notice is open.
  ASSERT_TRUE(click("title_button5"));
  EXPECT_NE(game.SCREEN_OVER, game.SCREEN_CONFIG_DIFFICULT);
  EXPECT_FALSE(visible("r_back"));
}

TEST_F(TitleTest, ThreePlayerNoticeOnceThenTheOpponentScreen) {
  ASSERT_TRUE(click("title_button2"));
  ASSERT_TRUE(click("title_button12"));
  EXPECT_EQ(game.GAME_MODE, GameController::MODE_RASUMAESEN);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_OSIRASE1);
  EXPECT_TRUE(visible("osirase_moji1"));
  ASSERT_TRUE(click("button_kakunin_dialog"));
  EXPECT_EQ(store().saved().at("rule12"), 0);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_MEMBER);
  EXPECT_FALSE(visible("osirase_back"));
  EXPECT_TRUE(visible("member_cg1"));

  // A second start in the same game, with another mode button: the notice was answered once for
  // every mode, so the opponent screen comes at once.
  game.TITLEN();
  ASSERT_TRUE(click("title_button2"));
  ASSERT_TRUE(click("title_button9"));
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_MEMBER);
}

TEST_F(TitleTest, FourPlayerStartNeverShowsTheThreePlayerNotice) {
  ASSERT_TRUE(click("title_button1"));
  ASSERT_TRUE(click("title_button9"));
  EXPECT_EQ(game.GAME_MODE, GameController::MODE_JIYUTAIKYOKU);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_MEMBER);
  // Still 1: a four-player start does not use up the notice.
  EXPECT_EQ(game.rule[RULE_THREE_PLAYER_NOTICE], 1);
}

TEST_F(TitleTest, PauseButtonTogglesAndWaitsForAnOpenNotice) {
  // No match is dealt; the screen value and a visible button are enough for the pause.
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  show("right_button1");
  ASSERT_TRUE(click("right_button1"));
  EXPECT_TRUE(game.cyudan_flag);
  EXPECT_EQ(game.SCREEN_OVER, game.SCREEN_RIGHT_BUTTON_PUSHED);
  EXPECT_EQ(where("button_config3").y, -175.0f);
  ASSERT_TRUE(click("right_button1"));
  EXPECT_FALSE(game.cyudan_flag);
  EXPECT_EQ(game.SCREEN_OVER, game.SCREEN_NORMAL);
  EXPECT_FALSE(visible("button_config0"));

  // The first-hand notice must be answered first.
  game.SCREEN_PROCESS = game.SCREEN_OSIRASE0;
  game.OSIRASE(0);
  ASSERT_TRUE(click("right_button1"));
  EXPECT_FALSE(game.cyudan_flag);
  // So must any other notice box.
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  // The box from OSIRASE(0) is still open and only the screen value changed, so here the box alone
  // holds the pause back.
  ASSERT_TRUE(click("right_button1"));
  EXPECT_FALSE(game.cyudan_flag);
}

TEST_F(TitleTest, QuitQuestionFromThePauseMenu) {
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  show("right_button1");
  ASSERT_TRUE(click("right_button1"));
  ASSERT_TRUE(click("button_config3"));
  EXPECT_EQ(game.SCREEN_OVER, game.SCREEN_CONFIG_CYUDAN);
  EXPECT_TRUE(visible("osirase_moji3"));
  EXPECT_TRUE(visible("cyudan_back"));
  // No: back to the match.
  ASSERT_TRUE(click("button_no"));
  // The flag must be down here, or the next click on right_button1 would end the pause instead of
  // opening the menu again.
  EXPECT_FALSE(game.cyudan_flag);
  EXPECT_FALSE(visible("osirase_back"));
  EXPECT_TRUE(visible("right_button1"));
  // Yes: the title.
  ASSERT_TRUE(click("right_button1"));
  ASSERT_TRUE(click("button_config3"));
  ASSERT_TRUE(click("button_yes"));
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  EXPECT_FALSE(game.cyudan_flag);
  EXPECT_FALSE(visible("osirase_back"));
  EXPECT_TRUE(visible("title_button1"));
}

}  // namespace
}  // namespace mahjong::testing
