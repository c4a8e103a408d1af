// The decision routine: the discard answer, the late fold, the kan question, the dora count
// and the clean start of every decision.

#include "ai/ai_fixture.h"

namespace mahjong::testing {
namespace {

class DecisionTest : public AiTest {
 protected:
  int decide() {
    game.COMPUTER_SIKOU_ROUTINE();
    return game.RESULT_SUTEPAI_paikind;
  }

  int held(int t) const {
    int n = 0;
    for (int x : game.TEBAN_TEHAI_paikind) n += x == t ? 1 : 0;
    return n;
  }
};

// A hand far from tenpai: lone tiles, one triplet of 1s of bamboo, a red five.
constexpr const char* kScattered = "111s 1m 4m 7m 2p 0p 8p 9s 1z 3z 5z 7z";

TEST_F(DecisionTest, DiscardIsAHeldTileAndAnOldRiichiFlagIsCleared) {
  for (int level = 1; level <= 5; ++level) {
    table(level);
    hand(kScattered);
    game.RESULT_SUTEPAI_reach = 1;
    game.RESULT_SUTEPAI_tennpai = 1;
    const int t = decide();
    EXPECT_GT(held(t), 0) << level;
    EXPECT_EQ(game.RESULT_SUTEPAI_reach, 0) << level;
    EXPECT_EQ(game.RESULT_SUTEPAI_tennpai, 0) << level;
  }
}

TEST_F(DecisionTest, LateFoldFollowsLateDiscardsOfOthersButKeepsDoraAndRedFives) {
  struct Case {
    int level;
    bool four;
    int left;
    bool folds;
  };
  const Case cases[] = {
      {4, true, 5, true},  {5, true, 7, true},   {4, true, 8, false}, {3, true, 5, false},
      {3, true, 3, true},  {2, true, 3, false},  {4, false, 5, true}, {4, false, 6, false},
      {3, false, 2, true}, {3, false, 3, false},
  };
  for (const Case& c : cases) {
    table(c.level, c.four);
    hand(kScattered);
    game.SITUATION_nokori = c.left;
    game.SITUATION_dora[0] = 35;
    game.ORIHO = {};
    game.ORIHO[1][21] = 15;  // the red five's suit: kept
    game.ORIHO[2][21] = 35;  // dora: kept
    game.ORIHO[3][20] = 33;
    game.ORIHO[0][20] = 2;   // not held
    game.ORIHO[1][18] = 21;  // seat index 1 comes first at a position
    game.ORIHO[2][18] = 1;
    game.ORIHO[2][17] = 4;
    const int t = decide();
    if (c.folds) {
      // Position 20 holds 33 at seat index 3 before anything at 18.
      EXPECT_EQ(t, 33) << c.level << " " << c.four << " " << c.left;
    } else {
      EXPECT_NE(t, 33) << c.level << " " << c.four << " " << c.left;
    }
  }
}

TEST_F(DecisionTest, LateFoldTakesSeatIndexOneFirstAtAPosition) {
  table(4);
  hand(kScattered);
  game.SITUATION_nokori = 5;
  game.ORIHO = {};
  game.ORIHO[2][18] = 1;
  game.ORIHO[1][18] = 21;
  EXPECT_EQ(decide(), 21);
}

TEST_F(DecisionTest, LateFoldWaitsWhileSomeoneIsInRiichi) {
  table(4);
  hand(kScattered);
  game.SITUATION_nokori = 5;
  game.PLAYER_REACH_on[3] = 1;
  game.ORIHO = {};
  game.ORIHO[1][18] = 21;
  game.ORIHO[3][18] = 21;
  EXPECT_NE(decide(), 21);
}

// A call evaluation runs on the copy its caller built: it never runs the discard plans, and it
// reaches the safety marks and the defence only while another seat is in riichi.
TEST_F(DecisionTest, CallEvaluationRunsNoPlansAndDefendsOnlyAgainstARiichi) {
  // Seven characters and four honours: a level-2 discard decision takes the one-suit plan.
  constexpr const char* kHeavy = "1m 2m 4m 5m 7m 8m 9m 1z 3z 5z 7z 9p 9s";
  table(2);
  hand(kHeavy);
  decide();
  ASSERT_EQ(game.comp_PLAYER_CHIN[kSeat], 1);

  for (const bool riichi : {false, true}) {
    table(2);
    hand(kHeavy);
    game.PLAYER_REACH_on[3] = riichi ? 1 : 0;
    game.comp_PLAYER_CHIN[kSeat] = 0;
    decompose();  // the caller's fresh work copy
    game.THINK_kind = GameController::T_ACTION;
    game.keiten_ikeru = 1;
    game.COMPUTER_SIKOU_ROUTINE();
    EXPECT_EQ(game.comp_PLAYER_CHIN[kSeat], 0) << riichi;
    EXPECT_EQ(game.comp_CHITOI_ON[kSeat], 0) << riichi;
    // Against the riichi the safety marks clear the flag and the defence takes its copy of
    // the candidates; otherwise neither runs.
    EXPECT_EQ(game.keiten_ikeru, riichi ? 0 : 1) << riichi;
    EXPECT_EQ(game.comp_MORI[1][1] > 0, riichi) << riichi;
  }
}

// The two-step look-ahead belongs to the strongest level only, for a hand with three sets.
TEST_F(DecisionTest, OneAwayEstimateRunsAtTheStrongestLevelOnly) {
  for (const int level : {5, 4}) {
    table(level);
    hand("123m 456m 789p 46s 13p 1z");
    decide();
    ASSERT_EQ(game.comp_futa5, 3) << level;
    EXPECT_EQ(game.comp_in_tennpai, 0) << level;
    EXPECT_EQ(game.comp_tenp, level == 5 ? 2 : 0) << level;
  }
}

TEST_F(DecisionTest, KanQuestionStopsAfterTheTenpaiSearch) {
  table(4);
  hand("123456789m 11p 34p 9s");
  game.THINK_kind = GameController::T_KAN;
  game.RESULT_SUTEPAI_paikind = 77;
  game.COMPUTER_SIKOU_ROUTINE();
  EXPECT_EQ(game.RESULT_SUTEPAI_paikind, 77);
  EXPECT_EQ(game.comp_in_tennpai, 1);
  const int sets = game.comp_futa5;
  game.THINK_kind = GameController::T_SUTEPAI;
  decompose();
  EXPECT_EQ(game.comp_futa5, sets);
}

TEST_F(DecisionTest, DoraCountTakesRedFivesAndTheFirstTwoDora) {
  table(4);
  hand("0p 5p 0s 33m 7m 9m 1z 1z 1z 6z 7z");
  game.SITUATION_dora = {3, 31, 7, 0, 0};  // the third dora does not count
  decide();
  EXPECT_EQ(game.comp_PLAYER_TEHAI_dora_n[kSeat], 2 + 2 + 3);
}

TEST_F(DecisionTest, TenpaiWorthKeepingIsRememberedForTheHand) {
  table(4);
  hand("123456789m 11p 34p 9s");
  EXPECT_EQ(decide(), 29);
  EXPECT_EQ(game.RESULT_SUTEPAI_tennpai, 1);
  EXPECT_EQ(game.comp_Tenpaikun[kSeat], 1);
  EXPECT_EQ(game.comp_Tenpaikun_zenkai[kSeat], 1);

  hand(kScattered);
  decide();
  EXPECT_EQ(game.comp_Tenpaikun[kSeat], 0);
  EXPECT_EQ(game.comp_Tenpaikun_zenkai[kSeat], 1);
}

TEST_F(DecisionTest, NothingToDiscardAnswersZero) {
  table(4);
  hand("");
  EXPECT_EQ(decide(), 0);
  game.TEBAN_turn = 9;  // no such seat
  hand(kScattered);
  EXPECT_EQ(decide(), 0);
}

TEST_F(DecisionTest, SuggestionReadsTheHostTable) {
  game.GAME_JOIN = true;
  game.hito = 4;
  game.THINK_rule.fill(1);
  game.THINK_rule[RULE_STRENGTH] = 4;
  game.mNOKORI = 40;
  game.TONKYOKU = 1;
  game.yk = {0, 31, 32, 33, 34};
  game.TOKUU = {0, 25000, 25000, 25000, 25000};
  game.mcompu_MO_FF = 3;
  const auto tiles = codes("123456789m 11p 34p 9s");
  for (std::size_t s = 0; s < tiles.size(); ++s) game.MQ_Kind[3][s + 1] = tiles[s];
  game.compureech = 7;
  EXPECT_EQ(game.pLOGI(3, 0, 0), 29);
  EXPECT_EQ(game.TEBAN_turn, 2);
  EXPECT_EQ(game.THINK_kind, 0);
  EXPECT_EQ(game.compureech, game.RESULT_SUTEPAI_reach);
}

// Everything one decision leaves behind is rebuilt by the next: a decision after a busy one
// equals the same decision on a fresh controller.
TEST_F(DecisionTest, EveryDecisionStartsFromACleanWorkCopy) {
  table(5);
  hand("2345p 789s 11z 5m 5m 7m 3z");
  game.comp_furokazu = {0, 0, 1, 0};
  game.FUROKIND2[1][36] = 1;
  game.PLAYER_REACH_on[2] = 1;
  river(2, "1m 9p 3s 5z");
  river(0, "9m 9m 2p");
  game.SITUATION_dora[0] = 15;
  decide();

  auto second = [](GameController& g) {
    g.GAME_JOIN = true;
    g.hito = 4;
    g.THINK_rule.fill(1);
    g.THINK_rule[RULE_STRENGTH] = 5;
    g.THINK_kind = GameController::T_SUTEPAI;
    g.TEBAN_turn = 3;
    g.SITUATION_nokori = 30;
    g.SITUATION_ba = 0;
    g.SITUATION_dora = {22, 0, 0, 0, 0};
    g.PLAYER_REACH_on = {0, 0, 0, 0};
    g.PLAYER_kaze = {31, 32, 33, 34};
    g.PLAYER_tokuten = {25000, 25000, 25000, 25000};
    for (auto& r : g.PLAYER_SUTEPAI_paikind) r.fill(0);
    g.comp_furokazu = {0, 0, 0, 0};
    g.TEBAN_TEHAI_paikind.fill(0);
    g.TEBAN_TEHAI_aka.fill(0);
    const auto tiles = codes("234m 67m 11p 456p 3s 9s 2z 2z");
    for (std::size_t s = 0; s < tiles.size(); ++s) g.TEBAN_TEHAI_paikind[s] = tiles[s];
    g.COMPUTER_SIKOU_ROUTINE();
  };
  second(game);
  GameHarness fresh(7);
  second(fresh.game);
  const GameController& a = game;
  const GameController& b = fresh.game;
  EXPECT_EQ(a.RESULT_SUTEPAI_paikind, b.RESULT_SUTEPAI_paikind);
  EXPECT_EQ(a.RESULT_SUTEPAI_reach, b.RESULT_SUTEPAI_reach);
  EXPECT_EQ(a.comp_MO, b.comp_MO);
  EXPECT_EQ(a.comp_LOCKEN, b.comp_LOCKEN);
  EXPECT_EQ(a.comp_LOCKEN_p, b.comp_LOCKEN_p);
  EXPECT_EQ(a.comp_NOPAI, b.comp_NOPAI);
  EXPECT_EQ(a.comp_SUTEPAI, b.comp_SUTEPAI);
  EXPECT_EQ(a.comp_FUROED, b.comp_FUROED);
  EXPECT_EQ(a.comp_NAKI, b.comp_NAKI);
  EXPECT_EQ(a.comp_IE_FUROKIND, b.comp_IE_FUROKIND);
  EXPECT_EQ(a.comp_KRON, b.comp_KRON);
  EXPECT_EQ(a.comp_pRON, b.comp_pRON);
  EXPECT_EQ(a.comp_SUTEJI, b.comp_SUTEJI);
  EXPECT_EQ(a.comp_MORI, b.comp_MORI);
  EXPECT_EQ(a.comp_PLAYER_MF, b.comp_PLAYER_MF);
  EXPECT_EQ(a.comp_PLAYER_ORI, b.comp_PLAYER_ORI);
  EXPECT_EQ(a.comp_toitu, b.comp_toitu);
  EXPECT_EQ(a.comp_tenp, b.comp_tenp);
  EXPECT_EQ(a.Reachkun, b.Reachkun);
  EXPECT_EQ(a.keiten_ikeru, b.keiten_ikeru);
}

}  // namespace
}  // namespace mahjong::testing
