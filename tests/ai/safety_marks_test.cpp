// Suji and wall safety marks against one, two and three seats in riichi.

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace mahjong::testing {
namespace {

constexpr int kSafe = 1, kSuji = 2, kInner = 3, kOneSide = 4;

class SafetyMarks : public GameFixture {
 protected:
  void SetUp() override { freshTable(game, 5); }
  void riichi(int seat, std::string_view river) {
    game.PLAYER_REACH_on[seat] = 1;
    addRiver(game, seat, river);
  }
  // Builds seat 0's work copy and the marks.
  void marks() {
    setHand(game, "1z");
    buildWorkCopy(game, 0);
    game.keiten_ikeru = 1;
    game.COMPUTER_SIKOU_SUJI_ROUTIN();
  }
  int mark(int t) { return game.comp_SUTEJI[t]; }
  // Makes every copy of tile t visible in seat 0's river.
  void wall(int t) {
    for (int x = 0; x < 4; ++x) addRiver(game, 0, std::to_string(t % 10) + "mps"[t / 10]);
  }
};

TEST_F(SafetyMarks, NobodyInRiichiMarksNothing) {
  addRiver(game, 1, "4p 5p");
  marks();
  for (int t = 0; t <= 37; ++t) EXPECT_EQ(mark(t), 0) << t;
  EXPECT_EQ(game.keiten_ikeru, 1);
}

TEST_F(SafetyMarks, OneSeatRiverSujiAndWalls) {
  riichi(2, "4p 1m 7m 9s 3z");
  wall(22);  // every 2s visible: the 1s is walled
  wall(16);  // every 6p visible: 7p and 8p on one side
  marks();
  EXPECT_EQ(game.keiten_ikeru, 0);
  EXPECT_EQ(mark(14), kSafe);
  EXPECT_EQ(mark(33), kSafe);
  EXPECT_EQ(mark(11), kSuji);
  EXPECT_EQ(mark(17), kOneSide);  // the wall is written before the suji of the 4p
  EXPECT_EQ(mark(18), kOneSide);
  EXPECT_EQ(mark(4), kSuji);  // both 1m and 7m thrown
  EXPECT_EQ(mark(21), kInner);
  EXPECT_EQ(mark(26), 0);  // a 9 alone gives no suji
  EXPECT_EQ(mark(5), 0);
  EXPECT_EQ(mark(31), 0);
  EXPECT_EQ(mark(12), 0);
}

TEST_F(SafetyMarks, RiichiSeatsOwnTileWithAWalledNeighbourStaysSafe) {
  riichi(1, "1s");
  wall(22);
  marks();
  EXPECT_EQ(mark(21), kSafe);
}

TEST_F(SafetyMarks, FirstWallMarkStands) {
  riichi(1, "1z");
  wall(3);  // the 3m walls 1m and 2m (inner)
  wall(4);  // the 4m would mark 2m and 3m on one side
  marks();
  EXPECT_EQ(mark(1), kInner);
  EXPECT_EQ(mark(2), kInner);
  EXPECT_EQ(mark(3), kOneSide);
}

TEST_F(SafetyMarks, DiscardsAfterTheDeclarationAreSafeOthersAreNot) {
  riichi(1, "9m");
  game.comp_reach_last_sutecount = 10;
  game.PLAYER_SUTEPAI_paicount[3][8] = 25;   // thrown before the declaration
  game.PLAYER_SUTEPAI_paicount[1][10] = 9;   // the declaration discard itself
  game.PLAYER_SUTEPAI_paicount[2][11] = 15;  // thrown after it by a seat not in riichi
  game.PLAYER_SUTEPAI_paicount[3][119] = 37;
  marks();
  EXPECT_EQ(mark(15), kSafe);
  EXPECT_EQ(mark(37), kSafe);
  EXPECT_EQ(game.comp_SUTEPAI[2][15], 1);
  EXPECT_EQ(mark(25), 0);
  EXPECT_EQ(mark(9), kSafe);  // in the riichi seat's river
  EXPECT_EQ(mark(0), 0);
}

TEST_F(SafetyMarks, TwoSeatsNeedSujiAgainstBoth) {
  // A threw the 4s, B the 1s: each has thrown the 1s or its partner the 4s.
  riichi(1, "4s 2p 8p");
  riichi(3, "1s 5p 9m");
  marks();
  EXPECT_EQ(mark(21), kSuji);
  EXPECT_EQ(mark(27), 0);  // only A has thrown its partner
  EXPECT_EQ(mark(24), 0);  // B threw neither the 4s nor both 1s and 7s
  // The 5p: A threw both 2p and 8p, B the 5p itself.
  EXPECT_EQ(mark(15), kSuji);
  EXPECT_EQ(mark(9), 0);
}

TEST_F(SafetyMarks, TwoSeatsSujiOfLaterDiscardsComesBeforeTheRivers) {
  riichi(1, "3z 4m");
  riichi(2, "3z 4m");
  game.comp_reach_last_sutecount = 20;
  game.PLAYER_SUTEPAI_paicount[0][21] = 4;  // the 4m thrown after the declaration
  marks();
  EXPECT_EQ(mark(4), kSafe);
  EXPECT_EQ(mark(1), kSuji);
  EXPECT_EQ(mark(7), kSuji);
  EXPECT_EQ(mark(33), kSafe);  // in both rivers
  // A tile in both rivers that the later-discard suji has already marked stays 2.
  freshTable(game, 5);
  riichi(1, "7m");
  riichi(2, "7m");
  game.comp_reach_last_sutecount = 20;
  game.PLAYER_SUTEPAI_paicount[0][21] = 4;
  marks();
  EXPECT_EQ(mark(7), kSuji);
}

TEST_F(SafetyMarks, ThreeSeats) {
  riichi(1, "4p 2s 8s 1m 7m 3z");
  riichi(2, "4p 5s 7m 3z");
  riichi(3, "4p 5s 4m");
  marks();
  EXPECT_EQ(mark(14), kSafe);  // in all three rivers
  EXPECT_EQ(mark(33), 0);      // in two of them
  // The 4p thrown by all three: 1p and 7p.
  EXPECT_EQ(mark(11), kSuji);
  EXPECT_EQ(mark(17), kSuji);
  // The counts as they stand: a seat that threw both partners of a middle tile sets that
  // tile's count to 1 (A on the 4m and the 5s), whatever the other seats had added. So the
  // 5s thrown by B and C counts 1, and the 2s and 8s get nothing ...
  EXPECT_EQ(mark(22), 0);
  EXPECT_EQ(mark(28), 0);
  // ... while the counts 1m 1, 4m 1, 7m 2 add up to 3 for the 4m (1m + 7m) and the 7m
  // (4m + 7m), not for the 1m.
  EXPECT_EQ(mark(4), kSuji);
  EXPECT_EQ(mark(7), kSuji);
  EXPECT_EQ(mark(1), 0);
}

TEST_F(SafetyMarks, HonoursAreSafeOrUnknown) {
  riichi(1, "1z 2z");
  for (int x = 0; x < 4; ++x) addRiver(game, 0, "5z");
  marks();
  EXPECT_EQ(mark(31), kSafe);
  EXPECT_EQ(mark(35), 0);
  for (int t = 31; t <= 37; ++t) EXPECT_LE(mark(t), kSafe);
}

}  // namespace
}  // namespace mahjong::testing
