// The match runner's pieces: the random seat-1 policy's advice is asked for seat 1's own hand.

#include "sim/match_runner.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace mahjong::testing {
namespace {

TEST(MatchRunner, AdviceIsSeatOnesEvenAfterAnotherSeatDrew) {
  GameHarness world(5);
  GameController& g = world.game;
  g.GAME_JOIN = true;
  g.hito = 4;
  g.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
  g.mZERO();
  g.InitGame();
  g.mKYOKUINIT();
  g.mYMYM();
  g.mSENTAKU();
  g.mcompu_MO_FF = 3;  // the last computer seat that drew
  g.TEBAN_turn = 2;
  const int tile = sim::seat1AdvisedDiscard(g, 5);
  EXPECT_EQ(g.comp_Mn, 0);  // the work copy was seat 1's
  EXPECT_EQ(g.TEBAN_turn, 2);
  bool held = false;
  for (int slot = 1; slot <= 14; ++slot) held = held || g.MQ_Kind[1][slot] == tile;
  EXPECT_TRUE(held) << tile;
}

}  // namespace
}  // namespace mahjong::testing
