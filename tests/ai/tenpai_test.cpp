// The tenpai search with its rows of discards and waits, and the seven-pairs and
// thirteen-orphans test.

#include <algorithm>
#include <utility>

#include "ai/ai_fixture.h"

namespace mahjong::testing {
namespace {

class TenpaiTest : public AiTest {
 protected:
  void search(const char* text) {
    table(4);
    hand(text);
    run();
  }

  void run() {
    decompose();
    game.COMPUTER_SIKOU_TENNPAI_ROUTINE();
  }

  int rowOf(int discard) const {
    for (int r = 1; r <= 14; ++r) {
      if (game.comp_KRON[r] == discard) return r;
    }
    return 0;
  }

  // (wait, pair) of each entry of a row.
  std::vector<std::pair<int, int>> entries(int row) const {
    std::vector<std::pair<int, int>> out;
    for (int c = 1; c <= 14 && game.comp_pRON[row][c] != 0; ++c) {
      out.emplace_back(game.comp_pRON[row][c], game.comp_JONGTO_KOHO[row][c]);
    }
    return out;
  }

  using Entries = std::vector<std::pair<int, int>>;
};

TEST_F(TenpaiTest, TwoSidedWaitAfterTheRightDiscard) {
  table(4);
  hand("123456789m 11p 34p 9s");
  river(0, "2p 2p 2p 5p 5p 5p 5p");
  run();
  EXPECT_EQ(game.comp_in_tennpai, 1);
  EXPECT_EQ(game.comp_KRON[1], 29);
  EXPECT_EQ(game.comp_KRON[2], 0);
  EXPECT_EQ(entries(1), (Entries{{12, 11}, {15, 11}}));
  EXPECT_EQ(game.comp_nop[1][1], 2);  // one unseen copy
  EXPECT_EQ(game.comp_nop[1][2], 1);  // none unseen still weighs 1
}

TEST_F(TenpaiTest, WaitCompletingWithTwoPairsStandsTwice) {
  search("1112344m 456p 789p 9s");
  const int row = rowOf(29);
  ASSERT_GT(row, 0);
  int fours = 0;
  for (const auto& [wait, pair] : entries(row)) {
    if (wait == 4) {
      ++fours;
      EXPECT_TRUE(pair == 1 || pair == 4) << pair;
    }
  }
  EXPECT_EQ(fours, 2);
}

TEST_F(TenpaiTest, CompleteHandIsTenpaiOnEveryDiscardThatStillWaits) {
  search("123m 456m 789m 234p 55p");
  EXPECT_EQ(game.comp_in_tennpai, 1);
  // Rows stand in ascending order of the discard.
  for (int r = 2; r <= 14 && game.comp_KRON[r] != 0; ++r) {
    EXPECT_LT(game.comp_KRON[r - 1], game.comp_KRON[r]);
  }
  EXPECT_GT(rowOf(1), 0);  // 23m 456789m 234p 55p waits on 1, 4 and 7
  EXPECT_EQ(entries(rowOf(1)), (Entries{{1, 15}, {4, 15}, {7, 15}}));
}

TEST_F(TenpaiTest, FixedRemovalOrdersMissSomeSets) {
  // 1 waits on 66 777 888 9999 and the pair of 1s, but the set test cannot split that suit.
  search("1m 66777888m 9999m 5z");
  EXPECT_EQ(game.comp_in_tennpai, 0);
  EXPECT_EQ(game.comp_KRON[1], 0);
}

TEST_F(TenpaiTest, WaitHeldFourTimesIsNeverListed) {
  search("2222m 345p 678p 11s 9s 3m");
  // Discarding 9s leaves 2222m 3m ... waiting on 1m and 4m (pair 11s), never on 2m.
  const int row = rowOf(29);
  ASSERT_GT(row, 0);
  for (const auto& [wait, pair] : entries(row)) EXPECT_NE(wait, 2);
}

TEST_F(TenpaiTest, SevenPairsOnlyWhenNoStandardTenpai) {
  search("11m 33m 55p 77p 99s 22z 4z 6z");
  EXPECT_EQ(game.comp_in_tennpai, 2);
  EXPECT_EQ(game.comp_KRON[1], 34);
  EXPECT_EQ(game.comp_pRON[1][1], 36);
  EXPECT_EQ(game.comp_KRON[2], 36);
  EXPECT_EQ(game.comp_pRON[2][1], 34);
  EXPECT_EQ(game.comp_nop[1][1], 6);

  search("112233m 445566p 7s 8s");  // both readings: the standard one wins
  EXPECT_EQ(game.comp_in_tennpai, 1);
}

TEST_F(TenpaiTest, ThirteenOrphans) {
  search("19m 19p 19s 1234567z 5p");  // thirteen kinds and one more
  EXPECT_EQ(game.comp_in_tennpai, 4);
  EXPECT_EQ(game.comp_KRON[1], 15);
  for (int c = 1; c <= 13; ++c) EXPECT_NE(game.comp_pRON[1][c], 0) << c;

  search("19m 19p 19s 1234567z 1m");  // a second 1: discarding a 1 waits on all thirteen
  EXPECT_EQ(game.comp_in_tennpai, 4);
  EXPECT_EQ(game.comp_KRON[1], 1);

  search("19m 19p 19s 1234567z 9m");  // another second: the 1 is tried first
  EXPECT_EQ(game.comp_in_tennpai, 3);
  EXPECT_EQ(game.comp_KRON[1], 1);
  EXPECT_EQ(game.comp_pRON[1][1], 1);

  search("119m 19p 19s 123456z 5p");  // twelve kinds, one paired: the missing one
  EXPECT_EQ(game.comp_in_tennpai, 3);
  EXPECT_EQ(game.comp_KRON[1], 15);
  EXPECT_EQ(game.comp_pRON[1][1], 37);
}

// The seven-pairs and orphans search leaves its scratch counts as the last hand it tested:
// the hand less the last tile tried.
TEST_F(TenpaiTest, SpecialShapeSearchLeavesTheLastHandTestedInScratch) {
  const auto expectHandLess = [&](int taken) {
    for (int t = 1; t <= 37; ++t) {
      EXPECT_EQ(game.comp_Q[t], game.comp_EQ[t] - (t == taken ? 1 : 0)) << "tile " << t;
    }
  };
  search("11m 33m 55p 77p 99s 22z 4z 6z");  // every tile tried, the 6z last
  expectHandLess(36);
  search("19m 19p 19s 1234567z 9m");  // stops at the first 1m
  expectHandLess(1);
  search("19m 19p 19s 1234567z 5p");  // stops at the 5p
  expectHandLess(15);
}

// The search reads each hand less one tile from the whole hand's counts: its answer and the
// orphan wait it leaves are those of the shape test run on each hand less one tile in turn.
TEST_F(TenpaiTest, SpecialShapeSearchAnswersAsTheShapeTestOnEachHandLessOne) {
  for (const char* text : {
           "111m 9m 19p 19s 1234z 55p 7p",  // an orphan three times, given up by one
           "19m 19p 19s 12345z 666z 2m",    // one three times, the last kind missing
           "19m 19p 19s 1234z 6z 777z 2m",  // the last kind three times, another missing
           "19m 19p 19s 1234z 66z 77z 2m",  // two orphan pairs
           "11m 19p 19s 1234z 5566z 2m",    // the first kind paired, the last missing
           "19m 19p 199s 123456z 8p",       // twelve kinds, a paired 9s
           "1m 19p 19s 123z 55z 6z 7777z",  // four of the last kind
           "9m 19p 19s 1234567z 22m",       // the first kind missing, the last taken away
       }) {
    SCOPED_TRACE(text);
    search(text);
    const int answer = game.comp_in_tennpai;
    const int machi = game.kokusi_machi;
    ASSERT_NE(answer, 1) << "a standard tenpai leaves the shapes untested";
    int expected = 0;
    game.kokusi_machi = -7;
    for (int k = 1; k <= 37 && expected < 3; ++k) {
      if (game.comp_EQ[k] <= 0) continue;
      game.comp_Q = game.comp_EQ;
      --game.comp_Q[k];
      const int kind = game.COMPUTER_SIKOU_CHITOI_TENNP_ROUTINE();
      if (kind != 0) expected = std::max(expected == 2 ? 2 : 0, kind);
    }
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(machi, game.kokusi_machi);
  }
}

TEST_F(TenpaiTest, SevenPairsAndOrphansTestOnThirteenTiles) {
  struct Case {
    const char* hand;
    int result;
    int machi;  // -1: not looked at
  };
  const Case cases[] = {
      {"11m 99m 11p 99p 11s 99s 1z", 2, -1},  // six orphan pairs: seven pairs first
      {"11m 33m 55m 77m 9999p 1z", 0, -1},    // a quad is no pair
      {"9m 19p 19s 12345z 777z", 0, 37},      // an orphan three times
      {"19m 19p 19s 123456z 5m", 0, 37},      // twelve orphans and a simple
      {"19m 19p 19s 1234567z", 4, -1},       {"11m 9m 19p 19s 12345z 7z", 3, 36},
  };
  for (const Case& c : cases) {
    table(4);
    hand(c.hand);
    decompose();
    game.kokusi_machi = -1;
    EXPECT_EQ(game.COMPUTER_SIKOU_CHITOI_TENNP_ROUTINE(), c.result) << c.hand;
    if (c.machi >= 0) {
      EXPECT_EQ(game.kokusi_machi, c.machi) << c.hand;
    }
  }
}

}  // namespace
}  // namespace mahjong::testing
