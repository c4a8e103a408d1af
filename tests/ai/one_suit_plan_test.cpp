// The one-suit plan: adopting it by level, dropping it, and the discard it chooses.

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace mahjong::testing {
namespace {

class OneSuitPlan : public GameFixture {
 protected:
  // Seat 1's work copy of `hand`, with the per-suit value sums the decomposition would leave.
  void prepare(std::string_view hand, int level, bool fourPlayers = true, int nokori = 50) {
    freshTable(game, level, fourPlayers);
    game.SITUATION_nokori = nokori;
    setHand(game, hand);
    buildWorkCopy(game, 1);
    game.comp_PLAYER_CHIN = {};
    game.comp_PLAYER_MF = {};
  }
  void candidate(int value, int tile) {
    int col = 1;
    while (game.comp_MO[2][col] != 0) ++col;
    game.comp_MO[1][col] = value;
    game.comp_MO[2][col] = tile;
  }
  int run() {
    game.COMPUTER_SIKOU_CHINITU_ROUTINE();
    return game.comp_PLAYER_CHIN[1];
  }
};

TEST_F(OneSuitPlan, LevelTwoCountsTheSuitAndTheHonours) {
  // Eight characters and three honours: 11 tiles, enough at four players, not at three.
  prepare("1235789m 9m 123z 4p 6s 8s", 2);
  EXPECT_EQ(run(), 1);
  prepare("1235789m 9m 123z 4p 6s 8s", 2, false);
  EXPECT_EQ(run(), 0);
  prepare("1235789m 9m 1234z 4p 6s", 2, false);
  EXPECT_EQ(run(), 1);
  // Level 1 adopts nothing here.
  prepare("1235789m 9m 123z 4p 6s 8s", 1);
  EXPECT_EQ(run(), 0);
}

TEST_F(OneSuitPlan, StrongerLevelsWeighTheSuitValues) {
  // A closed hand early in the hand: many circles, honours worth keeping, little elsewhere.
  const char* hand = "1234578p 99p 12z 3m 5s 6s";
  prepare(hand, 4, true, 60);
  game.comp_PLAYER_MF[1] = {20, 150, 10, 90};
  EXPECT_EQ(run(), 2);
  // The same hand after the first four go-rounds adopts nothing.
  prepare(hand, 4, true, 51);
  game.comp_PLAYER_MF[1] = {20, 150, 10, 90};
  EXPECT_EQ(run(), 0);
  // A set in another suit blocks it.
  prepare(hand, 4, true, 60);
  game.comp_PLAYER_MF[1] = {20, 150, 10, 90};
  game.comp_menn[0] = 1;
  EXPECT_EQ(run(), 0);
}

TEST_F(OneSuitPlan, PlanIsDroppedWhenTheHandNoLongerFits) {
  struct Case {
    const char* name;
    const char* hand;
    int dora0, dora1;
    int otherValue;
    bool kept;
  };
  for (const Case& c : {
           Case{"two circle dora in a character plan", "1234567m 12z 55p 9s", 15, 0, 0, false},
           Case{"one circle and one bamboo dora", "1234567m 12z 5p 9s 8s", 15, 29, 0, false},
           Case{"one dora elsewhere", "1234567m 12z 5p 9s 8s", 15, 0, 0, true},
           Case{"another suit valued at 80", "1234567m 12z 5p 9s 8s", 0, 0, 80, false},
       }) {
    SCOPED_TRACE(c.name);
    prepare(c.hand, 1);
    game.SITUATION_dora[0] = c.dora0;
    game.SITUATION_dora[1] = c.dora1;
    buildWorkCopy(game, 1);
    game.comp_PLAYER_CHIN[1] = 1;  // adopted at the first go-round
    game.comp_PLAYER_MF[1] = {100, c.otherValue, 0, 50};
    EXPECT_EQ(run() == 1, c.kept);
  }
  // A called meld in another suit drops it too.
  prepare("1234567m 12z", 3);
  game.comp_furokazu[1] = 1;
  game.FUROKIND1[0][23] = 1;
  buildWorkCopy(game, 1);
  game.comp_PLAYER_CHIN[1] = 1;
  EXPECT_EQ(run(), 0);
}

TEST_F(OneSuitPlan, StandingPlanThrowsTheOtherSuitsHighestColumnOnATie) {
  prepare("1234567m 12z 5p 9s 8s", 1);
  game.comp_PLAYER_CHIN[1] = 1;
  game.comp_PLAYER_MF[1] = {100, 20, 20, 50};
  candidate(10, 1);   // characters: 115
  candidate(40, 15);  // circles: 40
  candidate(30, 31);  // honours: 125
  candidate(40, 29);  // bamboo: 40, a later column of the same value
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(game.comp_MO[1][1], 115);
  EXPECT_EQ(game.comp_MO[1][3], 125);
  EXPECT_EQ(game.comp_ho, 29);
}

}  // namespace
}  // namespace mahjong::testing
