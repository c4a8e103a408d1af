// Wins and invalid wins through the referee: a dealer's win on the dealt hand, one winner per
// discard, a penalty that replays the hand, a riichi discard won on, and self-draw checks on
// a kan's replacement tile.

#include <cmath>

#include "host/host_fixture.h"
#include "rules/win_check.h"

namespace mahjong::testing {
namespace {

class Wins : public HostTest {
 protected:
  void SetUp() override {
    table(true);
    newMatch();
    driver.policy.shapeDiscards = false;  // every seat throws the tile it drew
    driver.autoConfirm = false;           // stop at the first hand result
  }
};

// The computer dealer's fourteen tiles win. The result waits for the client's
// acknowledgement of the deal, and arrives once.
TEST_F(Wins, ComputerDealerWinOnTheDealtHandArrivesOnceAfterTheDeal) {
  forceDealer(2);
  rig(merge({hand(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11, 12}), {{53, 12}}}));
  dealAndStart();
  EXPECT_EQ(game.mgoumsg->KYOKU_Kind[0], 1);  // settled during the deal
  EXPECT_EQ(driver.countType(5), 0);          // but not handed over yet
  driver.run(20.0);
  ASSERT_EQ(driver.log.size(), 2u);
  EXPECT_EQ(driver.log[0].type, 1);
  EXPECT_EQ(driver.log[1].type, 5);
  EXPECT_NEAR(driver.log[1].time - driver.log[0].time, 14 * 0.0825 + 0.1, 1e-6);
  ASSERT_EQ(driver.results.size(), 1u);
  EXPECT_EQ(driver.results[0].kind, 1);
  EXPECT_EQ(driver.results[0].winner, 2);
  EXPECT_EQ(driver.results[0].check, "");
  EXPECT_EQ(game.mgoumsg->KYOKU_Houjyou[0], 0);
  EXPECT_EQ(game.mghomsg, game.POhomsg);
  EXPECT_EQ(game.HONBA, 1);  // the dealer stays
  EXPECT_EQ(game.MYOY, 2);

  // The next hand is dealt normally.
  driver.autoConfirm = true;
  game.ontimer_syusi_kakunin_click();
  driver.run(5.0);
  EXPECT_EQ(driver.countType(1), 2);
}

// Seats 2 and 3 both win on the dealer's first discard: only the nearer one wins.
TEST_F(Wins, OneWinnerPerDiscardTheNearestClaimer) {
  forceDealer(1);
  rig(merge({hand(1, {1, 1, 9, 9, 19, 19, 21, 21, 29, 29, 31, 32, 33}),
             hand(2, {3, 4, 13, 14, 15, 22, 23, 24, 26, 27, 28, 16, 16}),
             hand(3, {6, 7, 12, 13, 14, 24, 25, 26, 27, 27, 27, 17, 17}),
             {{53, 5}}}));
  const auto before = game.TOKUU;
  dealAndStart();
  driver.run(20.0);
  ASSERT_EQ(driver.results.size(), 1u);
  EXPECT_EQ(driver.results[0].kind, 1);
  EXPECT_EQ(game.mgoumsg->KYOKU_Jyansi[0], 2);
  EXPECT_EQ(game.mgoumsg->KYOKU_Jyansi[1], 0);
  EXPECT_EQ(game.mgoumsg->Fukuron, 1);
  EXPECT_EQ(game.mgoumsg->KYOKU_Houjyou[0], 1);
  EXPECT_EQ(game.TOKUU[3], before[3]);
  EXPECT_GT(game.TOKUU[2], before[2]);
  EXPECT_EQ(game.mgoumsg->KYOKU_Houra_Pai_Kind[0][14], 5);
  EXPECT_EQ(game.mgoumsg->KYOKU_Houra_Pai_CGKind[0][14], 4);
  EXPECT_EQ(driver.results[0].check, "");
}

// The human's win without yaku is offered as invalid; declaring it anyway is settled as a
// penalty and the same hand is dealt again.
TEST_F(Wins, InvalidWinIsAPenaltyAndTheHandIsReplayed) {
  forceDealer(1);
  // The human waits on 23 with no yaku; seat 2 draws it and throws it.
  rig(merge({hand(1, {2, 3, 4, 6, 7, 8, 12, 13, 14, 31, 31, 21, 22}),
             hand(2, {1, 4, 9, 11, 15, 19, 24, 29, 32, 33, 34, 35, 36}),
             {{53, 37}, {54, 23}}}));
  driver.policy.humanForcesWin = true;
  const auto before = game.TOKUU;
  dealAndStart();
  driver.run(20.0);
  ASSERT_EQ(driver.results.size(), 1u);
  EXPECT_EQ(game.mNKGOON[0][OFFER_RON], 2);
  EXPECT_EQ(game.mghomsg->NAVI_CYONBO[0], 1);
  EXPECT_EQ(driver.results[0].kind, 10);
  EXPECT_EQ(game.TOKUU[1] - before[1], -12000);
  for (int s = 2; s <= 4; ++s) EXPECT_EQ(game.TOKUU[s] - before[s], 4000) << s;
  EXPECT_EQ(driver.results[0].check, "");
  EXPECT_EQ(game.TONKYOKU, 1);
  EXPECT_EQ(game.MYOY, 1);
  EXPECT_EQ(game.HONBA, 0);

  driver.autoConfirm = true;
  game.ontimer_syusi_kakunin_click();
  driver.run(5.0);
  ASSERT_EQ(driver.countType(1), 2);
  EXPECT_EQ(game.mgfirst->TONKYOKU, 1);
  EXPECT_EQ(game.mgfirst->OY, 1);
  EXPECT_EQ(game.mgfirst->HONBA, 0);
}

// The human declares riichi with a tile that seat 2 wins on: the stick is never taken.
TEST_F(Wins, RiichiDiscardWonOnKeepsItsStick) {
  forceDealer(1);
  rig(merge({hand(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 34}),
             hand(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 37, 37, 11, 11}),
             {{53, 37}}}));
  driver.policy.humanRiichi = true;
  dealAndStart();
  driver.run(20.0);
  ASSERT_EQ(driver.results.size(), 1u);
  EXPECT_EQ(driver.results[0].kind, 1);
  EXPECT_EQ(driver.results[0].winner, 2);
  EXPECT_EQ(game.mgoumsg->REECHGEN, 1);
  EXPECT_EQ(game.RIICHBOU, 0);
  EXPECT_EQ(game.TOKUU[1], 25000 + game.mgoumsg->KYOKU_Syuusi_Houraten[0][1] +
                               game.mgoumsg->KYOKU_Syuusi_Kensyou[0][1]);
  EXPECT_EQ(driver.results[0].check, "");
}

