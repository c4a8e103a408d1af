// Call offers, the priority among answers, meld application, and wins on a discard.

#include "host/host_fixture.h"

namespace mahjong::testing {
namespace {

// A dealt table whose hands the tests then set slot by slot.
class Offers : public HostTest {
 protected:
  void SetUp() override {
    table(true);
    newMatch();
    forceDealer(1);
    game.mSENTAKU();
    for (auto& row : game.RNN) row.fill(0);
  }
  void setHand(int seat, std::initializer_list<int> tiles) {
    for (int slot = 1; slot <= 14; ++slot) {
      game.MQ_Kind[seat][slot] = 0;
      game.MQ_Aka[seat][slot] = 0;
    }
    int slot = 1;
    for (int t : tiles) game.MQ_Kind[seat][slot++] = t;
  }
};

struct ChiCase {
  std::initializer_list<int> hand;
  int discard;
  int chi;
};

class ChiShapes : public Offers, public ::testing::WithParamInterface<int> {};

TEST_P(ChiShapes, OfferTheShapesTheHandCanMake) {
  static const ChiCase kCases[] = {
      {{3, 4, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36}, 5, 1},
      {{4, 6, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36}, 5, 2},
      {{6, 7, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36}, 5, 3},
      {{3, 4, 6, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35}, 5, 4},
      {{2, 3, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36}, 1, 3},
      {{7, 8, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36}, 9, 1},
      {{8, 11, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36}, 9, 0},  // no run across suits
      {{27, 28, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36}, 29, 1},
      {{31, 32, 33, 33, 34, 34, 35, 35, 36, 36, 37, 37, 1}, 33, 0},  // no chi of winds
  };
  const ChiCase& c = kCases[GetParam()];
  setHand(2, c.hand);
  game.mPONCHIE(c.discard, 1);
  EXPECT_EQ(game.NKGOON[1][OFFER_CHI], c.chi);
}

INSTANTIATE_TEST_SUITE_P(Hands, ChiShapes, ::testing::Range(0, 9));

TEST_F(Offers, ChiOnlyForTheNextSeatAndNeverAtThreePlayers) {
  setHand(1, {3, 4, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36});
  setHand(3, {3, 4, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36});
  game.mPONCHIE(5, 4);  // seat 1 plays after seat 4
  EXPECT_EQ(game.NKGOON[0][OFFER_CHI], 1);
  EXPECT_EQ(game.NKGOON[2][OFFER_CHI], 0);
  game.GAME_JOIN = false;
  game.hito = 3;
  game.mPONCHIE(5, 3);
  EXPECT_EQ(game.NKGOON[0][OFFER_CHI], 0);
}

// A chi that would leave the human only tiles the swap rule bars is not offered; a shape that
// leaves one free tile is, and with the fourth meld the input's exception lets a barred tile go.
TEST_F(Offers, HumanChiNeverLeavesOnlyBarredTiles) {
  struct Row {
    const char* what;
    std::initializer_list<int> hand;
    int melds;
    int discard;
    int chi;
  };
  const Row rows[] = {
      {"called lowest, every tile left barred", {3, 3, 4, 5, 6, 6, 6}, 2, 3, 0},
      {"called lowest, a free tile left", {3, 3, 4, 5, 6, 6, 7}, 2, 3, CHI_CALLED_LOWEST},
      {"called highest, every tile left barred", {1, 1, 2, 3, 4, 4, 4}, 2, 4, 0},
      {"two melds' worth of tiles left", {3, 3, 4, 5, 6, 6, 6, 7, 8, 9}, 1, 3, CHI_CALLED_LOWEST},
      {"the fourth meld", {4, 5, 6, 6}, 3, 3, CHI_CALLED_LOWEST},
  };
  for (const Row& r : rows) {
    setHand(1, r.hand);
    game.mfurokazu[0] = r.melds;
    game.mPONCHIE(r.discard, 4);  // seat 4 discards, seat 1 plays next
    EXPECT_EQ(game.NKGOON[0][OFFER_CHI], r.chi) << r.what;
  }
}

TEST_F(Offers, PonAndKanLimits) {
  setHand(3, {5, 5, 5, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36});
  setHand(1, {5, 5, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36});
  game.mPONCHIE(5, 2);
  EXPECT_EQ(game.NKGOON[2][OFFER_PON], 1);
  EXPECT_EQ(game.NKGOON[2][OFFER_KAN], 1);
  EXPECT_EQ(game.NKGOON[0][OFFER_PON], 1);
  EXPECT_EQ(game.NKGOON[0][OFFER_KAN], 0);
  EXPECT_EQ(game.NKGOON[1][OFFER_PON], 0);  // the discarder itself

  game.mYNKIKN = {0, 2, 2, 0, 0};  // four kans in the hand already
  game.mPONCHIE(5, 2);
  EXPECT_EQ(game.NKGOON[2][OFFER_PON], 1);
  EXPECT_EQ(game.NKGOON[2][OFFER_KAN], 0);
  game.mYNKIKN = {0, 0, 0, 0, 0};

  game.mrichiko[2] = 1;  // riichi: no meld offers
  game.mPONCHIE(5, 2);
  EXPECT_EQ(game.NKGOON[2][OFFER_PON], 0);
  EXPECT_EQ(game.NKGOON[2][OFFER_KAN], 0);
  game.mrichiko[2] = 0;

  game.mNOKORI = 0;  // the last tile of the wall
  game.mPONCHIE(5, 2);
  EXPECT_EQ(game.NKGOON[2][OFFER_PON], 0);
  EXPECT_EQ(game.NKGOON[0][OFFER_PON], 0);
  game.mNOKORI = 30;
  game.ponchie_ryukyoku = 1;  // the discard ends the hand
  game.mPONCHIE(5, 2);
  EXPECT_EQ(game.NKGOON[2][OFFER_PON], 0);
  game.ponchie_ryukyoku = 0;

  game.mPONCHIE(0, 2);
  for (const auto& row : game.NKGOON) {
    for (int v : row) EXPECT_EQ(v, 0);
  }
}

// Seat 1 discards; which answers win.
TEST_F(Offers, ClaimPriorityFollowsTurnOrderAndNoDiscarderKeepsOne) {
  struct Case {
    int fe;
    int claimer;
    int priority;
  };
  const Case cases[] = {{1, 1, 1}, {1, 2, 3}, {1, 3, 2}, {1, 4, 1}, {2, 1, 1},
                        {2, 3, 3}, {2, 4, 2}, {3, 1, 2}, {3, 2, 1}, {4, 1, 3},
                        {4, 2, 2}, {4, 3, 1}, {0, 2, 1}, {0, 4, 1}};
  for (const Case& c : cases) {
    game.fe = c.fe;
    game.nknk[c.claimer - 1][6] = 0;
    game.WHICHFROM(c.claimer - 1, 6);
    EXPECT_EQ(game.nknk[c.claimer - 1][6], c.priority)
        << "discarder " << c.fe << " claimer " << c.claimer;
  }
}

TEST_F(Offers, PassingAWinOfferMakesTheSeatFuriten) {
  game.mNKGOON[2][OFFER_RON] = 2;  // even an invalid win offer counts
  game.FNKIND(2, 7, 0);
  EXPECT_EQ(game.Friten_mino[2], 1);
  EXPECT_EQ(game.Friten_minogo[2], 0);
  game.mrichiko[3] = 1;
  game.mNKGOON[3][OFFER_RON] = 1;
  game.FNKIND(3, 7, 0);
  EXPECT_EQ(game.Friten_minogo[3], 1);
  game.mNKGOON[1][OFFER_RON] = 0;
  game.FNKIND(1, 7, 0);
  EXPECT_EQ(game.Friten_mino[1], 0);
  EXPECT_EQ(game.nknk[1][7], 1);
}

// A whole call on the table, through the real turn controller and resolver.
class CallFlow : public HostTest {
 protected:
  void SetUp() override {
    table(true);
    newMatch();
    forceDealer(1);
  }
};

// Seat 1 throws a 5 of characters at once. Seat 2 could chi it and seat 3 pon it.
TEST_F(CallFlow, PonBeatsChiAndTheMeldIsApplied) {
  rig(merge({hand(1, {1, 1, 9, 9, 19, 19, 21, 21, 29, 29, 31, 32, 33}),
             hand(2, {3, 4, 11, 13, 17, 22, 26, 28, 32, 34, 35, 36, 37}),
             hand(3, {5, 5, 12, 14, 18, 23, 25, 27, 33, 34, 35, 36, 37}),
             {{53, 5}}}));
  game.infreym[27] = 1;  // seat 3's first 5 is red
  driver.policy.computerPons = true;
  driver.policy.computerChis = true;
  driver.policy.shapeDiscards = false;
  dealAndStart();
  driver.run(1.2);  // the deal; the human throws the fourteenth tile, the 5
  ASSERT_EQ(game.HO, 5);
  EXPECT_EQ(game.mNKGOON[1][OFFER_CHI], 1);
  EXPECT_EQ(game.mNKGOON[2][OFFER_PON], 1);
  driver.run(0.2);  // the human, with no offer, answers at once; the result follows
  ASSERT_GE(driver.log.size(), 3u);
  EXPECT_EQ(driver.log[2].type, 4);
  EXPECT_NEAR(driver.log[2].time - driver.log[1].time, 0.1, 1e-9);  // the call result's pause
  EXPECT_EQ(game.NKkind, 2);
  EXPECT_EQ(game.mFFKind, 2);
  const mgnkclmsgscript& r = *game.mgnkclmsg;
  EXPECT_EQ(r.Furo_Kind, 2);
  EXPECT_EQ(r.Furo_FFKind, 2);
  EXPECT_EQ(r.Furo_nFuro, 1);
  EXPECT_EQ(r.Furo_FromKind, 2);  // seat 1 sits across from seat 3
  EXPECT_EQ(r.Furo_PaiKind[1], 5);
  EXPECT_EQ(r.Furo_Aka[1], 1);  // from across: the hand's tiles at 1 and 3, the red first
  EXPECT_EQ(r.Furo_Aka[3], 0);
  EXPECT_EQ(game.STOCK21[2][5], 1);
  EXPECT_EQ(game.FUROKIND2[1][5], 1);
  EXPECT_EQ(game.mfurokazu[2], 1);
  EXPECT_EQ(game.HOTEJI[1], 0);
  EXPECT_EQ(game.mcompu_MO_ON, 1);
  EXPECT_EQ(game.mcompu_MO_FF, 3);
  for (int slot = 1; slot <= 11; ++slot) EXPECT_GT(r.MQ_Kind[slot], 0) << slot;
  EXPECT_EQ(r.MQ_Kind[12], 0);
  EXPECT_EQ(checkTiles(game), "");
  // The caller then discards; the hand goes on to its end with every tile accounted for.
  ASSERT_TRUE(runToHandEnd());
  EXPECT_EQ(driver.results.back().check, "");
}

TEST_F(CallFlow, ConcealedKanOpensANewDoraAndDrawsAReplacement) {
  rig(merge({hand(2, {7, 7, 7, 7, 11, 13, 17, 22, 26, 28, 32, 35, 36}), {{53, 37}}}));
  driver.policy.computerConcealedKans = true;
  dealAndStart();
  ASSERT_TRUE(runToHandEnd());
  EXPECT_EQ(game.STOCK31[1][7], 1);
  EXPECT_GE(game.mkunk, 1);
  EXPECT_EQ(game.DORA[1], doraAfterIndicator(game.M[129], true));
  EXPECT_EQ(game.mYNKIKN[2], 1);
  EXPECT_EQ(driver.results.back().check, "");
}

}  // namespace
}  // namespace mahjong::testing

