// Tenpai expectation and the riichi choice: values, furiten, tie-breaks, silent tenpai by
// level (the random silence from a seeded stream) and the riichi conditions.

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace mahjong::testing {
namespace {

class TenpaiExpectation : public GameFixture {
 protected:
  // Builds the seat's work copy and runs the tenpai search, as a discard decision does.
  void tenpai(std::string_view hand, int seat = 1) {
    setHand(game, hand);
    buildWorkCopy(game, seat);
    game.THINK_kind = GameController::T_SUTEPAI;
    game.comp_reechplus = 1;
    game.COMPUTER_SIKOU_TENNPAI_ROUTINE();
  }

  // A hand of lone tiles that the yaku estimate cannot split (every wait worth 0 han), with
  // tenpai rows filled by hand: row r discards `drops[r]` and waits on `waits[r]`.
  void rows(std::vector<int> drops, std::vector<std::vector<int>> waits) {
    freshTable(game, 5);
    setHand(game, "147m 147p 147s 1357z");
    buildWorkCopy(game, 1);
    game.THINK_kind = GameController::T_SUTEPAI;
    game.comp_in_tennpai = 1;
    for (std::size_t r = 0; r < drops.size(); ++r) {
      game.comp_KRON[r + 1] = drops[r];
      for (std::size_t c = 0; c < waits[r].size(); ++c) {
        game.comp_pRON[r + 1][c + 1] = waits[r][c];
        game.comp_JONGTO_KOHO[r + 1][c + 1] = 31;
        game.comp_nop[r + 1][c + 1] = 2;
      }
    }
  }
};

TEST_F(TenpaiExpectation, FuritenRowKeepsItsRawValueWhileCleanRowsAreMultiplied) {
  // Row 1 throws the 5m and waits on the 8m, row 2 throws the 8m and waits on the 5m, which
  // the seat has thrown before.
  rows({5, 8}, {{8}, {5}});
  game.comp_SUTEPAI[1][5] = 1;
  game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
  EXPECT_EQ(game.comp_french[1], 0);
  EXPECT_EQ(game.comp_french[2], 1);
  EXPECT_EQ(game.comp_ODP1[1], 5);
  EXPECT_EQ(game.comp_ODP1[2], 1);
  EXPECT_EQ(game.comp_ho, 5);
  EXPECT_EQ(game.comp_RC_FURITEN, 0);

  // Worth far more (six waits against one), the furiten row is chosen after all.
  rows({5, 8}, {{8}, {5, 11, 12, 13, 14, 15}});
  game.comp_SUTEPAI[1][5] = 1;
  game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
  EXPECT_EQ(game.comp_ODP1[2], 6);
  EXPECT_EQ(game.comp_ho, 8);
  EXPECT_EQ(game.comp_RC_FURITEN, 1);
}

TEST_F(TenpaiExpectation, OnlyTenpaiIsFuritenItIsStillChosen) {
  freshTable(game, 5);
  addRiver(game, 1, "6s");
  tenpai("234m 567p 345s 55p 78s 1z");
  ASSERT_EQ(game.comp_in_tennpai, 1);
  game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
  EXPECT_EQ(game.comp_tenp, 1);
  EXPECT_EQ(game.comp_ho, 31);
  EXPECT_EQ(game.comp_RC_FURITEN, 1);
  // Furiten with fewer than 12 live copies is never declared.
  EXPECT_EQ(game.comp_RC_MCNOKORI, 7);
  EXPECT_EQ(game.comp_RC_damten, 1);
}

TEST_F(TenpaiExpectation, UnseenCopiesWeighWinsAndEmptyWaitsCountOnce) {
  rows({31, 32}, {{5}, {8}});
  game.comp_nop[2][1] = 1;  // every copy of the 8m visible
  game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
  // Worth 0 han: each wait adds 1, times 5 without furiten.
  EXPECT_EQ(game.comp_ODP1[1], 5);
  EXPECT_EQ(game.comp_ODP1[2], 5);
  EXPECT_EQ(game.comp_ODPN[1], 1);
  EXPECT_EQ(game.comp_ODPN[2], 0);
  EXPECT_EQ(game.comp_FN_DECIDE[1][1], 0);
  EXPECT_EQ(game.comp_FN_DECIDE[1][2], -1);
}

struct TieCase {
  const char* name;
  std::vector<int> drops;
  std::vector<std::vector<int>> waits;
  int expected;
};

class TenpaiTieBreak : public TenpaiExpectation, public ::testing::WithParamInterface<TieCase> {};

TEST_P(TenpaiTieBreak, EqualValues) {
  rows(GetParam().drops, GetParam().waits);
  game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
  EXPECT_EQ(game.comp_tenp, 1);
  EXPECT_EQ(game.comp_ho, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TenpaiTieBreak,
    ::testing::Values(
        // Three rows of one value: the first discard nearer the end of its suit than the
        // first choice, and the scan stops there.
        TieCase{"FirstNearerTheEndStopsTheScan", {5, 14, 21}, {{31}, {32}, {33}}, 14},
        // The first of equal centrality stays.
        TieCase{"FirstOfEqualCentrality", {3, 17, 13}, {{31}, {32}, {33}}, 3},
        // A higher value wins whatever its tile.
        TieCase{"HigherValueFirst", {5, 1, 21}, {{31, 32}, {33}, {34}}, 5},
        // An honour discard keeps the weight at 0, below any suited tile.
        TieCase{"HonourDiscardBeatsSuited", {2, 31, 21}, {{32}, {33}, {34}}, 31},
        // Exactly two equal rows without a suji after them: the tie-break stands.
        TieCase{"TwoRowsNoSuji", {2, 8}, {{5}, {11}}, 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(TenpaiExpectation, TwoEqualRowsPreferTheDiscardThatMakesItsWaitASuji) {
  struct Case {
    const char* name;
    std::vector<int> river;
    std::vector<std::vector<int>> waits;
    int expected;
  };
  for (const Case& c : {
           // Row 2 throws the 8m and waits on the 5m: with the 2m thrown before, both sides.
           Case{"middle wait, both sides", {2}, {{31}, {5}}, 8},
           Case{"middle wait, one side only", {}, {{31}, {5}}, 2},
           // A wait on the 1p needs its one partner, the 4p.
           Case{"edge wait, its partner", {14}, {{31}, {11}}, 8},
       }) {
    SCOPED_TRACE(c.name);
    rows({2, 8}, c.waits);
    for (const int t : c.river) game.comp_SUTEPAI[1][t] = 1;
    game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
    EXPECT_EQ(game.comp_ho, c.expected);
    // Only the discard moves: the row fields stay those of the row chosen first.
    EXPECT_EQ(game.comp_RC_KOKUSI_MACHI, 31);
  }
}

TEST_F(TenpaiExpectation, OpenHandWhoseWaitsAreWorthOneHanIsDividedByThree) {
  // A pon of the white dragon (1 han) and 234m 567p 99p 78s waiting on the 6s and 9s.
  freshTable(game, 5);
  game.comp_furokazu[1] = 1;
  game.FUROKIND1[1][35] = 1;
  tenpai("234m 567p 99p 78s 1z");
  game.THINK_kind = GameController::T_ACTION;  // a call decision counts no riichi
  ASSERT_EQ(game.comp_in_tennpai, 1);
  game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
  ASSERT_EQ(game.comp_FN_DECIDE[1][1], 1);
  ASSERT_EQ(game.comp_FN_DECIDE[1][2], 1);
  // Each wait: worth 1 times 8 (twice the 4 unseen) plus 1; both times 5, then a third.
  EXPECT_EQ(game.comp_ODP1[1], (9 + 9) * 5 / 3);
}

// A closed two-sided tenpai worth one han (riichi) on each wait: 234m 555p 345s 99p 78s,
// waiting on the 6s and the 9s, with the 1z to throw.
class SilentTenpai : public TenpaiExpectation {
 protected:
  void twoSided(int level, int seat, int points, int nokori, int seen6, int seen9) {
    freshTable(game, level);
    game.PLAYER_tokuten[seat] = points;
    game.SITUATION_nokori = nokori;
    std::string river;
    for (int x = 0; x < seen6; ++x) river += "6s";
    for (int x = 0; x < seen9; ++x) river += "9s";
    addRiver(game, (seat + 1) % 4, river);
    tenpai("234m 555p 345s 99p 78s 1z", seat);
    ASSERT_EQ(game.comp_in_tennpai, 1);
    game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
    ASSERT_EQ(game.comp_tenp, 1);
    ASSERT_EQ(game.comp_ho, 31);
    ASSERT_EQ(game.comp_FN[1][1], 1);
    ASSERT_EQ(game.comp_FN[1][2], 1);
    ASSERT_EQ(game.comp_PENCYAN[1], 1);
  }
};

struct DamaCase {
  const char* name;
  int seat;  // 0 is the dealer
  int points;
  int nokori;
  int seen6, seen9;
  int damten;
};

class SilentTenpaiLevel5 : public SilentTenpai, public ::testing::WithParamInterface<DamaCase> {};

TEST_P(SilentTenpaiLevel5, TwoSidedOneHan) {
  const DamaCase& c = GetParam();
  twoSided(5, c.seat, c.points, c.nokori, c.seen6, c.seen9);
  EXPECT_EQ(game.comp_RC_MCNOKORI, 8 - c.seen6 - c.seen9);
  EXPECT_EQ(game.comp_RC_damten, c.damten);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilentTenpaiLevel5,
    ::testing::Values(
        // Dealer: silent with M at most 2 below 31000 points, at most 3 from 31000.
        DamaCase{"DealerTwoLive", 0, 25000, 40, 3, 3, 1},
        DamaCase{"DealerThreeLive", 0, 25000, 40, 2, 3, 0},
        DamaCase{"DealerThreeLiveLeading", 0, 31000, 40, 2, 3, 1},
        DamaCase{"DealerFourLiveLeading", 0, 31000, 40, 2, 2, 0},
        // A non-dealer's limit is one higher.
        DamaCase{"NonDealerThreeLive", 1, 25000, 40, 2, 3, 1},
        DamaCase{"NonDealerFourLive", 1, 25000, 40, 2, 2, 0},
        // The first turn: only the live-copy rules of any turn.
        DamaCase{"FirstTurnThreeLive", 0, 31000, 67, 2, 3, 0},
        DamaCase{"FirstTurnTwoLive", 0, 25000, 67, 3, 3, 1},
        // Late in the hand fewer than four live copies are kept quiet.
        DamaCase{"LateThreeLive", 0, 25000, 15, 2, 3, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(SilentTenpai, RandomSilenceDrawsFromTheComputerPlayersStream) {
  struct Case {
    int level;
    int nokori;
    int low, high;  // the draw's range, a..b-1; 0, 0 when nothing is drawn
  };
  // Eight live copies and no value: only the random silence can keep the seat quiet.
  // Two-sided: levels 1 to 3 draw before turn 7, level 4 before turn 6, level 5 never.
  for (const Case c : {Case{1, 50, 1, 8}, Case{3, 50, 1, 8}, Case{3, 46, 0, 0}, Case{4, 51, 1, 6},
                       Case{4, 50, 0, 0}, Case{5, 67, 0, 0}}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(::testing::Message()
                   << "level " << c.level << " tiles " << c.nokori << " seed " << seed);
      engine.seed(seed);
      platform::RandomStream probe = engine.aiRandom;
      twoSided(c.level, 1, 25000, c.nokori, 0, 0);
      if (c.high == 0) {
        EXPECT_EQ(game.comp_RC_damten, 0);
        EXPECT_EQ(engine.aiRandom.next(), probe.next());
      } else {
        const int draw = probe.range(c.low, c.high);
        EXPECT_EQ(game.comp_RC_damten, draw > 1 ? 1 : 0);
        EXPECT_EQ(engine.aiRandom.next(), probe.next());
      }
    }
  }
}

TEST_F(SilentTenpai, ValuableHandWithBigLeadStaysQuietUnlessARiichiFaces) {
  // A closed tanyao hand with three dora: 234m 567p 345s 66p 78s, dora 6p.
  freshTable(game, 5);
  game.SITUATION_dora[0] = 16;
  game.PLAYER_tokuten[1] = 46000;
  game.SITUATION_nokori = 40;
  tenpai("234m 567p 345s 66p 78s 1z");
  game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
  ASSERT_GE(game.comp_FN[1][1], 4);
  ASSERT_GT(game.comp_FN_DECIDE[1][1], 1);
  EXPECT_EQ(game.comp_RC_damten, 1);

  freshTable(game, 5);
  game.SITUATION_dora[0] = 16;
  game.PLAYER_tokuten[1] = 46000;
  game.SITUATION_nokori = 40;
  game.PLAYER_REACH_on[2] = 1;
  tenpai("234m 567p 345s 66p 78s 1z");
  game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
  EXPECT_EQ(game.comp_RC_damten, 0);
}

TEST_F(TenpaiExpectation, SevenPairsEndsBeforeTheSilenceRules) {
  freshTable(game, 5);
  tenpai("1133m 5577p 99s 22z 4z 6z");
  ASSERT_EQ(game.comp_in_tennpai, 2);
  game.COMPUTER_SIKOU_TENNPAI_KITAICHI();
  EXPECT_EQ(game.comp_tenp, 1);
  EXPECT_EQ(game.comp_RC_damten, 0);
}

TEST_F(SilentTenpai, DiscardDecisionDeclaresRiichiWithTheChosenTile) {
  freshTable(game, 5);
  game.SITUATION_nokori = 40;
  setHand(game, "234m 555p 345s 99p 78s 1z");
  game.TEBAN_turn = 1;
  game.THINK_kind = GameController::T_SUTEPAI;
  game.RESULT_SUTEPAI_reach = 1;
  game.COMPUTER_SIKOU_ROUTINE();
  EXPECT_EQ(game.RESULT_SUTEPAI_paikind, 31);
  EXPECT_EQ(game.RESULT_SUTEPAI_reach, 1);
  EXPECT_EQ(game.comp_Tenpaikun_zenkai[1], 1);

  // With three live copies left the seat stays silent, and no earlier riichi flag survives.
  addRiver(game, 2, "666s 99s");
  game.RESULT_SUTEPAI_reach = 1;
  game.COMPUTER_SIKOU_ROUTINE();
  EXPECT_EQ(game.RESULT_SUTEPAI_paikind, 31);
  EXPECT_EQ(game.RESULT_SUTEPAI_reach, 0);
}

// The riichi routine on a prepared choice.
class RiichiChoice : public GameFixture {
 protected:
  void SetUp() override {
    freshTable(game, 5);
    setHand(game, "234m 555p 345s 99p 78s 1z");
    game.rule[RULE_BUST] = 0;
    buildWorkCopy(game, 1);
    game.comp_in_tennpai = 1;
    game.comp_tenp = 1;
    game.comp_ho = 31;
    game.RESULT_SUTEPAI_reach = 0;
  }
  bool declares() {
    game.COMPUTER_SIKOU_REACH_ROUTINE();
    return game.RESULT_SUTEPAI_reach == 1;
  }
};

TEST_F(RiichiChoice, StandardTenpaiDeclaresAndRemembersTheDiscard) {
  EXPECT_TRUE(declares());
  EXPECT_EQ(game.comp_reech_ho, 31);
}

TEST_F(RiichiChoice, RefusedWhenTheRulesForbidIt) {
  struct Case {
    const char* name;
    void (*set)(GameController&);
  };
  for (const Case c : {
           Case{"already in riichi", [](GameController& g) { g.PLAYER_REACH_on[1] = 1; }},
           Case{"open hand", [](GameController& g) { g.comp_FUROED[1] = 1; }},
           Case{"bust rule below 1000",
                [](GameController& g) {
                  g.rule[RULE_BUST] = 1;
                  g.comp_TOKUTEN[1] = 999;
                }},
           Case{"fewer than 8 tiles", [](GameController& g) { g.comp_NOKORI = 7; }},
           Case{"silent", [](GameController& g) { g.comp_RC_damten = 1; }},
           Case{"thirteen orphans", [](GameController& g) { g.comp_in_tennpai = 3; }},
       }) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.set(game);
    EXPECT_FALSE(declares());
  }
  SetUp();
  game.rule[RULE_BUST] = 1;
  game.comp_TOKUTEN[1] = 1000;
  EXPECT_TRUE(declares());
  SetUp();
  game.comp_NOKORI = 8;
  EXPECT_TRUE(declares());
}

TEST_F(RiichiChoice, SevenPairsWaitMustBeLikelyToComeOut) {
  struct Case {
    const char* name;
    int wait;
    int live;
    int nokori;
    std::vector<int> river;  // the seat's own discards
    int discard;
    bool riichi;
  };
  for (const Case& c : {
           Case{"first go-round: any wait", 5, 1, 65, {}, 31, true},
           Case{"honour with two live", 33, 2, 40, {}, 31, true},
           Case{"honour with one live", 33, 1, 40, {}, 31, false},
           Case{"terminal with three live", 9, 3, 40, {}, 31, true},
           Case{"middle tile with three live", 5, 3, 40, {}, 31, false},
           Case{"middle tile, both suji thrown", 5, 2, 40, {2, 8}, 31, true},
           Case{"middle tile, one suji thrown", 5, 3, 40, {2}, 31, false},
           Case{"middle tile, suji by the riichi discard", 5, 2, 40, {2}, 8, true},
           Case{"edge tile, one suji thrown", 3, 2, 40, {6}, 31, true},
           Case{"dora with two live", 5, 2, 40, {}, 31, true},
       }) {
    SCOPED_TRACE(c.name);
    SetUp();
    game.comp_in_tennpai = 2;
    game.comp_RC_KOKUSI_MACHI = c.wait;
    game.comp_RC_MCNOKORI = c.live;
    game.comp_NOKORI = c.nokori;
    game.comp_ho = c.discard;
    if (std::string(c.name).rfind("dora", 0) == 0) game.comp_DORA[1] = c.wait;
    for (const int t : c.river) game.comp_SUTEPAI[1][t] = 1;
    EXPECT_EQ(declares(), c.riichi);
  }
  SetUp();
  game.comp_in_tennpai = 2;
  game.comp_RC_FURITEN = 1;
  game.comp_NOKORI = 65;
  EXPECT_FALSE(declares());
}

}  // namespace
}  // namespace mahjong::testing
