// The client driven by the real host on the virtual clock: the deal, the computer turns, a
// riichi, calls, a kan, and the hand results, with the times at which the host hears back.

#include <functional>
#include <map>

#include "host/host_fixture.h"

namespace mahjong::testing {
namespace {

constexpr double kDeal = 17 * 0.0825;  // the deal display: 16 blocks and the final step
constexpr double kSpeed = 0.455;       // speed setting 0
constexpr double kEps = 1e-6;

class WithHost : public HostTest {
 protected:
  struct Arrival {
    int type = 0;
    double time = 0.0;
    int ep = 0;  // turn notices: the event code
    int nk = 0;  // call results: 9 for the go-ahead after a kan
  };
  std::vector<Arrival> arrivals;
  JyanTakuScript& model = *game.JyanTaku;
  // Answers the human gives to a call question: true takes the win on offer.
  bool humanTakesRon = false;
  double t0 = 0.0;

  void SetUp() override {
    table(true);
    game.rule[RULE_SPEED] = 0;
    game.JIDOKUN = 1;  // every turn of the human ends in the automatic discard of his draw
    driver.policy.computerTakesWins = true;
    // The real client handles every message; seat 1's decider notes when it came.
    human.onReceive = [this](GameController& g, int kind) { receive(g, kind); };
    human.sit(game, 1, 1);
    newMatch();
  }

  ScriptedSeat human;

  void receive(GameController& g, int type) {
    Arrival a;
    a.type = type;
    a.time = engine.routines.now();
    if (type == MSG_TURN) a.ep = game.ghomsg->EP;
    if (type == MSG_CALL_RESULT) a.nk = game.gnkclmsg->Nk;
    arrivals.push_back(a);
    g.clientHandleMessage(type);
    if (type == MSG_TURN && g.Nyuryoku == 2) {
      engine.routines.start(0.05, [this] { answerQuestion(); });
    }
  }

  // The human's answer to a call question, as his buttons give it.
  void answerQuestion() {
    game.engine.routines.stop(game.timer_nkgon);
    game.timer_nkgon_on = false;
    const bool win = humanTakesRon && model.NakiKind[5] >= 1;
    for (int a = 1; a <= 8; ++a) model.NakiKind[a] = 0;
    game.Nyuryoku = 0;
    game.mgnkmsg->FROM = 0;
    game.mgnkmsg->Nk = win ? CALL_WIN : CALL_PASS;
    game.MWHO(0);
  }

  void start(int dealer, const std::map<int, int>& wall) {
    forceDealer(dealer);
    rig(wall);
    game.pZERO();
    game.SCREEN_PROCESS = game.SCREEN_JONG;  // in play, as the match opening leaves it
    for (int v = 1; v <= 4; ++v) model.Tehai_Tokuten[v] = 25000;
    t0 = engine.routines.now();
    dealAndStart();
  }

