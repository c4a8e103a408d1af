// The seven-pairs plan: when it is taken, and which tile it throws.

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace mahjong::testing {
namespace {

class SevenPairsPlan : public GameFixture {
 protected:
  // Runs the plan for seat 1 on `hand` with the decomposition's set count `sets`.
  bool plan(std::string_view hand, int level, int sets = 0, bool fourPlayers = true) {
    freshTable(game, level, fourPlayers);
    prepare(hand, sets);
    return run();
  }
  void prepare(std::string_view hand, int sets) {
    setHand(game, hand);
    buildWorkCopy(game, 1);
    game.comp_futa5 = sets;
    game.comp_ho = 99;
  }
  bool run() {
    game.COMPUTER_SIKOU_CHITOI_ROUTINE();
    return game.comp_CHITOI_ON[1] == 1;
  }
  // The value of tile t in the seven-pairs table, or -1.
  int valueOf(int t) {
    for (int col = 1; col < 50; ++col) {
      if (game.Mf[2][col] == t) {
        EXPECT_EQ(game.MMO[1][col], game.Mf[1][col]);
        return game.Mf[1][col];
      }
    }
    return -1;
  }
};

TEST_F(SevenPairsPlan, TakenByPairsSetsAndLevel) {
  struct Case {
    const char* hand;
    int level;
    int sets;
    bool taken;
  };
  const char* five = "11m 33m 55p 77p 99s 2m 4p 6s 1z";
  const char* tripletAsPair = "111m 33m 55p 77p 99s 4p 6s 1z";
  const char* quadIsNoPair = "1111m 33m 55p 77p 99s 4p 6s";
  const char* four = "11m 33m 55p 77p 2m 4p 6s 8s 1z 2z";
  for (const Case& c : {Case{five, 1, 0, false}, Case{five, 2, 0, true}, Case{five, 3, 0, true},
                        Case{five, 3, 1, false}, Case{five, 4, 1, true}, Case{five, 5, 1, true},
                        Case{five, 5, 2, false}, Case{tripletAsPair, 2, 0, true},
                        Case{quadIsNoPair, 5, 0, false}, Case{four, 5, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << c.hand << " level " << c.level << " sets " << c.sets);
    EXPECT_EQ(plan(c.hand, c.level, c.sets), c.taken);
    if (!c.taken) {
      EXPECT_EQ(game.comp_ho, 99);
    }
  }
}

TEST_F(SevenPairsPlan, OpenHandsAndOtherPlansDecline) {
  const char* hand = "11m 33m 55p 77p 99s 2m 4p 6s";
  freshTable(game, 5);
  game.comp_furokazu[1] = 1;
  game.FUROKIND1[0][21] = 1;  // a chi
  prepare(hand, 0);
  EXPECT_FALSE(run());

  freshTable(game, 5);
  game.comp_furokazu[1] = 1;
  game.FUROKIND1[2][35] = 1;  // a concealed kan keeps the hand closed
  prepare(hand, 0);
  EXPECT_TRUE(run());

  freshTable(game, 5);
  prepare("11m 33m 55p 77p 99s 2m 4p 6s 1z", 0);
  game.comp_TOITOI_ON[1] = 1;
  EXPECT_FALSE(run());
  game.comp_TOITOI_ON[1] = 0;
  game.comp_PLAYER_CHIN[1] = 2;
  EXPECT_FALSE(run());
}

TEST_F(SevenPairsPlan, SinglesGoFirstTheLeastUsefulFirst) {
  // Singles: 2m 4 + 3 unseen x 5 + 1 = 20; 4p and 6s 18 each; 1z 22. Pairs 50.
  ASSERT_TRUE(plan("11m 33m 55p 77p 99s 2m 4p 6s 1z", 4, 1));
  EXPECT_EQ(valueOf(2), 20);
  EXPECT_EQ(valueOf(14), 18);
  EXPECT_EQ(valueOf(26), 18);
  EXPECT_EQ(valueOf(31), 22);
  EXPECT_EQ(valueOf(1), 50);
  EXPECT_EQ(game.comp_ho, 14);  // two of 18: the lower code

  // A single the seat has thrown before goes first; as a dora it keeps 20 more.
  freshTable(game, 4);
  addRiver(game, 1, "1z");
  prepare("11m 33m 55p 77p 99s 2m 4p 6s 1z", 1);
  ASSERT_TRUE(run());
  EXPECT_EQ(valueOf(31), 1);
  EXPECT_EQ(game.comp_ho, 31);

  freshTable(game, 4);
  addRiver(game, 1, "1z");
  game.SITUATION_dora[1] = 31;
  prepare("11m 33m 55p 77p 99s 2m 4p 6s 1z", 1);
  ASSERT_TRUE(run());
  EXPECT_EQ(valueOf(31), 21);
  EXPECT_EQ(game.comp_ho, 14);
}

TEST_F(SevenPairsPlan, TripletsQuadsDoraPairsAndRedFives) {
  // The third copy of a triplet stands behind the singles ...
  ASSERT_TRUE(plan("111m 33m 55p 77p 99s 4p 6s 1z", 5));
  EXPECT_EQ(valueOf(1), 20);
  EXPECT_EQ(game.comp_ho, 14);
  // ... but goes first beside a dora pair, which is kept above all.
  freshTable(game, 5);
  game.SITUATION_dora[0] = 3;
  prepare("111m 33m 55p 77p 99s 4p 6s 1z", 0);
  ASSERT_TRUE(run());
  EXPECT_EQ(valueOf(3), 70);
  EXPECT_EQ(valueOf(1), 1);
  EXPECT_EQ(game.comp_ho, 1);

  // The fourth copy goes almost at once; as a dora it is worth 2.
  ASSERT_TRUE(plan("1111m 33m 55p 77p 99s 11z", 5));
  EXPECT_EQ(valueOf(1), 1);
  EXPECT_EQ(game.comp_ho, 1);
  freshTable(game, 5);
  game.SITUATION_dora[0] = 1;
  prepare("1111m 33m 55p 77p 99s 11z", 0);
  ASSERT_TRUE(run());
  EXPECT_EQ(valueOf(1), 2);

  // A red five single is worth 10 more.
  freshTable(game, 5);
  prepare("11m 33m 77p 99s 22z 5p 4s 4z 2m", 0);
  game.TEBAN_TEHAI_aka[10] = 1;  // the 5p's slot
  ASSERT_EQ(game.TEBAN_TEHAI_paikind[10], 15);
  ASSERT_TRUE(run());
  EXPECT_EQ(valueOf(15), 28);
  EXPECT_EQ(game.comp_ho, 24);
}

TEST_F(SevenPairsPlan, ThreePlayerTerminalCharacters) {
  freshTable(game, 5, false);
  addRiver(game, 2, "111m 1z1z1z");
  prepare("11p 33p 55p 77p 99s 1m 4p 6s 1z", 0);
  ASSERT_TRUE(run());
  EXPECT_EQ(valueOf(1), 8);
  EXPECT_EQ(valueOf(31), 7);
  EXPECT_EQ(game.comp_ho, 31);
}

}  // namespace
}  // namespace mahjong::testing
