// Drawn hands: the end-of-hand test after a discard and its settlement.

#include "host/host_fixture.h"

namespace mahjong::testing {
namespace {

// Each test starts from a dealt four-player hand with waits and nagashi flags wiped, so leftovers
// of the deal cannot change what RYPERIOD returns.
class DrawnHand : public HostTest {
 protected:
  void SetUp() override {
    table(true);
    newMatch();
    game.mSENTAKU();
    for (auto& row : game.RNN) row.fill(0);
    game.HOTEJI.fill(0);  // nobody keeps nagashi mangan unless a test says so
    game.fe = 1;
    game.HO = 5;
    game.canselji = 0;
  }
  // One non-zero entry in the seat's row is enough to count as tenpai; the concealed tiles stay as
  // dealt.
  void tenpai(int seat) { game.RNN[seat][1] = 9; }
};

// Both arrays are indexed by seat from 1, so slot 0 is padding, as is slot 4 at a three-player
// table.
struct PaymentCase {
  bool four;
  std::array<bool, 5> tenpai;
  std::array<int, 5> change;
};

class ExhaustiveDraw : public DrawnHand, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(ExhaustiveDraw, PaysTheTenpaiSeats) {
  const PaymentCase c = GetParam();
  // SetUp has already dealt for four, so the case's table size needs a new match and the same
  // wiping again.
  table(c.four);
  newMatch();
  game.mSENTAKU();
  for (auto& row : game.RNN) row.fill(0);
  game.HOTEJI.fill(0);
  for (int s = 1; s <= game.hito; ++s) {
    if (c.tenpai[s]) tenpai(s);
  }
  const auto before = game.TOKUU;
  game.mNOKORI = 0;
  game.fe = 2;
  EXPECT_EQ(game.RYPERIOD(1), 2);
  EXPECT_EQ(game.mgoumsg->KYOKU_Kind[0], 2);
  for (int s = 1; s <= game.hito; ++s) {
    EXPECT_EQ(game.TOKUU[s] - before[s], c.change[s]) << "seat " << s;
    EXPECT_EQ(game.mgoumsg->KYOKU_Syuusi_Houraten[0][s], c.change[s]);
    EXPECT_EQ(game.mgoumsg->KYOKU_Syuusi_Tenpai[0][s], c.tenpai[s] ? 1 : 0);
    EXPECT_EQ(game.mgoumsg->KYOKU_Open[0][s], c.tenpai[s] ? 1 : 0);
    EXPECT_EQ(game.mgoumsg->KYOKU_Syuusi_Tensu[0][s], game.TOKUU[s]);
  }
  // The turn controller, not the check, advances the round here.
  EXPECT_EQ(game.mgoumsg->Situation_Kyoku, 0);
}

// Unless no seat or every seat is tenpai, 3000 points change hands. With four players, a lone
// tenpai seat collects 1000 from each of three, two collect 1500 each, and three share the 3000
// paid by the last. With three players, a lone tenpai seat gets 1500 from each of two.
INSTANTIATE_TEST_SUITE_P(
    Tenpai, ExhaustiveDraw,
    ::testing::Values(PaymentCase{true, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                      PaymentCase{true, {0, 1, 0, 0, 0}, {0, 3000, -1000, -1000, -1000}},
                      PaymentCase{true, {0, 1, 0, 1, 0}, {0, 1500, -1500, 1500, -1500}},
                      PaymentCase{true, {0, 1, 1, 0, 1}, {0, 1000, 1000, -3000, 1000}},
                      PaymentCase{true, {0, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
                      PaymentCase{false, {0, 0, 1, 0, 0}, {0, -1500, 3000, -1500, 0}},
                      PaymentCase{false, {0, 1, 0, 1, 0}, {0, 1500, -3000, 1500, 0}},
                      PaymentCase{false, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}}));

TEST_F(DrawnHand, LastTileEndsTheHandInThePreCheckWithoutSettling) {
  game.mNOKORI = 0;
  tenpai(1);
  const auto before = game.TOKUU;
  EXPECT_EQ(game.RYPERIOD(0), 1);
  EXPECT_EQ(game.ponchie_ryukyoku, 1);
  EXPECT_EQ(game.mgoumsg->KYOKU_Kind[0], 0);
  EXPECT_EQ(game.TOKUU, before);
  // The flag is worked out afresh on each call, so tiles left in the wall bring it back to 0.
  game.mNOKORI = 5;
  EXPECT_EQ(game.RYPERIOD(0), 0);
  EXPECT_EQ(game.ponchie_ryukyoku, 0);
}

TEST_F(DrawnHand, FourRiichiAbortsButTheLastTileMakesItAnExhaustiveDraw) {
  // Entry 0 is seat 1 here, unlike the arrays indexed by seat; both 1 and 2 count as riichi.
  game.mrichiko = {1, 2, 2, 1};
  game.mNOKORI = 10;
  EXPECT_EQ(game.RYPERIOD(1), 4);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(game.mgoumsg->KYOKU_Syuusi_Tenpai[0][s], 1);
  // The four riichi still stand, so this shows that the empty wall takes precedence over the
  // abort.
  game.mNOKORI = 0;
  EXPECT_EQ(game.RYPERIOD(1), 2);
}

TEST_F(DrawnHand, FourWindsNeedOneDiscardEachOfTheSameWindAndNoMeld) {
  for (int s = 1; s <= 4; ++s) {
    game.mNPHO[s] = 1;
    game.KOHO[s][32] = 1;
  }
  game.HO = 32;
  game.mNOKORI = 60;
  game.mfurokazu[2] = 1;  // a concealed kan before the fourth discard
  EXPECT_EQ(game.RYPERIOD(1), 0);
  game.mfurokazu[2] = 0;
  game.KOHO[3][32] = 0;
  game.KOHO[3][31] = 1;
  EXPECT_EQ(game.RYPERIOD(1), 0);
  game.KOHO[3][32] = 1;
  EXPECT_EQ(game.RYPERIOD(1), 5);
  EXPECT_EQ(game.mgoumsg->KYOKU_Syuusi_Houraten[0][1], 0);
}

TEST_F(DrawnHand, FourKansEndTheHandOnlyWhenSharedAndThreePlayersNeverAbortOnWindsOrRiichi) {
  game.mNOKORI = 30;
  // One seat holding all four kans plays on; the 3 and 1 split below ends the hand.
  game.mYNKIKN = {0, 4, 0, 0, 0};
  EXPECT_EQ(game.RYPERIOD(1), 0);
  game.mYNKIKN = {0, 3, 1, 0, 0};
  EXPECT_EQ(game.RYPERIOD(1), 3);

  table(false);
  newMatch();
  game.mSENTAKU();
  game.HOTEJI.fill(0);
  game.mNOKORI = 30;
  game.mrichiko = {1, 1, 1, 1};
  for (int s = 1; s <= 4; ++s) {
    game.mNPHO[s] = 1;
    game.KOHO[s][31] = 1;
  }
  game.HO = 31;
  EXPECT_EQ(game.RYPERIOD(1), 0);
}

TEST_F(DrawnHand, SimpleDiscardEndsNagashiAndTheDrawnHandRecordsItsIndicatorsInEntryOne) {
  game.HOTEJI.fill(1);
  game.fe = 3;
  // HO is judged for the discarder in fe: 14 clears seat 3's flag, while the terminal 19 leaves
  // seat 2's set.
  game.HO = 14;
  game.mNOKORI = 20;
  game.RYPERIOD(0);
  EXPECT_EQ(game.HOTEJI[3], 0);
  game.HO = 19;
  game.fe = 2;
  game.RYPERIOD(0);
  EXPECT_EQ(game.HOTEJI[2], 1);

  game.HOTEJI.fill(0);
  // With mkunk at 1, two indicators are recorded, from wall positions 127 and 129, and the third
  // slot stays 0.
  game.mkunk = 1;
  game.mNOKORI = 0;
  game.RYPERIOD(1);
  EXPECT_EQ(game.mgoumsg->KYOKU_OmoteDora_Kind[1][1], game.M[127]);
  EXPECT_EQ(game.mgoumsg->KYOKU_OmoteDora_Kind[1][2], game.M[129]);
  EXPECT_EQ(game.mgoumsg->KYOKU_OmoteDora_Kind[1][3], 0);
  EXPECT_EQ(game.mgoumsg->KYOKU_OmoteDora_Kind[0][1], 0);
}

TEST_F(DrawnHand, NagashiPaysOnlyTheLowestSeatAndNoTenpaiPayments) {
  game.HOTEJI = {0, 0, 1, 1, 0};
  tenpai(1);
  game.mNOKORI = 0;
  game.fe = 4;
  game.HO = 9;
  game.MYOY = 1;
  const int total = tableTotal(game);
  const auto before = game.TOKUU;
  EXPECT_EQ(game.RYPERIOD(1), 9);
  EXPECT_EQ(game.mgoumsg->Fukuron, 2);
  EXPECT_EQ(game.mgoumsg->KYOKU_Jyansi[0], 2);
  EXPECT_EQ(game.TOKUU[2] - before[2], 8000);
  // Seat 1 pays double as dealer: 4000 + 2000 + 2000 = 8000. A tenpai payment on top would give
  // this lone tenpai seat 3000 back and show -1000.
  EXPECT_EQ(game.TOKUU[1] - before[1], -4000);
  EXPECT_EQ(game.TOKUU[3] - before[3], -2000);
  EXPECT_EQ(checkPoints(game, total), "");
  // Nagashi is advanced like a win: the round has moved on.
  EXPECT_EQ(game.MYOY, 2);
}

}  // namespace
}  // namespace mahjong::testing