  // Runs until a message of `type` (and, for turn notices, event code `ep`) has arrived.
  const Arrival* runUntil(int type, int ep = -1, double limit = 120.0) {
    const double end = engine.routines.now() + limit;
    std::size_t seen = 0;
    while (true) {
      for (; seen < arrivals.size(); ++seen) {
        if (arrivals[seen].type == type && (ep < 0 || arrivals[seen].ep == ep)) {
          return &arrivals[seen];
        }
      }
      if (engine.routines.pending() == 0 || engine.routines.nextDue() > end) return nullptr;
      engine.routines.runNext();
    }
  }
  // Arrival times are kept by value: the log grows while the clock runs.
  double timeOf(int type, int ep = -1, double limit = 120.0) {
    const Arrival* a = runUntil(type, ep, limit);
    return a == nullptr ? -1.0 : a->time;
  }
};

TEST_F(WithHost, ComputerDealerIsAcknowledgedAfterTheDealAndTurnsArePaced) {
  game.gkirumsg->PKind = 27;  // left over from an earlier own-turn kan and chi
  game.gkirumsg->GO = 50;
  game.gkirumsg->xm = 9;
  start(2, {});
  const double seat2 = timeOf(2, 13);
  EXPECT_NEAR(seat2 - t0, kDeal + kSpeed, kEps);
  EXPECT_EQ(model.Tehai_TumoPai[2], 0);
  EXPECT_EQ(game.NPHO[2], 1);
  EXPECT_EQ(model.Tehai_SutePai_Kind[2][1], game.HO);

  const double seat3 = timeOf(2, 15);
  EXPECT_NEAR(seat3 - seat2, kSpeed + 0.1, kEps);
  // The acknowledgement after the draw carried no stale reply fields.
  EXPECT_EQ(game.gkirumsg->EP, 50);
  EXPECT_EQ(game.gkirumsg->PKind, 0);
  EXPECT_EQ(game.gkirumsg->GO, 0);
  EXPECT_EQ(game.gkirumsg->xm, 0);
  EXPECT_EQ(game.gkirumsg->KO_CL, 1);
  EXPECT_EQ(game.gkirumsg->lpno, 0);

  const double seat4 = timeOf(2, 17);
  EXPECT_NEAR(seat4 - seat3, kSpeed + 0.1, kEps);
  // The human draws 0.1 s later and, in automatic play, throws it after the speed delay.
  const double human = timeOf(2, 11);
  EXPECT_NEAR(human - seat4, 0.1 + kSpeed, kEps);
  EXPECT_EQ(game.NPHO[1], 1);
  // Three rounds later, once the next draw is shown, the client's rivers and wall count
  // match the host's.
  while (arrivals.size() < 17 && engine.routines.runNext()) {
  }
  // The host has already drawn for the next seat, which the client shows 0.1 s later.
  engine.routines.advance(0.05);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(game.NPHO[s], game.mNPHO[s]) << "seat " << s;
  EXPECT_EQ(model.Situation_Nokori, game.mNOKORI + 1);
}

TEST_F(WithHost, HumanDealerGetsHisTurnWhenTheDealEnds) {
  start(1, {});
  engine.routines.advance(kDeal - 0.01);
  EXPECT_EQ(game.Nyuryoku, 0);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][14], 0);
  engine.routines.advance(0.02);
  EXPECT_EQ(game.Tm, 1);
  EXPECT_GT(model.Tehai_Pai_Kind[1][14], 0);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][14], game.M[53]);
  EXPECT_EQ(arrivals.size(), 1u) << "nothing goes to the host until the human discards";
}

TEST_F(WithHost, ComputerRiichiIsAnnouncedThenShownWithItsStickAndPayment) {
  driver.policy.computerRiichi = true;
  platform::GameObject& stick = engine.scene.create("reachbou2");
  stick.setActive(false);
  game.reachbou_object[2] = &stick;
  start(2, merge({hand(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 34}), {{53, 37}}}));
  const double announced = timeOf(2, 24);
  EXPECT_NEAR(announced - t0, kDeal, kEps);
  EXPECT_EQ(game.CharAct_Situation[22], 1);
  EXPECT_EQ(game.CharAct_TurnChar, 2);
  EXPECT_EQ(game.NPHO[2], 0) << "the announcement is not the discard";

  const double shown = timeOf(2, 14);
  EXPECT_NEAR(shown - announced, 1.76 + kSpeed, kEps);
  EXPECT_EQ(model.Tehai_ReachFlag[2], 1);
  EXPECT_EQ(model.Tehai_SutePai_Reach[2][1], 1);
  EXPECT_EQ(model.Tehai_SutePai_Kind[2][1], 37);
  EXPECT_EQ(model.Situation_Reachbou, 1);
  EXPECT_EQ(model.Tehai_Tokuten[2], 25000);
  engine.routines.advance(shown + 0.17 - engine.routines.now());
  EXPECT_FALSE(stick.activeSelf());
  engine.routines.advance(0.02);
  EXPECT_TRUE(stick.activeSelf());
  EXPECT_EQ(model.Tehai_Tokuten[2], 24000);
}

struct CallCase {
  const char* name;
  bool pon;
  int caller;
  std::map<int, int> wall;
};

class ComputerCall : public WithHost, public ::testing::WithParamInterface<int> {};

