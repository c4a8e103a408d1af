// The hand-over between referee and client, its pacing on the virtual clock, and the turn
// controller's handling of riichi and the computer players' discards.

#include <cmath>
#include <utility>
#include <vector>

#include "host/host_fixture.h"

namespace mahjong::testing {
namespace {

bool near(double a, double b) {
  return std::fabs(a - b) < 1e-6;
}

TEST_F(HostTest, HandOverEntriesIgnoreUnknownTypes) {
  table(true);
  int calls = 0;
  ScriptedSeat human;
  human.onReceive = [&calls](GameController&, int) { ++calls; };
  human.sit(game, 1, 1);
  mghomsgscript* before = game.ghomsg;
  game.ClientReceive(3);
  game.ClientReceive(0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(game.ghomsg, before);
  game.ghomsg->EP = 11;
  game.Hostreceive(5);
  EXPECT_EQ(game.ghomsg->EP, 11);
}

TEST_F(HostTest, ReplyRecordCopiesExactlyItsEightFields) {
  table(true);
  newMatch();
  game.mSENTAKU();
  game.PLFF.fill(0);
  mghomsgscript& from = *game.gkirumsg;
  from.EP = EP_ACKNOWLEDGE;
  from.GO = 50;
  from.KO_CL = 1;
  from.lpno = 2;  // a computer seat index: the pass only counts it and returns
  from.NakinasiFlag = 0;
  from.PKind = 7;
  from.RYUKYOKU = 0;
  from.xm = 4;
  from.TE_Kind[3] = 9;
  from.NKGOON[0][OFFER_PON] = 1;
  game.ghomsg->TE_Kind[3] = 5;
  game.Pcompu[0] = 0;
  game.Hostreceive(HOST_CLIENT_REPLY);
  EXPECT_EQ(game.ghomsg->EP, 50);
  EXPECT_EQ(game.ghomsg->GO, 50);
  EXPECT_EQ(game.ghomsg->PKind, 7);
  EXPECT_EQ(game.ghomsg->xm, 4);
  EXPECT_EQ(game.ghomsg->lpno, 2);
  EXPECT_EQ(game.ghomsg->TE_Kind[3], 5);
  EXPECT_EQ(game.ghomsg->NKGOON[0][OFFER_PON], 0);
  EXPECT_EQ(game.PLFF[2], 1);  // counted; the pass waits for the human
}

TEST_F(HostTest, TurnNoticeLosesItsOneShotFieldsAfterTheClientHasReadThem) {
  table(true);
  int seenRn = -1;
  ScriptedSeat human;
  human.onReceive = [&](GameController& g, int kind) {
    if (kind == MSG_TURN) seenRn = g.ghomsg->RN;
  };
  human.sit(game, 1, 1);
  game.mghomsg->RN = 100;
  game.mghomsg->RIICHIFF = 2;
  game.mghomsg->NKGOON[0][OFFER_RON] = 1;
  game.mghomsg->NKGOON[3][OFFER_CHI] = 4;
  game.mghomsg->GO = 50;
  game.mghomsg->HO = 13;
  game.ClientReceive(MSG_TURN);
  EXPECT_EQ(seenRn, 100);
  EXPECT_EQ(game.ghomsg, game.mghomsg);
  EXPECT_EQ(game.mghomsg->RN, 0);
  EXPECT_EQ(game.mghomsg->RIICHIFF, 0);
  EXPECT_EQ(game.mghomsg->NKGOON[0][OFFER_RON], 0);
  EXPECT_EQ(game.mghomsg->NKGOON[3][OFFER_CHI], 0);
  EXPECT_EQ(game.mghomsg->GO, 0);
  EXPECT_EQ(game.mghomsg->HO, 13);
}

TEST_F(HostTest, HandStartFollowsTheOpeningTimeline) {
  table(true);
  driver.startMatch(0);
  driver.run(10.0);
  ASSERT_GE(driver.log.size(), 1u);
  EXPECT_EQ(driver.log[0].type, 1);
  // 0.3 set-up, 0.2 banner, 1.98 letters, 0.2 fade, 0.28 round banner, 0.6 hand start.
  EXPECT_TRUE(near(driver.log[0].time, 3.56)) << driver.log[0].time;
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JONG);
  // From the first turn exchange on, the host's and the client's turn records are one.
  EXPECT_EQ(game.mghomsg, game.ghomsg);
  EXPECT_EQ(game.lphomsg, game.ghomsg);
}

// Starting a routine over one still waiting in its handle is a fault of the flow: debug
// builds stop there. Otherwise a message to the client is still handed over once, at the
// first start's time, while the pause before the client's wait state starts afresh.
using HostRoutineDeathTest = HostTest;

TEST_F(HostRoutineDeathTest, SecondStartKeepsAMessageOnceAndRestartsAPause) {
  table(true);
  std::vector<std::pair<int, double>> handed;
  ScriptedSeat human;
  human.onReceive = [&](GameController&, int kind) {
    handed.emplace_back(kind, engine.routines.now());
  };
  human.sit(game, 1, 1);
  const double t0 = engine.routines.now();
  game.ontimer_oumsg();
  game.ontimer_mwho();
  engine.routines.advance(0.05);
  EXPECT_DEBUG_DEATH(game.ontimer_oumsg(), "started over a routine");
  EXPECT_DEBUG_DEATH(game.ontimer_mwho(), "started over a routine");
  engine.routines.advance(1.0);
  ASSERT_EQ(handed.size(), 2u);
  for (const auto& [type, time] : handed) EXPECT_TRUE(near(time - t0, 0.1)) << type;
  EXPECT_FALSE(game.timer_oumsg_on);
  EXPECT_FALSE(game.timer_mwho_on);

  const double t1 = engine.routines.now();
  game.ontimer_pChange3();
  engine.routines.advance(1.0);
  EXPECT_DEBUG_DEATH(game.ontimer_pChange4(), "started over a routine");
#ifdef NDEBUG
  engine.routines.advance(0.5);  // past the first pause's end: the pause was replaced
  EXPECT_TRUE(game.timer_pChange_on);
  EXPECT_EQ(engine.routines.pending(), 1u);
  engine.routines.advance(1.4);  // the second pause ends 1.8 s after its start
  EXPECT_FALSE(game.timer_pChange_on);
  EXPECT_EQ(engine.routines.pending(), 0u);
#endif
  (void)t1;
}

struct SpeedCase {
  bool four;
  int setting;
  double delay;
};

class DiscardPacing : public HostTest, public ::testing::WithParamInterface<SpeedCase> {};

// A computer's discard notice reaches the client the speed delay after the acknowledgement
// (which the client sends 0.1 s after the previous notice); the human's own discard at once
// (the stand-in human discards as soon as its draw is shown, 0.1 s after the notice).
TEST_P(DiscardPacing, ComputerNoticesWaitTheSpeedDelayAndTheHumansGoAtOnce) {
  const SpeedCase c = GetParam();
  table(c.four);
  game.rule[RULE_SPEED] = c.setting;
  driver.startMatch(0);
  ASSERT_TRUE(runToHandEnd());
  int computerGaps = 0;
  int humanGaps = 0;
  for (std::size_t i = 1; i < driver.log.size(); ++i) {
    const HandedOver& prev = driver.log[i - 1];
    const HandedOver& cur = driver.log[i];
    if (prev.type != MSG_TURN || cur.type != MSG_TURN || prev.nk != CALL_NONE) continue;
    if (cur.ep >= 13 && cur.ep <= 18) {
      EXPECT_TRUE(near(cur.time - prev.time, 0.1 + c.delay)) << cur.time - prev.time;
      ++computerGaps;
    } else if (cur.ep == discardEvent(1, false)) {
      EXPECT_TRUE(near(cur.time - prev.time, 0.1)) << cur.time - prev.time;
      ++humanGaps;
    }
  }
  EXPECT_GT(computerGaps, 5);
  EXPECT_GT(humanGaps, 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DiscardPacing,
                         ::testing::Values(SpeedCase{true, 0, 0.455}, SpeedCase{true, 1, 0.32},
                                           SpeedCase{true, 2, 0.236}, SpeedCase{false, 2, 0.246}));

class RiichiFlow : public HostTest {
 protected:
  // Seat `seat` deals a hand waiting on the north wind alone, and its fourteenth tile is a
  // red dragon, which it throws with riichi.
  void dealReady(int seat) {
    table(true);
    newMatch();
    forceDealer(seat);
    rig(merge({hand(seat, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 34}), {{53, 37}}}));
  }
};

TEST_F(RiichiFlow, HumanRiichiIsAnnouncedThenProcessedAfterTheAcknowledgementWithItsStick) {
  dealReady(1);
  driver.policy.humanRiichi = true;
  dealAndStart();
  driver.run(6.0);
  int announced = -1;
  for (std::size_t i = 0; i < driver.log.size(); ++i) {
    if (driver.log[i].type == MSG_TURN &&
        driver.log[i].ep == discardEvent(1, true) + EP_ANNOUNCEMENT)
      announced = static_cast<int>(i);
  }
  ASSERT_GE(announced, 0);
  const HandedOver& a = driver.log[announced];
  const HandedOver& b = driver.log[announced + 1];
  EXPECT_EQ(a.riichbou, 0);  // no stick on the announcement
  EXPECT_EQ(b.type, 2);
  EXPECT_EQ(b.ep, 12);
  EXPECT_TRUE(near(b.time - a.time, 1.76)) << b.time - a.time;
  EXPECT_EQ(b.riichbou, 1);
  EXPECT_EQ(game.TOKUU[1], 24000);
  EXPECT_GT(game.mrichiko[0], 0);
  EXPECT_EQ(game.doubree[1], 1);  // the first discard of the hand, no call on the table
  int processed = 0;
  for (const auto& h : driver.log)
    processed += h.type == MSG_TURN && h.ep == discardEvent(1, true) ? 1 : 0;
  EXPECT_EQ(processed, 1);
  EXPECT_FALSE(game.timer_action_on);
}

TEST_F(RiichiFlow, ComputerRiichiIsAnnouncedWithoutTheSpeedDelay) {
  dealReady(2);
  game.rule[RULE_SPEED] = 0;
  driver.policy.computerRiichi = true;
  dealAndStart();
  driver.run(6.0);
  ASSERT_GE(driver.log.size(), 3u);
  EXPECT_EQ(driver.log[0].type, 1);
  EXPECT_EQ(driver.log[1].type, 2);
  EXPECT_EQ(driver.log[1].ep, 24);
  // The dealer's turn opens with the deal's acknowledgement; the announcement comes at once.
  EXPECT_TRUE(near(driver.log[1].time - driver.log[0].time, 14 * 0.0825));
  EXPECT_EQ(driver.log[2].ep, 14);
  EXPECT_TRUE(near(driver.log[2].time - driver.log[1].time, 1.76 + 0.455));
  EXPECT_EQ(driver.log[1].riichbou, 0);
  EXPECT_EQ(driver.log[2].riichbou, 1);
}

// The computer's choice: a five held as a red and a plain copy goes as the plain copy; a
// seat in riichi throws its drawn tile whatever it names.
TEST_F(HostTest, ComputerDiscardPrefersThePlainFiveAndRiichiThrowsTheDrawnTile) {
  table(true);
  newMatch();
  forceDealer(2);
  rig(merge({hand(2, {1, 2, 3, 15, 15, 22, 23, 24, 31, 31, 32, 33, 34}), {{53, 37}}}));
  game.infreym[17] = 2;  // one 15 of seat 2 is red
  game.mSENTAKU();
  int named = 15;
  ScriptedSeat seats;
  seats.onDecide = [&](GameController& g, int task, int) {
    if (task == GameController::T_SUTEPAI) {
      g.RESULT_SUTEPAI_paikind = named;
      g.RESULT_SUTEPAI_reach = 0;
    }
  };
  seats.onReceive = [](GameController&, int) {};
  seats.sit(game, 1, 4);
  // The human's acknowledgement of the notice in hand, which lets the next pass run.
  auto acknowledge = [this] {
    game.ghomsg->lpno = 0;
    game.ghomsg->EP = EP_ACKNOWLEDGE;
    game.Hostreceive(HOST_DEAL_SHOWN);
  };
  acknowledge();
  EXPECT_EQ(game.HO, 15);
  EXPECT_EQ(game.Pkot, 0);
  EXPECT_EQ(game.MQ_Kind[2][4], 15);
  EXPECT_EQ(game.MQ_Aka[2][4], 1);
  engine.routines.advance(1.0);  // the notice goes out before the next pass

  // Only the red copy left: it goes.
  game.mcompu_MO_ON = 1;
  game.mcompu_MO_FF = 2;
  game.MU_FF = 2;
  acknowledge();
  EXPECT_EQ(game.HO, 15);
  EXPECT_EQ(game.Pkot, 1);
  engine.routines.advance(1.0);

  // In riichi: the drawn slot, whatever the decision names.
  game.mcompu_MO_ON = 1;
  game.mcompu_MO_FF = 2;
  game.MU_FF = 2;
  game.mrichiko[1] = 2;
  game.MQ_Kind[2][14] = 36;
  named = 1;
  acknowledge();
  EXPECT_EQ(game.HO, 36);
}

}  // namespace
}  // namespace mahjong::testing

