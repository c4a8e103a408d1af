// The quick han estimate of a complete hand: the wait flags and the yaku it counts.

#include "ai/ai_fixture.h"

namespace mahjong::testing {
namespace {

// Prepares one reading of a hand and runs the estimate on it. The reset comes before the copy that
// fills the work fields, and pair, winning tile and riichi are set last, just before
// COMPUTER_SIKOU_YAKU_PREPARE1() reads them. Results are left in the YK_ fields.
class YakuEstimateTest : public AiTest {
 protected:
  // The hand in `text` is complete; `pair` is the pair of this reading, `win` the winning tile.
  void estimate(const char* text, int pair, int win, int thinkKind = 0, int reech = 0) {
    hand(text);
    game.INITIALIZE_COMP();
    game.comp_Mn = kSeat;
    for (int r = 0; r < 20; ++r) game.comp_rule[r] = game.THINK_rule[r];
    game.COMPUTER_SIKOU_HENSU_COPY_ROUTINE(0);
    game.INITIALIZE_YK();
    game.THINK_kind = thinkKind;
    game.comp_reechplus = reech;
    game.comp_JONGTO = pair;
    game.comp_RONNPAI = win;
    game.comp_Kcoro1 = kSeat;
    game.COMPUTER_SIKOU_YAKU_PREPARE1();
  }
};

TEST_F(YakuEstimateTest, WaitShapeFlags) {
  struct Case {
    int win;
    int rya, kan, pen;
  };
  // The winning tile alone decides the flag: 3 completes 12 and 7 completes 89, edge waits; 1
  // completes 23 and 9 completes 78, two-sided waits; 2 and 8 fill a gap.
  for (const Case& c : {Case{3, 0, 0, 1}, Case{1, 1, 0, 0}, Case{2, 0, 1, 0}, Case{7, 0, 0, 1},
                        Case{9, 1, 0, 0}, Case{8, 0, 1, 0}}) {
    table(4);
    estimate("123m 789m 456p 234s 55s", 25, c.win);
    EXPECT_EQ(game.YK_rya, c.rya) << c.win;
    EXPECT_EQ(game.YK_kan, c.kan) << c.win;
    EXPECT_EQ(game.YK_pen, c.pen) << c.win;
    EXPECT_EQ(game.YK_tann, 0) << c.win;
  }
}

TEST_F(YakuEstimateTest, HanOfClosedHands) {
  struct Case {
    const char* name;
    const char* hand;
    int pair;
    int win;
    int reech;
    int han;
  };
  // Han add up over the yaku: the closed half flush gives 3 and the straight 2, so 5. The two rows
  // with four concealed triplets hold the same hand and differ only in the winning tile. The pairs
  // 31 and 32 are round and seat wind, so they rule out all runs.
  const Case cases[] = {
      {"riichi and all runs", "123m 456m 789p 234s 55s", 25, 4, 1, 2},
      {"four concealed triplets won on a triplet", "111m 333p 555s 777s 22z", 32, 27, 0, 8},
      {"four concealed triplets on the pair", "111m 333p 555s 777s 22z", 32, 32, 0, 2},
      {"two identical runs", "112233m 456p 789s 11z", 31, 3, 0, 1},
      {"two pairs of identical runs give nothing", "112233m 445566p 11z", 31, 3, 0, 0},
      {"half flush with a straight", "111123456789m 22z", 32, 5, 0, 5},
      {"full flush", "111234567789m 99m", 9, 5, 0, 6},
      {"honours alone: no flush", "111z 222z 333z 444z 55z", 35, 35, 0, 6},
      {"mixed triple run and all runs", "234m 234p 234s 567s 99p", 19, 4, 0, 3},
  };
  for (const Case& c : cases) {
    table(4);
    estimate(c.hand, c.pair, c.win, 0, c.reech);
    EXPECT_EQ(game.YK_nn, c.han) << c.name;
  }
}

TEST_F(YakuEstimateTest, AllSimplesFollowsTheOpenSetting) {
  struct Case {
    bool open;
    int thinkKind;
    int setting;  // the open all-simples setting plus 1
    int han;
  };
  // Think kind 1 makes a closed hand follow the open setting, so with setting 1 it drops from 1
  // han to 0. The win is on the pair, which rules out all runs and leaves all simples as the only
  // han.
  const Case cases[] = {
      {true, 0, 1, 0}, {true, 0, 2, 1}, {false, 0, 1, 1}, {false, 1, 1, 0}, {false, 1, 2, 1}};
  for (const Case& c : cases) {
    table(4);
    game.THINK_rule[RULE_OPEN_TANYAO] = c.setting;
    // The reset inside estimate() keeps comp_furokazu, so the calls are emptied here before each
    // case.
    game.comp_furokazu.fill(0);
    game.FUROKIND1 = {};
    if (c.open) {
      // Needed along with the meld entry, because melds of a seat with a zero here are not looked
      // at.
      game.comp_furokazu[kSeat] = 1;
      game.FUROKIND1[1][12] = 1;  // a pon of the 2 of circles
      estimate("234m 456s 678s 55p", 15, 15, c.thinkKind);
    } else {
      estimate("234m 456s 678s 55p 234p", 15, 15, c.thinkKind);
    }
    EXPECT_EQ(game.YK_nn, c.han) << c.open << " " << c.thinkKind << " " << c.setting;
  }
}

TEST_F(YakuEstimateTest, NorthPairBlocksAllRunsAtThreePlayers) {
  table(4);
  // The pair is neither round nor seat wind and 14 completes 56 from the two-sided wait, so at
  // four players all runs gives its 1 han.
  estimate("123p 456p 789s 234s 44z", 34, 14);
  EXPECT_EQ(game.YK_nn, 1);
  table(4, false);
  estimate("123p 456p 789s 234s 44z", 34, 14);
  EXPECT_EQ(game.YK_nn, 0);
}

TEST_F(YakuEstimateTest, DoraCountsEveryCopyAndTheFourthTileOfAKan) {
  table(4);
  game.SITUATION_dora[0] = 25;
  // Winning on 2 fills the gap in 123m, so all runs is out and the 2 han are the two dora of the
  // pair.
  estimate("123m 456m 789p 234s 55s", 25, 2);
  EXPECT_EQ(game.YK_DHIKI, 2);
  EXPECT_EQ(game.YK_nn, 2);

  table(4);
  game.SITUATION_dora[0] = 31;
  game.comp_furokazu[kSeat] = 1;
  game.FUROKIND1[3][31] = 1;  // an open kan of east
  // The kan is entered in two places, the meld table and here, and all four of its tiles count as
  // dora.
  game.STOCK41[kSeat][31] = 1;
  estimate("123m 456m 789p 55s", 25, 2);
  EXPECT_EQ(game.YK_DHIKI, 4);
  EXPECT_EQ(game.YK_nn, 5);  // the round wind and four dora
}

TEST_F(YakuEstimateTest, SplitThatFailsScoresNothing) {
  table(4);
  game.THINK_rule[RULE_OPEN_TANYAO] = 2;
  // 11 222 333 4 of characters is three runs, but the estimate takes the triplets first.
  estimate("112223334m 456p 11z", 31, 4, 0, 1);
  // Taking 222 and 333 leaves 1, 1 and 4, which make no set, so even the riichi passed in is not
  // counted.
  EXPECT_EQ(game.YK_nn, 0);
}

TEST_F(YakuEstimateTest, SevenPairsEstimate) {
  struct Case {
    const char* hand;
    int dora;
    int han;
  };
  // Seven pairs give 2. The second hand adds 6 for the full flush and 1 for all simples, making 9;
  // the third adds 3 for the half flush, making 5; the last adds two dora for its pair of 2m,
  // making 4.
  for (const Case& c : {Case{"1122m 3344p 5566s 77z", 0, 2}, Case{"22334455667788m", 0, 9},
                        Case{"1122334455m 1122z", 0, 5}, Case{"1122m 3344p 5566s 77z", 2, 4}}) {
    table(4);
    hand(c.hand);
    game.SITUATION_dora[0] = c.dora;
    game.INITIALIZE_COMP();
    game.comp_Mn = kSeat;
    game.COMPUTER_SIKOU_HENSU_COPY_ROUTINE(0);
    game.INITIALIZE_YK();
    // Seven pairs have their own routine, which runs here without a pair or winning tile being
    // set.
    game.COMPUTER_SIKOU_YAKU_ROUTINE2(2);
    EXPECT_EQ(game.YK_nn, c.han) << c.hand;
  }
}

}  // namespace
}  // namespace mahjong::testing