TEST_P(ComputerCall, MeldComesAfterThePauseAndTheCallerDiscardsAfterTheAcknowledgement) {
  // The human deals and throws his fourteenth tile, a 5, at once.
  const CallCase cases[] = {
      {"pon", true, 3,
       merge({hand(1, {1, 1, 9, 9, 19, 19, 21, 21, 29, 29, 31, 32, 33}),
              hand(3, {5, 5, 12, 14, 18, 23, 25, 27, 33, 34, 35, 36, 37}),
              {{53, 5}}})},
      {"chi", false, 2,
       merge({hand(1, {1, 1, 9, 9, 19, 19, 21, 21, 29, 29, 31, 32, 33}),
              hand(2, {3, 4, 11, 13, 17, 22, 26, 28, 32, 34, 35, 36, 37}),
              {{53, 5}}})},
  };
  const CallCase& c = cases[GetParam()];
  driver.policy.computerPons = c.pon;
  driver.policy.computerChis = !c.pon;
  start(1, c.wall);

  const double discarded = timeOf(2, 11);
  EXPECT_NEAR(discarded - t0, kDeal + kSpeed, kEps) << c.name;
  const double result = timeOf(4);
  EXPECT_NEAR(result - discarded, 0.1, kEps) << c.name;
  EXPECT_EQ(game.CharAct_Situation[c.pon ? 16 : 15], 1);
  EXPECT_EQ(game.CharAct_TurnChar, c.caller);

  engine.routines.advance(result + 1.79 - engine.routines.now());
  EXPECT_EQ(model.Tehai_Furo_Kind[c.caller][1], 0) << c.name << ": the meld waits for the pause";
  EXPECT_EQ(game.NPHO[1], 1);
  const std::size_t before = arrivals.size();
  engine.routines.advance(0.02);
  EXPECT_EQ(model.Tehai_Furo_Kind[c.caller][1], c.pon ? 2 : 1) << c.name;
  EXPECT_EQ(model.Tehai_Furo_Pai1[c.caller][1], 5);
  EXPECT_EQ(game.furokazu[c.caller - 1], 1);
  EXPECT_EQ(game.NPHO[1], 0) << c.name << ": the called tile left the human's river";
  EXPECT_EQ(arrivals.size(), before);
  // The acknowledgement lets the caller discard: its notice follows after the speed delay.
  const double callerDiscard = timeOf(2, 2 * c.caller + 9);
  EXPECT_NEAR(callerDiscard - result, 1.8 + kSpeed, kEps) << c.name;
  EXPECT_EQ(game.NPHO[c.caller], 1);
  int held = 0;
  for (int s = 1; s <= 14; ++s) held += model.Tehai_Pai_Kind[c.caller][s] > 0 ? 1 : 0;
  EXPECT_EQ(held, 10) << c.name;
}

INSTANTIATE_TEST_SUITE_P(PonAndChi, ComputerCall, ::testing::Values(0, 1));

TEST_F(WithHost, ConcealedKanIsReadiedThenItsReplacementDrawIsShown) {
  driver.policy.computerConcealedKans = true;
  start(1, merge({hand(2, {7, 7, 7, 7, 11, 13, 17, 22, 26, 28, 32, 35, 36}), {{53, 37}}}));
  const double meld = timeOf(4);
  ASSERT_GT(meld, 0.0);
  EXPECT_EQ(game.CharAct_Situation[17], 1);
  // The kan is shown 1.8 s later; the client reports ready, and the go-ahead with the
  // replacement draw follows 0.1 s after that.
  double replacement = -1.0;
  {
    const double end = meld + 3.0;
    while (engine.routines.now() < end && engine.routines.pending() > 0) {
      engine.routines.runNext();
      for (const Arrival& a : arrivals) {
        if (a.type == MSG_CALL_RESULT && a.nk == CALL_KAN_GO) replacement = a.time;
      }
      if (replacement > 0) break;
    }
  }
  ASSERT_GT(replacement, 0.0);
  EXPECT_NEAR(replacement - meld, 1.8 + 0.1, kEps);
  EXPECT_EQ(model.Tehai_Furo_Kind[2][1], 3);
  EXPECT_EQ(game.pYNKIKN[2], 1);
  EXPECT_EQ(game.pkunk, 1);
  EXPECT_EQ(game.NPHO[1], 1) << "a concealed kan takes no river tile";
  EXPECT_EQ(model.Tehai_TumoPai[2], 1);
  EXPECT_GT(model.Tehai_Pai_Kind[2][11], 0) << "the replacement sits after the kan";
  const double discard = timeOf(2, 13);
  EXPECT_NEAR(discard - replacement, kSpeed, kEps);
}

