// The riichi and kan checks of the human's buttons and the host's kan checks in riichi.

#include "rules_fixture.h"
#include "state/table_model.h"
#include "support/game_fixture.h"

namespace mahjong {
namespace {

using testing::codes;
using testing::fillHand;
using testing::fillQ;
using testing::GameFixture;
using testing::waitList;

class CheckTest : public GameFixture {
 protected:
  // The human's hand as the client shows it (slots 1..14), and Q counted from it.
  void showHand(const std::string& hand) {
    game.JyanTaku->Tehai_Pai_Kind[1].fill(0);
    int slot = 0;
    for (int c : codes(hand)) game.JyanTaku->Tehai_Pai_Kind[1][++slot] = c;
    game.ntQUICK(1);
  }
};

TEST_F(CheckTest, RiichiIsOfferedOnlyWhenTheRulesAllowIt) {
  struct Row {
    const char* what;
    const char* hand;
    int tilesLeft, riichi, opened;
    int expected;
  };
  const Row rows[] = {
      {"tenpai after a discard", "123m456p789s1177z9m", 4, 0, 0, 1},
      {"three tiles left", "123m456p789s1177z9m", 3, 0, 0, 0},
      {"after a chi, pon or open kan", "123m456p789s1177z9m", 30, 0, 1, 0},
      {"already in riichi", "123m456p789s1177z9m", 30, 1, 0, 0},
      {"seven pairs only", "1133m5577p2244s67z", 30, 0, 0, 1},
      {"thirteen orphans only", "19m19p19s12345677z", 30, 0, 0, 1},
      {"no discard leaves a wait", "1357m2468p1357s12z", 30, 0, 0, 0},
      {"found only by a complete split", "1111222333m4m99p5z", 30, 0, 0, 1},
  };
  for (const Row& r : rows) {
    showHand(r.hand);
    const Ints<38> before = game.Q;
    game.JyanTaku->Situation_Nokori = r.tilesLeft;
    game.richiko[0] = r.riichi;
    game.FUROED = r.opened;
    EXPECT_EQ(game.pREACHCHECK(), r.expected) << r.what;
    EXPECT_EQ(game.Q, before) << r.what;
  }
}

TEST_F(CheckTest, KansAreOfferedWithinTheLimits) {
  showHand("1111m456p789s1177z");
  game.JyanTaku->Situation_Nokori = 20;
  EXPECT_EQ(game.ntKNCHECK(), 1);
  EXPECT_EQ(game.uukk[1], 1);
  EXPECT_EQ(game.KNP, 1);
  EXPECT_EQ(game.KAKANDA, 0);

  game.pYNKIKN = {0, 0, 4, 0, 0};  // one seat has four kans
  EXPECT_EQ(game.ntKNCHECK(), 0);
  game.pYNKIKN = {0, 1, 1, 1, 1};  // four kans in all
  EXPECT_EQ(game.ntKNCHECK(), 0);
  game.pYNKIKN.fill(0);
  game.JyanTaku->Situation_Nokori = 0;
  EXPECT_EQ(game.ntKNCHECK(), 0);
  game.JyanTaku->Situation_Nokori = 20;
  game.DMKN[1] = 1;  // held four times at the riichi declaration
  EXPECT_EQ(game.ntKNCHECK(), 0);
  EXPECT_EQ(game.uukk[1], 0);
}

TEST_F(CheckTest, AddedKanAfterConcealedKan) {
  // A pon of circles 5 with the fourth in the hand, and four characters 1.
  showHand("1111m5p789s777z");
  game.JyanTaku->Tehai_Furo_Kind[1][1] = 2;
  game.JyanTaku->Tehai_Furo_Pai1[1][1] = 15;
  game.JyanTaku->Situation_Nokori = 20;
  EXPECT_EQ(game.ntKNCHECK(), 1);
  EXPECT_EQ(game.KNP, 2);
  EXPECT_EQ(game.KAKANDA, 1);
  EXPECT_EQ(game.uujj[15], 1);
  EXPECT_EQ(game.uukk[1], 1);
}

TEST_F(CheckTest, InRiichiAKanMayNotChangeAnyWait) {
  game.JyanTaku->Situation_Nokori = 20;
  game.richiko[0] = 1;

  // Waiting on the single 5z; the kan of 1m keeps that wait: offered.
  showHand("111m234p567s789s5z");
  game.pMACHI();
  game.ppRON = game.pRON;
  showHand("1111m234p567s789s5z");
  EXPECT_EQ(game.ntKNCHECK(), 1);
  EXPECT_EQ(game.uukk[1], 1);
  EXPECT_EQ(game.KNP, 1);

  // 5 6666 77 888 999 waits on 4 5 7 8 8 9 (the 6s were held four times at the riichi). A kan
  // of the 8s drawn later leaves 4 5 7 8 8: the first five waits agree, the sixth is lost, so
  // the kan is not offered.
  showHand("5666677888999m");
  game.pMACHI();
  ASSERT_EQ(waitList(game.pRON), (std::vector<int>{4, 5, 7, 8, 8, 9}));
  game.ppRON = game.pRON;
  game.DMKN.fill(0);
  game.DMKN[6] = 1;
  showHand("56666778888999m");
  EXPECT_EQ(game.ntDEKI(), 1);
  showHand("56666778888999m");
  EXPECT_EQ(game.ntKNCHECK(), 0);
  EXPECT_EQ(game.uukk[8], 0);
}

TEST_F(CheckTest, HostKanChecksInRiichi) {
  // 1112m waits on 2 and 3; after a kan of the 1s only on 2: the waits change.
  fillHand(game, 2, "1112m456p789s555z");
  game.mQUICK(2);
  game.mNANIMACHI(2, 0);
  ASSERT_EQ(waitList(game.RNN[2]), (std::vector<int>{2, 3}));
  fillHand(game, 2, "11112m456p789s555z");
  game.mQUICK(2);
  EXPECT_EQ(game.mDEKI(1, 1), 1);
  game.mQUICK(2);
  EXPECT_EQ(game.mDEKIKUN(1, 1), 1);

  // A single wait on 5z, the same after the kan of the 1s.
  fillHand(game, 2, "111m234p567s789s5z");
  game.mQUICK(2);
  game.mNANIMACHI(2, 0);
  ASSERT_EQ(waitList(game.RNN[2]), (std::vector<int>{35}));
  fillHand(game, 2, "1111m234p567s789s5z");
  game.mQUICK(2);
  EXPECT_EQ(game.mDEKI(1, 1), 0);

  // 5 6 777 8888 9999 waits on 4 6 7; without the 7s it waits on nothing.
  fillHand(game, 2, "5677788889999m");
  game.mQUICK(2);
  game.mNANIMACHI(2, 0);
  ASSERT_FALSE(waitList(game.RNN[2]).empty());
  fillHand(game, 2, "56777788889999m");
  game.mQUICK(2);
  EXPECT_EQ(game.mDEKIKUN(1, 7), 0);
}

}  // namespace
}  // namespace mahjong