// After its kan a computer's waits are those of its new hand: the stale wait 24 of the old
// hand (22 22 22 23 waited on 21, 23, 24) does not give it a self-draw.
TEST_F(Wins, KanReplacementIsCheckedAgainstTheNewWaits) {
  forceDealer(1);
  rig(merge({hand(1, {1, 1, 9, 9, 19, 19, 21, 29, 29, 31, 32, 33, 35}),
             hand(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 22, 22, 23}),
             {{53, 37}, {54, 22}, {55, 24}}}));
  driver.policy.computerConcealedKans = true;
  dealAndStart();
  driver.run(6.0);
  ASSERT_EQ(game.STOCK31[1][22], 1);
  EXPECT_EQ(game.RNN[2][1], 23);
  EXPECT_EQ(game.RNN[2][2], 0);
  for (const HandResult& r : driver.results) EXPECT_NE(r.winner, 2);
  EXPECT_EQ(checkTiles(game), "");
}

}  // namespace
}  // namespace mahjong::testing

namespace mahjong::testing {
namespace {

// A riichi winner's ura indicators are seen once per win, however often the settlement
// reads the hand.
TEST_F(Wins, UraIndicatorsAreCountedOncePerWin) {
  forceDealer(1);
  game.mSENTAKU();
  for (int slot = 1; slot <= 14; ++slot) game.MQ_Aka[1][slot] = 0;
  // Read as three runs or as three triplets: the settlement reads it more than once.
  const int tiles[14] = {2, 2, 2, 3, 3, 3, 4, 4, 4, 12, 13, 14, 26, 26};
  for (int slot = 1; slot <= 14; ++slot) game.MQ_Kind[1][slot] = tiles[slot - 1];
  game.mrichiko[0] = 2;
  game.mkunk = 0;
  game.nhoura = 0;
  const auto before = game.NOPAI;
  const int ura = game.M[128];
  ASSERT_TRUE(game.settleWin({0, 26, true}).valid());
  for (int t = 1; t <= 37; ++t) EXPECT_EQ(game.NOPAI[t], before[t] - (t == ura ? 1 : 0)) << t;
  EXPECT_EQ(game.DORA[5] > 0, true);
}

}  // namespace
}  // namespace mahjong::testing
