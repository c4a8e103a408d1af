// The portrait grid: picks, removals, the random draw, pages, the own character, and saved
// values that would index outside the grid.

#include <gtest/gtest.h>

#include <set>

#include "screens/screens_internal.h"
#include "screens_fixture.h"

namespace mahjong::testing {
namespace {

// Tests set roster fields such as charget (the highest unlocked character) and mycharno directly
// on the game, then usually draw the grid with open(). From there clicks on named objects drive
// it, and the checks compare the picks in game.menber with what is visible. Picks fill menber[1]
// to menber[3] in order, with 0 for an empty seat. Starting the match turns them into
// CharDataSetting entries, where seat 1 is the own character and pick n sits at seat n + 1.
class OpponentsTest : public ScreensFixture {
 protected:
  void open(bool four) {
    game.GAME_JOIN = four;
    game.hito = four ? 4 : 3;
    game.SCREEN_PROCESS = game.SCREEN_MEMBER;
    game.MEMBER_HYOUJI();
  }
  std::vector<int> picks() const { return {game.menber[1], game.menber[2], game.menber[3]}; }
};

TEST_F(OpponentsTest, GridLayoutAndLockedCharacters) {
  game.charget = 20;
  open(true);
  // Rows hold six portraits, so slot 7 falls in column 1 of the second row: 172 - 431 = -259.
  EXPECT_EQ(where("model_back08").x, (7 % 6) * 172.0f - 431.0f);  // character 8, slot 7
  EXPECT_EQ(where("model_back08").y, 26.0f);
  EXPECT_EQ(where("model8").y, 26.0f - 69.0f);
  EXPECT_TRUE(visible("member_frame0"));  // the own character, 1
  ASSERT_TRUE(click("member_cg2"));
  EXPECT_TRUE(visible("model30"));
  // With charget at 20, character 30 is locked: its portrait is still shown, but tinted black.
  EXPECT_EQ(find("model30")->image()->color, screens::kBlack);
  // The premium index is the character number less 18: 30 gives 12, and 20 gives 2.
  EXPECT_TRUE(visible("premium12"));  // character 30
  EXPECT_FALSE(visible("premium2"));  // character 20 is unlocked
  EXPECT_FALSE(visible("member_frame0"));
  EXPECT_TRUE(visible("member_cg3"));
  EXPECT_FALSE(visible("member_cg2"));
}

TEST_F(OpponentsTest, PickRemoveAndMoveUp) {
  open(true);
  for (const char* m : {"model3", "model5", "model7"}) ASSERT_TRUE(click(m));
  EXPECT_EQ(picks(), (std::vector<int>{3, 5, 7}));
  EXPECT_TRUE(visible("document_taikyoku3"));
  // The start button is white only while every seat is filled; the removal below changes its
  // colour again.
  EXPECT_EQ(find("member_cg1")->image()->color, screens::kWhite);
  // Every seat taken: another tap changes nothing.
  ASSERT_TRUE(click("model8"));
  EXPECT_EQ(picks(), (std::vector<int>{3, 5, 7}));
  // Removing the first moves the later picks up and renumbers the frames.
  ASSERT_TRUE(click("model3"));  // the portrait, over its back
  EXPECT_EQ(picks(), (std::vector<int>{5, 7, 0}));
  EXPECT_FALSE(visible("member_frame3"));
  // Frames belong to pick positions, not characters, so frame 1 now marks character 5, which
  // became the first pick.
  EXPECT_EQ(where("member_frame1").x, where("model_back05").x);
  EXPECT_EQ(where("member_num1").x, where("model_back05").x - 45.0f);
  EXPECT_TRUE(visible("document_taikyoku2"));
  EXPECT_NE(find("member_cg1")->image()->color, screens::kWhite);
  // A locked character and the own character are refused.
  ASSERT_TRUE(click("model1"));
  game.charget = 9;
  // Calling the handler directly tests its own refusal; 10 is the first character above the limit
  // of 9.
  game.Click_Member(10, 1);
  EXPECT_EQ(picks(), (std::vector<int>{5, 7, 0}));
}

TEST_F(OpponentsTest, ThreePlayerTableNeedsTwoPicks) {
  open(false);
  EXPECT_TRUE(visible("document_taikyoku1"));
  ASSERT_TRUE(click("model2"));
  ASSERT_TRUE(click("member_cg1"));  // start with a seat empty: nothing
  EXPECT_FALSE(game.timer_kakuninclick_on);
  ASSERT_TRUE(click("model4"));
  // This text depends on the table being full, not on a fixed count: two picks reach it here,
  // three at a four-player table.
  EXPECT_TRUE(visible("document_taikyoku3"));
  ASSERT_TRUE(click("model6"));
  EXPECT_EQ(picks(), (std::vector<int>{2, 4, 0}));
  ASSERT_TRUE(click("member_cg1"));
  EXPECT_TRUE(game.timer_kakuninclick_on);
  EXPECT_FALSE(visible("model2"));
  // The second pick, 4, lands at seat 3 because seat 1 is the own character.
  EXPECT_EQ(game.CharDataSetting[3].charno, 4);
  EXPECT_EQ(game.CharDataSetting[3].SEX, game.tekisex[4]);
  EXPECT_EQ(game.CharDataSetting[1].charno, 1);
}

// The draw is random, so many rounds are run; own character 4 lies inside the unlocked range 1 to
// 9 and could turn up if it were not excluded.
TEST_F(OpponentsTest, RandomPicksAreDistinctUnlockedAndNotOwn) {
  game.mycharno = 4;
  for (int round = 0; round < 50; ++round) {
    open(true);
    ASSERT_TRUE(click("model2"));
    ASSERT_TRUE(click("member_cg0"));
    const auto p = picks();
    const std::set<int> distinct(p.begin(), p.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (const int c : p) {
      EXPECT_GE(c, 1);
      EXPECT_LE(c, 9);
      EXPECT_NE(c, 4);
    }
  }
}

TEST_F(OpponentsTest, PageTurnKeepsPicksShowingTheirFramesOnTheirPage) {
  game.charget = 36;
  open(true);
  ASSERT_TRUE(click("model2"));
  // The page buttons share one place: the next page's points on, the previous page's back.
  EXPECT_EQ(where("member_cg2").x, where("member_cg3").x);
  EXPECT_EQ(find("member_cg2")->image()->sprite, "icon_page_right");
  EXPECT_EQ(find("member_cg3")->image()->sprite, "icon_page_left");
  ASSERT_TRUE(click("member_cg2"));
  ASSERT_TRUE(click("model20"));
  EXPECT_EQ(picks(), (std::vector<int>{2, 20, 0}));
  // Pick 2 is character 20 on this page, while pick 1 is character 2 on the first, so only frame 2
  // shows.
  EXPECT_TRUE(visible("member_frame2"));
  EXPECT_FALSE(visible("member_frame1"));
  EXPECT_TRUE(visible("member_cg0"));  // the screen buttons stay
  ASSERT_TRUE(click("member_cg3"));
  EXPECT_TRUE(visible("member_frame1"));
  EXPECT_FALSE(visible("member_frame2"));
}

TEST_F(OpponentsTest, OwnCharacterScreenConfirmsAndCommits) {
  game.charget = 12;
  game.TITLEN();
  ASSERT_TRUE(click("title_button8"));
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_MEMBER_HENKOU);
  EXPECT_TRUE(visible("button_decide"));
  EXPECT_TRUE(visible("document_taikyoku4"));
  ASSERT_TRUE(click("model11"));
  // The tap only fills p_mycharno; mycharno keeps its old value until the decide button is
  // pressed.
  EXPECT_EQ(game.p_mycharno, 11);
  EXPECT_EQ(game.mycharno, 1);
  ASSERT_TRUE(click("button_decide"));
  EXPECT_EQ(game.mycharno, 11);
  EXPECT_EQ(store().saved().at("mycharno1"), 11);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
}

TEST_F(OpponentsTest, SeriesSetUpPutsTheSeriesOpponentAcross) {
  for (const bool four : {true, false}) {
    game.GAME_JOIN = four;
    game.hito = four ? 4 : 3;
    game.jyu_kind = 103;
    // Without this, the third pick from the four-player pass would remain and break the
    // three-player check that menber[3] is empty.
    game.menber.fill(0);
    game.SCREEN_PROCESS = game.SCREEN_MEMBER;
    game.RANDOM_MEMBER(4);
    EXPECT_EQ(game.menber[2], 103);
    EXPECT_EQ(game.jyu_position, 3);
    EXPECT_GE(game.menber[1], 1);
    // One comparison covers both tables: the third pick must be filled for four players and empty
    // for three.
    EXPECT_EQ(game.menber[3] >= 1, four);
    game.charno_and_sex_decide();
    EXPECT_EQ(game.CharDataSetting[3].SEX, 100);
  }
}

TEST_F(OpponentsTest, SavedValuesOutOfRangeNeverIndexOutside) {
  struct Case {
    int charget, mycharno, goldn, levelkun;
  };
  // The cases mix values above and below each range; 19 is the highest rank level allowed.
  for (const Case c :
       {Case{99, 50, -4, 25}, Case{-3, 0, 5, -1}, Case{0, 1000, 0, 19}, Case{36, -7, 2, 40}}) {
    game.charget = c.charget;
    game.mycharno = c.mycharno;
    game.goldn = c.goldn;
    game.levelkun = c.levelkun;
    open(true);
    game.RANDOM_MEMBER(0);
    game.charno_and_sex_decide();
    // charget and mycharno are read back as plain fields, so the calls above must have corrected
    // them in place. Gold and rank are read through their checked accessors instead.
    EXPECT_GE(game.charget, 9);
    EXPECT_LE(game.charget, 36);
    EXPECT_GE(game.mycharno, 1);
    EXPECT_LE(game.mycharno, game.charget);
    for (const int p : picks()) EXPECT_LE(p, game.charget);
    EXPECT_GE(game.checkedGold(), 0);
    EXPECT_LE(game.checkedRankLevel(), 19);
    EXPECT_GE(game.checkedRankLevel(), 0);
  }
}

}  // namespace
}  // namespace mahjong::testing