// Hand results from the real host, each with its statistics, the reveal and the gold.
class HandEnds : public WithHost {
 protected:
  void SetUp() override {
    WithHost::SetUp();
    game.goldn = 3;
    game.gold_count = 0;
    game.option.fill(0);
  }

  // Outside automatic play (where the host offers the human no calls): once the deal has
  // ended, the human throws his fourteenth tile as his release of it would.
  void humanThrowsHisDraw() {
    game.JIDOKUN = 0;
    engine.routines.advance(kDeal + 0.01);
    ASSERT_EQ(game.Nyuryoku, 1);
    game.Nyuryoku_kind = GameController::MAJONG_SUTEPAI;
    game.Nyuryoku_pai = 14;
    game.pKOUHAN();
  }
};

TEST_F(HandEnds, ComputerRonOnTheHumansDiscard) {
  start(1, merge({hand(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 37}), {{53, 37}}}));
  const double discarded = timeOf(2, 11);
  const double result = timeOf(5);
  EXPECT_NEAR(result - discarded, 0.1, kEps);
  EXPECT_EQ(game.goumsg->KYOKU_Kind[0], 1);
  EXPECT_EQ(model.Kyoku_Jyansi[1], 2);
  EXPECT_EQ(game.Tm, 0);
  EXPECT_EQ(game.CLHOUJYU, 0);
  EXPECT_EQ(game.option[6], 1);
  EXPECT_EQ(game.option[8], -model.Kyoku_Syuusi_Houraten[1][1]);
  EXPECT_GT(game.option[8], 0);
  EXPECT_EQ(game.option[5], 0);
  EXPECT_EQ(game.option[12], 1);
  EXPECT_EQ(game.CharAct_Situation[19], 1);
  engine.routines.advance(result + 2.41 - engine.routines.now());
  EXPECT_EQ(model.Tehai_Open[2], 1);
  EXPECT_EQ(game.goldn, 2);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_YAKU_PRE);
}

TEST_F(HandEnds, HumanRonOnAComputersDiscard) {
  humanTakesRon = true;
  start(1, merge({hand(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 37}),
                  {{53, 36}},
                  {{drawPosition(1), 37}}}));
  humanThrowsHisDraw();
  const double result = timeOf(5);
  ASSERT_GT(result, 0.0);
  EXPECT_EQ(game.goumsg->KYOKU_Kind[0], 1);
  EXPECT_EQ(model.Kyoku_Jyansi[1], 1);
  EXPECT_EQ(game.option[5], 1);
  EXPECT_EQ(game.option[7], model.Kyoku_Syuusi_Houraten[1][1]);
  EXPECT_GT(game.option[7], 0);
  EXPECT_EQ(game.option[11], 0);
  EXPECT_EQ(game.option[6], 0);
}

TEST_F(HandEnds, ComputerSelfDraw) {
  start(1, merge({hand(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 37}),
                  {{53, 36}},
                  {{drawPosition(1), 37}}}));
  const double result = timeOf(5);
  ASSERT_GT(result, 0.0);
  EXPECT_EQ(game.goumsg->KYOKU_Kind[0], 1);
  EXPECT_EQ(model.Kyoku_Jyansi[1], 2);
  EXPECT_EQ(model.Kyoku_Tumo[1], 1);
  EXPECT_EQ(game.Tm, 1);
  EXPECT_EQ(game.CharAct_Situation[18], 1);
  EXPECT_FLOAT_EQ(game.voice_wait, 0.28f);
  for (int e : {5, 6, 7, 8, 11}) EXPECT_EQ(game.option[e], 0) << "entry " << e;
  EXPECT_EQ(game.option[12], 1);
}

TEST_F(HandEnds, HumansInvalidRonIsAPenaltyAndNoWin) {
  humanTakesRon = true;
  // Waiting on 21 or 24 without a yaku for 21; seat 2 draws the 21 and throws it.
  // Seat 2 holds only lower tiles, so the 21 is what it throws.
  start(1, merge({hand(1, {2, 3, 4, 6, 7, 8, 12, 13, 14, 31, 31, 22, 23}),
                  hand(2, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 9, 9, 11}),
                  {{53, 37}},
                  {{drawPosition(1), 21}}}));
  humanThrowsHisDraw();
  const double result = timeOf(5);
  ASSERT_GT(result, 0.0);
  EXPECT_EQ(game.goumsg->KYOKU_Kind[0], 10);
  EXPECT_EQ(model.Kyoku_Kind[1], 4);
  for (int e : {5, 6, 7, 8, 11, 15, 16}) EXPECT_EQ(game.option[e], 0) << "entry " << e;
  EXPECT_EQ(game.option[12], 1);
  engine.routines.advance(result + 2.41 - engine.routines.now());
  EXPECT_EQ(game.goldn, 2);
}