namespace mahjong::testing {
namespace {

// Ron offers are evaluated on the spot. Nobody is on the first go-round here, so no
// first-turn yaku applies.
class RonOffers : public Offers {
 protected:
  void SetUp() override {
    Offers::SetUp();
    for (int s = 1; s <= 4; ++s) game.mNPHO[s] = 3;
    game.sutecount = 12;
    game.Tumo = 0;
    game.fe = 2;
    game.DORA.fill(0);  // no dora: the values below are those of the yaku alone
  }
  void ready(int seat, std::initializer_list<int> tiles) {
    setHand(seat, tiles);
    game.mQUICK(seat);
    game.mNANIMACHI(seat, 0);
  }
};

TEST_F(RonOffers, HumanSeesInvalidAndMangan) {
  ready(1, {2, 3, 4, 6, 7, 8, 12, 13, 14, 31, 31, 21, 22});  // no yaku on 23
  game.HO = 23;
  game.mPONCHIE(23, 2);
  EXPECT_EQ(game.NKGOON[0][OFFER_RON], 2);
  EXPECT_EQ(game.mghomsg->NAVI_CYONBO[0], 1);

  ready(1, {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9});  // nine gates: any wait is a limit hand
  game.HO = 5;
  game.mPONCHIE(5, 2);
  EXPECT_EQ(game.NKGOON[0][OFFER_RON], 100);
  EXPECT_EQ(game.mghomsg->NAVI_CYONBO[0], 0);
}

TEST_F(RonOffers, ComputerWithAnInvalidWinGetsNoOfferAndIsFuriten) {
  ready(3, {2, 3, 4, 6, 7, 8, 12, 13, 14, 31, 31, 21, 22});
  game.HO = 23;
  game.mPONCHIE(23, 2);
  EXPECT_EQ(game.NKGOON[2][OFFER_RON], 0);
  EXPECT_EQ(game.Friten_mino[2], 1);
  EXPECT_EQ(game.Friten_minogo[2], 0);
  game.Friten_mino[2] = 0;
  game.mrichiko[2] = 1;  // in riichi the win is valid: riichi is a yaku
  game.mPONCHIE(23, 2);
  EXPECT_EQ(game.NKGOON[2][OFFER_RON], 1);
  // A riichi seat gets the ron and nothing else.
  EXPECT_EQ(game.NKGOON[2][OFFER_PON], 0);
}

struct LastPlaceCase {
  const char* name;
  int mode;
  int hand;
  std::array<int, 5> points;
  bool offered;
  bool limitHand = false;  // a full flush (haneman) in place of all simples
};

class LastPlace : public RonOffers, public ::testing::WithParamInterface<LastPlaceCase> {};

// In the last hand a computer non-dealer in last place does not take a small win that
// leaves it last, but takes a limit hand that does; the trial settlement leaves no trace.
TEST_P(LastPlace, SmallWinThatStaysLastIsRefused) {
  const LastPlaceCase c = GetParam();
  game.GAME_MODE = c.mode;
  game.rule[RULE_LENGTH] = 0;
  game.TONKYOKU = c.hand;
  game.MYOY = 1;
  game.TOKUU = c.points;
  game.RIICHBOU = 0;
  game.HONBA = 0;
  if (c.limitHand) {
    ready(3, {11, 12, 13, 14, 15, 16, 17, 18, 19, 12, 13, 16, 16});  // waits 11 / 14
  } else {
    ready(3, {2, 3, 4, 6, 7, 8, 15, 16, 17, 26, 26, 22, 23});  // all simples, waits 21 / 24
  }
  game.HO = c.limitHand ? 14 : 24;
  game.mgoumsg->KYOKU_Fan[0] = 0;
  game.mPONCHIE(game.HO, 2);
  EXPECT_EQ(game.NKGOON[2][OFFER_RON], c.offered ? 1 : 0);
  EXPECT_EQ(game.Friten_mino[2], c.offered ? 0 : 1);
  EXPECT_EQ(game.TOKUU, c.points);
  EXPECT_EQ(game.mgoumsg->KYOKU_Fan[0], 0);
  EXPECT_EQ(game.mgoumsg->KYOKU_Syuusi_Tensu[0][3], 0);
}

INSTANTIATE_TEST_SUITE_P(Standings, LastPlace,
                         ::testing::Values(LastPlaceCase{"LastAndStaysLast",
                                                         GameController::MODE_JIYUTAIKYOKU,
                                                         4,
                                                         {0, 40000, 30000, 10000, 20000},
                                                         false},
                                           LastPlaceCase{"LiftedOutOfLast",
                                                         GameController::MODE_JIYUTAIKYOKU,
                                                         4,
                                                         {0, 40000, 30000, 19500, 20000},
                                                         true},
                                           LastPlaceCase{"NotTheLastHand",
                                                         GameController::MODE_JIYUTAIKYOKU,
                                                         3,
                                                         {0, 40000, 30000, 10000, 20000},
                                                         true},
                                           LastPlaceCase{"ChallengeSeriesTakesIt",
                                                         GameController::MODE_SASIUMASEN,
                                                         4,
                                                         {0, 40000, 30000, 10000, 20000},
                                                         true},
                                           LastPlaceCase{"LimitHandThatStaysLast",
                                                         GameController::MODE_JIYUTAIKYOKU,
                                                         4,
                                                         {0, 40000, 60000, 0, 30000},
                                                         true,
                                                         true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mahjong::testing

namespace mahjong::testing {
namespace {

class CallPriority : public HostTest {
 protected:
  void SetUp() override {
    table(true);
    newMatch();
    driver.policy.shapeDiscards = false;
    driver.autoConfirm = false;
  }
};

struct ChiAnswerCase {
  std::initializer_list<int> humanTiles;
  int answered;
  int applied;
  std::array<int, 4> meld;
};

class ChiAnswer : public CallPriority, public ::testing::WithParamInterface<int> {};

// Seat 4 deals and throws a 5; the human (next in turn) calls chi naming a shape.
TEST_P(ChiAnswer, OneShapeOfferIgnoresTheNamedShapeSeveralUseIt) {
  static const ChiAnswerCase kCases[] = {
      {{3, 4, 11, 11, 19, 19, 21, 21, 29, 29, 31, 31, 32}, 3, 1, {0, 5, 3, 4}},
      {{3, 4, 6, 11, 19, 19, 21, 21, 29, 29, 31, 31, 32}, 2, 2, {0, 5, 4, 6}},
      {{3, 4, 6, 11, 19, 19, 21, 21, 29, 29, 31, 31, 32}, 1, 1, {0, 5, 3, 4}},
  };
  const ChiAnswerCase& c = kCases[GetParam()];
  forceDealer(4);
  rig(merge({hand(1, c.humanTiles), {{53, 5}}}));
  driver.policy.humanChis = true;
  driver.policy.humanChiShape = c.answered;
  dealAndStart();
  driver.run(2.0);  // the deal, seat 4's discard after the speed delay, the human's answer
  EXPECT_EQ(game.NKkind, 1);
  EXPECT_EQ(game.HOST_ChieKind, c.applied);
  const mgnkclmsgscript& r = *game.mgnkclmsg;
  EXPECT_EQ(r.Furo_Kind, 1);
  EXPECT_EQ(r.Furo_FromKind, 3);  // from the seat before
  for (int x = 1; x <= 3; ++x) EXPECT_EQ(r.Furo_PaiKind[x], c.meld[x]) << x;
  EXPECT_EQ(game.MU_FF, 1);
  EXPECT_EQ(checkTiles(game), "");
  // The human then discards and the hand goes on to its end.
  driver.autoConfirm = true;
  ASSERT_TRUE(runToHandEnd());
  EXPECT_EQ(driver.results.back().check, "");
}

INSTANTIATE_TEST_SUITE_P(Answers, ChiAnswer, ::testing::Range(0, 3));

// Seat 2 deals and throws a 5 the human holds three of: the human's open kan.
TEST_F(CallPriority, OpenKanDrawsAReplacementAfterTheReadyAnswer) {
  forceDealer(2);
  rig(merge({hand(1, {5, 5, 5, 11, 19, 19, 21, 21, 29, 29, 31, 31, 32}), {{53, 5}}}));
  driver.policy.humanOpenKans = true;
  driver.policy.computerPons = true;
  dealAndStart();
  driver.run(2.0);
  EXPECT_EQ(game.NKkind, 4);
  EXPECT_EQ(game.mFFKind, 0);
  EXPECT_EQ(game.STOCK41[0][5], 1);
  EXPECT_EQ(game.mkunk, 1);
  EXPECT_EQ(game.mgnkclmsg->MO_FF, 1);  // the replacement tile goes to the caller
  EXPECT_EQ(game.mYNKIKN[1], 1);
  driver.run(2.0);  // the client shows the kan and answers "ready"; the go-ahead follows
  EXPECT_EQ(game.mgnkclmsg->Nk, 9);
  EXPECT_EQ(checkTiles(game), "");
  driver.autoConfirm = true;
  ASSERT_TRUE(runToHandEnd());
  EXPECT_EQ(driver.results.back().check, "");
}

// Seat 2 deals and declares riichi with a 37 the human could win on. The human passes: the
// held stick is paid when the answers are resolved, and the human is furiten.
TEST_F(CallPriority, HeldRiichiStickIsPaidWhenTheWinIsPassed) {
  forceDealer(2);
  rig(merge({hand(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 34}),
             hand(1, {21, 22, 23, 24, 25, 26, 27, 28, 29, 37, 37, 19, 19}),
             {{53, 37}}}));
  driver.policy.computerRiichi = true;
  driver.policy.humanTakesWins = false;
  dealAndStart();
  driver.run(1.2 + 1.76 + 0.46);  // the deal, the announcement, its acknowledgement, the notice
  EXPECT_EQ(game.REECHGEN, 2);    // held while the human may win on it
  EXPECT_EQ(game.TOKUU[2], 25000);
  EXPECT_GT(game.mNKGOON[0][OFFER_RON], 0);
  driver.run(0.2);  // the human passes; the draw after the passed call follows
  EXPECT_EQ(game.TOKUU[2], 24000);
  EXPECT_EQ(game.RIICHBOU, 1);
  EXPECT_EQ(game.mgnkclmsg->RIICHIFF, 2);
  EXPECT_EQ(game.Friten_mino[0], 1);
  EXPECT_EQ(game.mrichiko[1], 1);  // no call: the one-shot chance stays
}

}  // namespace
}  // namespace mahjong::testing

namespace mahjong::testing {
namespace {

// The human pons a 5 of circles with its red five, then draws the fourth 5 and extends the
// pon: the three pon tiles keep their red flags from the table model.
TEST_F(CallPriority, AddedKanExtendsThePonWithItsRedFlags) {
  forceDealer(2);
  rig(merge({hand(1, {15, 15, 1, 1, 9, 9, 19, 21, 21, 29, 29, 31, 32}),
             hand(2, {2, 3, 4, 6, 7, 8, 12, 13, 14, 22, 23, 24, 26}),
             {{53, 15}, {54, 33}, {55, 34}, {56, 35}, {57, 15}}}));
  game.infreym[1] = 2;  // the human's first 15 is the red one
  driver.policy.humanPons = true;
  driver.policy.humanAddedKans = true;
  dealAndStart();
  driver.run(4.0);  // the pon and its meld shown
  ASSERT_EQ(game.STOCK21[0][15], 1);
  const int ponFrom = game.JyanTaku->Tehai_Furo_FromKind[1][1];
  const std::array<int, 4> ponRed = {0, game.JyanTaku->Tehai_Furo_Aka1[1][1],
                                     game.JyanTaku->Tehai_Furo_Aka2[1][1],
                                     game.JyanTaku->Tehai_Furo_Aka3[1][1]};
  EXPECT_EQ(ponFrom, 1);  // from the next seat: the hand gives positions 1 and 2, the red first
  EXPECT_EQ(ponRed[1], 1);
  EXPECT_EQ(ponRed[1] + ponRed[2] + ponRed[3], 1);
  const int unseen = game.NOPAI[15];
  driver.run(4.0);  // three draws, then the human draws the fourth 5 and extends the pon
  ASSERT_EQ(game.STOCK41[0][15], 1);
  EXPECT_EQ(game.STOCK21[0][15], 0);
  EXPECT_EQ(game.FUROKIND0[4][15], 1);
  EXPECT_EQ(game.FUROKIND0[1][15], 1);  // the pon row keeps the pon
  EXPECT_EQ(game.NOPAI[15], unseen - 1);
  EXPECT_EQ(game.mfurokazu[0], 1);
  EXPECT_EQ(game.mkunk, 1);
  const mgnkclmsgscript& r = *game.mgnkclmsg;
  EXPECT_EQ(r.Furo_Kind, 5);
  EXPECT_EQ(r.Furo_nFuro, 1);
  for (int x = 1; x <= 3; ++x) EXPECT_EQ(r.Furo_Aka[x], ponRed[x]) << x;
  EXPECT_EQ(r.Furo_Aka[4], 0);
  for (int x = 1; x <= 4; ++x) EXPECT_EQ(r.Furo_PaiKind[x], 15);
  EXPECT_EQ(checkTiles(game), "");
}

// The human's discard could be won on by seat 2 and called for a pon by seat 3: the win.
TEST_F(CallPriority, WinBeatsPon) {
  forceDealer(1);
  rig(merge({hand(1, {1, 1, 9, 9, 19, 19, 21, 21, 29, 29, 31, 32, 33}),
             hand(2, {3, 4, 13, 14, 15, 22, 23, 24, 26, 27, 28, 16, 16}),
             hand(3, {5, 5, 11, 12, 17, 18, 25, 27, 33, 34, 35, 36, 37}),
             {{53, 5}}}));
  driver.policy.computerPons = true;
  dealAndStart();
  driver.run(20.0);
  ASSERT_EQ(driver.results.size(), 1u);
  EXPECT_EQ(driver.results[0].kind, 1);
  EXPECT_EQ(driver.results[0].winner, 2);
  EXPECT_EQ(game.STOCK21[2][5], 0);
  EXPECT_EQ(driver.results[0].check, "");
}

}  // namespace
}  // namespace mahjong::testing

namespace mahjong::testing {
namespace {

TEST_F(CallPriority, AnAnswerWithNoOfferPendingChangesNothing) {
  forceDealer(1);
  game.mSENTAKU();
  game.NKpeek = 0;
  game.NKkind = 2;  // the last call resolved
  game.mFFKind = 2;
  const auto hands = game.MQ_Kind;
  const auto melds = game.STOCK21;
  int handed = 0;
  ScriptedSeat human;
  human.onReceive = [&handed](GameController&, int) { ++handed; };
  human.sit(game, 1, 1);
  game.mgnkmsg->FROM = 0;
  game.mgnkmsg->Nk = CALL_PASS;
  EXPECT_EQ(game.MWHO(0), 0);
  EXPECT_EQ(game.MQ_Kind, hands);
  EXPECT_EQ(game.STOCK21, melds);
  EXPECT_EQ(game.mfurokazu[2], 0);
  EXPECT_FALSE(game.timer_mwho_on);
  driver.run(1.0);
  EXPECT_EQ(handed, 0);
}

}  // namespace
}  // namespace mahjong::testing
