// The computer seats' answers to a call offer: ron always, chi and pon by the level rules.

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace mahjong::testing {
namespace {

using G = GameController;

constexpr int kChi = 0, kPon = 1, kKan = 3, kRon = 5;

class CallDecisions : public GameFixture {
 protected:
  // Seat 0 throws `tile`; the seats given get offers.
  void discard(int tile, int level = 5) {
    freshTable(game, level);
    game.THINK_kind = GameController::T_ACTION;
    game.THINK_SUTEPAI_turn = 0;
    game.THINK_SUTEPAI_paikind = tile;
    game.PLAYER_action = {};
    game.PLAYER_TEHAI_paikind = {};
    game.comp_Tenpaikun_zenkai = {};
    game.comp_PLAYER_CHIN = {};
    game.comp_PLAYER_ykponed = {};
    game.MQ_Aka = {};
    addRiver(game, 0, std::to_string(tile % 10) + "mpsz"[tile / 10]);
  }
  void offer(int seat, std::string_view hand, std::initializer_list<int> kinds) {
    int slot = 0;
    for (const int t : codes(hand)) game.PLAYER_TEHAI_paikind[seat][slot++] = t;
    for (const int k : kinds) game.PLAYER_action[seat][k] = 1;
  }
  int answer(int seat) { return game.RESULT_PLAYER_action[seat]; }
};

TEST_F(CallDecisions, RonIsAlwaysTakenWithoutLookingAtTheHand) {
  discard(35);
  offer(1, "1234567m 12345z 9s", {kPon, kRon});
  game.SITUATION_nokori = 66;  // a one-suit hand at the first go-round
  game.TEBAN_turn = 3;
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(answer(1), GameController::A_RON);
  EXPECT_EQ(game.TEBAN_turn, 3);
  EXPECT_EQ(game.comp_PLAYER_CHIN[1], 0);
}

// A seat's call decision answers for that seat alone: the one-suit memory and the answers of
// the other seats with offers are left as they were, and the offers come back unchanged.
TEST_F(CallDecisions, ASeatDecidesOnlyForItself) {
  discard(35);
  offer(1, "1234567m 12345z 9s", {kPon, kRon});
  offer(2, "1234567p 12355z 9s", {kPon});
  game.SITUATION_nokori = 66;  // a one-suit hand at the first go-round sets its plan
  const auto offers = game.PLAYER_action;
  game.computerDecide(GameController::T_ACTION, 3);
  EXPECT_EQ(answer(1), GameController::A_CANCEL);
  EXPECT_EQ(game.comp_PLAYER_CHIN[1], 0);
  EXPECT_EQ(game.comp_PLAYER_CHIN[2], 2);
  EXPECT_EQ(game.PLAYER_action, offers);
  game.computerDecide(GameController::T_ACTION, 2);
  EXPECT_EQ(answer(1), GameController::A_RON);
}

// Seat 1 (seat index 0) is answered by the same rules as the computer seats, for a policy
// that plays it as a computer player.
TEST_F(CallDecisions, SeatOneIsAnsweredByTheSameRules) {
  struct Case {
    const char* name;
    int tile;
    int level;
    const char* hand;
    std::initializer_list<int> offers;
    bool valuePonMade;
    int expected;
  };
  for (const Case& c : {
           Case{"a ron", 35, 5, "1234567m 12345z 9s", {kPon, kRon}, false, G::A_RON},
           Case{"a value pon after another",
                35,
                2,
                "55z 123m 46p 79s 13z 8m 9p",
                {kPon},
                true,
                G::A_PON},
           Case{"no plan, no pon", 35, 2, "55z 123m 46p 79s 13z 8m 9p", {kPon}, false, G::A_CANCEL},
       }) {
    SCOPED_TRACE(c.name);
    for (const int own : {0, 1}) {
      discard(c.tile, c.level);
      game.THINK_SUTEPAI_turn = 3;  // seat 4 threw it
      offer(own, c.hand, c.offers);
      game.comp_PLAYER_ykponed[own] = c.valuePonMade ? 1 : 0;
      game.computerDecide(G::T_ACTION, own + 1);
      EXPECT_EQ(answer(own), c.expected) << "seat " << own + 1;
    }
  }
}

// Seat 1's call question, answered from the host's hand and discard as the computer seats'
// are; the call block the host has read its own answers from stays as it was.
TEST_F(CallDecisions, SeatOnesQuestionIsAnsweredFromTheHostsTable) {
  discard(1, 5);
  game.fe = 3;  // seat 3 threw the 1m
  game.HO = 1;
  game.mNOKORI = 50;
  game.TONKYOKU = 1;
  game.DORA = {};
  game.SUTEPAI_paikind = {};
  game.mrichiko = {};
  for (int s = 1; s <= 4; ++s) {
    game.TOKUU[s] = 25000;
    game.yk[s] = 30 + s;
  }
  game.comp_furokazu[0] = 1;
  game.FUROKIND0[1][35] = 1;  // a white pon already
  game.MQ_Kind = {};
  int slot = 1;
  for (const int t : codes("23m 456p 78s 11z 9m")) game.MQ_Kind[1][slot++] = t;
  offer(1, "34m 1z 2z 3z", {kPon});
  game.RESULT_PLAYER_action = {G::A_CANCEL, G::A_PON, G::A_CANCEL, G::A_CANCEL};
  const auto offers = game.PLAYER_action;
  const auto answers = game.RESULT_PLAYER_action;

  Ints<8> seatOne{};
  seatOne[kChi] = 1;
  int shape = 0;
  EXPECT_EQ(game.computerCallAnswer(1, seatOne, shape), G::A_CHI);
  EXPECT_EQ(shape, CHI_CALLED_LOWEST);
  EXPECT_EQ(game.PLAYER_action, offers);
  EXPECT_EQ(game.RESULT_PLAYER_action, answers);
  EXPECT_EQ(game.THINK_SUTEPAI_paikind, 1);
}

TEST_F(CallDecisions, OpenKanAloneAndAnEarlierTenpaiAnswerNothing) {
  discard(35);
  offer(1, "123m 456p 789s 555z", {kKan});
  game.comp_Tenpaikun_zenkai[2] = 1;
  offer(2, "123m 456p 789s 55z 1z", {kPon});
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(answer(1), GameController::A_CANCEL);
  EXPECT_EQ(answer(2), GameController::A_CANCEL);
}

TEST_F(CallDecisions, ChiOnAOneCanOnlyBeTheHighRun) {
  for (const int one : {1, 11, 21}) {
    SCOPED_TRACE(one);
    discard(one);
    int slot = 0;
    for (const int t : {one + 1, one + 2, 31, 31, 32, 32, 33, 33, 34, 34, 35, 35, 36}) {
      game.PLAYER_TEHAI_paikind[1][slot++] = t;
    }
    game.PLAYER_action[1][kChi] = 1;
    game.COMPUTER_SIKOU_FURO_ROUTINE();
    // The work copy left behind is the simulated hand: the run from the called tile.
    EXPECT_EQ(game.comp_IE_FUROKIND[0][one], 1);
    EXPECT_EQ(game.comp_EQ[one + 1], 1) << "the hand is restored after the chi";
  }
}

TEST_F(CallDecisions, OpenHandTakesAChiThatMakesItTenpai) {
  discard(1, 5);
  game.comp_furokazu[1] = 1;
  game.FUROKIND1[1][35] = 1;  // a white pon already
  offer(1, "23m 456p 78s 11z 9m", {kChi});
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(answer(1), GameController::A_CHI);
  EXPECT_EQ(game.RESULT_PLAYER_chikind[1], 3);
  EXPECT_EQ(game.comp_Tenpaikun_zenkai[1], 1);

  // A closed hand at level 3 has no such early acceptance and no plan: no chi.
  discard(1, 3);
  offer(1, "23m 456p 78s 11z 9m 345s", {kChi});
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(answer(1), GameController::A_CANCEL);
}

TEST_F(CallDecisions, LaterSeatsPonIsWeighedOnItsOwnHand) {
  discard(15);
  offer(1, "34p 123m 789s 1z 2z 3z 4z", {kChi});
  offer(2, "55p 123m 789s 1z 2z 3z 4z", {kPon});
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(game.comp_Mn, 2);
  EXPECT_EQ(game.comp_IE_FUROKIND[1][15], 1);
  for (int t = 0; t < 38; ++t) EXPECT_EQ(game.comp_IE_FUROKIND[0][t], 0) << t;
}

TEST_F(CallDecisions, NoPonWithThreeOfTheTileInHand) {
  discard(35);
  offer(1, "555z 123m 456p 79s 1z", {kPon});
  game.comp_PLAYER_ykponed[1] = 1;
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_NE(answer(1), GameController::A_PON);
  EXPECT_EQ(game.comp_IE_FUROKIND[1][35], 0);
}

TEST_F(CallDecisions, LevelOnePonWaitsUntilNoCopyIsUnseen) {
  // A white pon with one set in hand and a value pon made earlier: every rule holds but
  // the last one of level 1.
  const char* hand = "55z 123m 46p 79s 13z 8m 9p";
  discard(35, 1);
  offer(1, hand, {kPon});
  game.comp_PLAYER_ykponed[1] = 1;
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(answer(1), GameController::A_CANCEL);

  discard(35, 1);
  addRiver(game, 3, "5z");  // the last copy is out
  offer(1, hand, {kPon});
  game.comp_PLAYER_ykponed[1] = 1;
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(answer(1), GameController::A_PON);

  // At level 2 the unseen copy does not matter.
  discard(35, 2);
  offer(1, hand, {kPon});
  game.comp_PLAYER_ykponed[1] = 1;
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(answer(1), GameController::A_PON);
}

TEST_F(CallDecisions, LateInTheHandAPonMustMakeTheHandTenpai) {
  struct Case {
    const char* hand;
    int nokori;
    bool pon;
  };
  for (const Case& c :
       {Case{"55z 123m 46p 79s 13z 8m 9p", 50, true}, Case{"55z 123m 46p 79s 13z 8m 9p", 7, false},
        // After the pon, throwing the 6m leaves 123m 456p 78s 44m: tenpai.
        Case{"55z 123m 456p 78s 44m 6m", 7, true}}) {
    SCOPED_TRACE(::testing::Message() << c.hand << " with " << c.nokori << " left");
    discard(35, 2);
    game.SITUATION_nokori = c.nokori;
    offer(1, c.hand, {kPon});
    game.comp_PLAYER_ykponed[1] = 1;
    game.COMPUTER_SIKOU_FURO_ROUTINE();
    EXPECT_EQ(answer(1) == GameController::A_PON, c.pon);
  }
}

TEST_F(CallDecisions, OneSuitPlanAtTheFirstGoRound) {
  discard(9);
  offer(1, "1234567m 12345z 9s", {kPon});
  game.SITUATION_nokori = 64;
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(game.comp_PLAYER_CHIN[1], 1);

  discard(9);
  offer(1, "1234567m 12345z 9s", {kPon});
  game.SITUATION_nokori = 63;
  game.COMPUTER_SIKOU_FURO_ROUTINE();
  EXPECT_EQ(game.comp_PLAYER_CHIN[1], 0);
}

}  // namespace
}  // namespace mahjong::testing