TEST_F(HandEnds, ExhaustiveDrawAfterAHandOfDiscards) {
  driver.policy.computerTakesWins = false;
  // The first wall, from seed 1 up, on which nobody wins by self-draw either.
  double result = -1.0;
  int code = 0;
  for (int seed = 1; seed <= 40 && code != 2; ++seed) {
    engine.routines.stopAll();
    arrivals.clear();
    game.option.fill(0);
    game.gold_count = 0;
    game.goldn = 3;
    engine.seed(static_cast<std::uint64_t>(seed));
    newMatch();
    start(2, {});
    result = timeOf(5, -1, 600.0);
    code = result > 0.0 ? game.goumsg->KYOKU_Kind[0] : 0;
  }
  ASSERT_EQ(code, 2) << "no wall of the first 40 seeds ends in an exhaustive draw";
  EXPECT_EQ(model.Message_Ryukyoku, code);
  EXPECT_EQ(game.option[19], 1);
  EXPECT_EQ(game.option[18], game.goumsg->KYOKU_Open[0][1] >= 1 ? 1 : 0);
  EXPECT_EQ(game.option[5] + game.option[6], 0);
  EXPECT_EQ(game.option[12], 1);
  EXPECT_EQ(model.Situation_Nokori, 0);
  engine.routines.advance(result + 1.31 - engine.routines.now());
  EXPECT_EQ(game.gold_count, 1);
  EXPECT_EQ(game.goldn, 2);
  EXPECT_EQ(engine.memoryStore().saved().at("rule18"), 2);
}

TEST_F(HandEnds, NagashiManganOfASeatThatThrewOnlyHonours) {
  driver.policy.computerTakesWins = false;
  // Seat 2 keeps a hopeless hand of low terminals and draws only honours, each of which is
  // its highest tile and goes straight to the river.
  std::map<int, int> wall = hand(2, {1, 1, 1, 9, 9, 9, 11, 11, 19, 19, 21, 21, 29});
  const int honours[18] = {31, 31, 31, 31, 32, 32, 32, 32, 33, 33, 33, 33, 34, 34, 34, 34, 35, 35};
  for (int k = 0; k < 18; ++k) wall[drawPosition(1) + 4 * k] = honours[k];
  double result = -1.0;
  int code = 0;
  for (int seed = 1; seed <= 40 && code != 9; ++seed) {
    engine.routines.stopAll();
    arrivals.clear();
    game.CharAct_Situation.fill(0);  // the voice routine clears what an earlier try raised
    game.option.fill(0);
    game.gold_count = 0;
    game.goldn = 3;
    engine.seed(static_cast<std::uint64_t>(seed));
    newMatch();
    start(1, wall);
    result = timeOf(5, -1, 600.0);
    code = result > 0.0 ? game.goumsg->KYOKU_Kind[0] : 0;
  }
  ASSERT_EQ(code, 9) << "no wall of the first 40 seeds ends in nagashi mangan";
  EXPECT_EQ(model.Message_Ryukyoku, 9);
  EXPECT_EQ(model.Kyoku_Jyansi[1], 2);
  EXPECT_EQ(model.Kyoku_Yaku_Name[1][1], GameController::YAKU_NAGASI_MANGAN);
  EXPECT_EQ(model.Kyoku_Yaku_Number[1][1], 4);
  EXPECT_EQ(model.Kyoku_Tumo[1], 1);
  EXPECT_EQ(game.CharAct_Situation[18] + game.CharAct_Situation[19], 0);
  EXPECT_EQ(game.option[12], 1);
  EXPECT_EQ(game.option[19], 0);
  engine.routines.advance(result + 1.29 - engine.routines.now());
  EXPECT_EQ(game.gold_count, 0);
  engine.routines.advance(0.02);
  EXPECT_EQ(game.gold_count, 1);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_YAKU_PRE);
}

}  // namespace
}  // namespace mahjong::testing