namespace mahjong::testing {
namespace {

// The river keeps 30 discards and the fold order 25; the table-wide count goes on.
TEST_F(HostTest, LongRiversStopRecordingAtTheirEnds) {
  table(true);
  newMatch();
  forceDealer(2);
  game.mSENTAKU();
  ScriptedSeat human;
  human.onReceive = [](GameController&, int) {};
  human.sit(game, 1, 1);
  game.mNPHO[2] = 25;
  game.SUTEWHERE[2] = 30;
  game.SUTEPAI_paikind[2][30] = 99;
  game.ghomsg->lpno = 0;
  game.ghomsg->EP = EP_ACKNOWLEDGE;
  game.Hostreceive(HOST_DEAL_SHOWN);
  EXPECT_EQ(game.mNPHO[2], 26);
  EXPECT_EQ(game.SUTEWHERE[2], 31);
  EXPECT_EQ(game.SUTEPAI_paikind[2][30], 99);
  EXPECT_EQ(game.ORIHO[1][26], 0);
  EXPECT_EQ(game.sutecount, 1);
  EXPECT_EQ(game.PLAYER_SUTEPAI_paicount[1][1], game.HO);
  EXPECT_EQ(game.KOHO[2][game.HO], 1);
}

}  // namespace
}  // namespace mahjong::testing
