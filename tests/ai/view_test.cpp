// The input block, the work-copy reset and the work copy of one decision.

#include "ai/ai_fixture.h"

namespace mahjong::testing {
namespace {

using ViewTest = AiTest;

// Calls the snapshot twice: with 0, which fills the table view but leaves turn and hand alone, and
// with seat 3, which also fills those two. The host counts seats from 1 and the view from 0.
TEST_F(ViewTest, TableSnapshotCopiesTheHostStateAndLeavesTheHandWithoutASeat) {
  // Marker values that must survive the call with 0.
  game.TEBAN_turn = 3;
  game.TEBAN_TEHAI_paikind[0] = 7;
  for (int k = 0; k < 5; ++k) game.DORA[k] = 11 + k;
  game.DORA[5] = 29;  // an ura dora is never copied
  // The 30th discard gets a different tile from the rest, so a copy that ran one too far would
  // show up as a 9.
  for (int n = 1; n <= 30; ++n) game.SUTEPAI_paikind[2][n] = n == 30 ? 9 : 21;
  game.mrichiko = {0, 2, 1, 0};
  game.TOKUU = {0, 25000, 18000, 32000, 25000};
  game.mNOKORI = 33;
  game.GAME_JOIN = true;
  game.TONKYOKU = 5;
  game.yk = {0, 32, 33, 34, 31};

  game.COMPUTER_JYOUKYOU(0);

  EXPECT_EQ(game.TEBAN_turn, 3);
  EXPECT_EQ(game.TEBAN_TEHAI_paikind[0], 7);
  EXPECT_EQ(game.SITUATION_dora, (Ints<5>{11, 12, 13, 14, 15}));
  // Only the seat index shifts, from 2 to 1. Discards keep counting from 1, so slot 0 stays empty.
  EXPECT_EQ(game.PLAYER_SUTEPAI_paikind[1][0], 0);
  EXPECT_EQ(game.PLAYER_SUTEPAI_paikind[1][1], 21);
  EXPECT_EQ(game.PLAYER_SUTEPAI_paikind[1][29], 21);  // the 30th discard is not copied
  // Unlike points and winds, the riichi flags are copied without an index shift.
  EXPECT_EQ(game.PLAYER_REACH_on, (Ints<4>{0, 2, 1, 0}));
  EXPECT_EQ(game.PLAYER_tokuten, (Ints<4>{25000, 18000, 32000, 25000}));
  EXPECT_EQ(game.SITUATION_nokori, 33);
  EXPECT_EQ(game.SITUATION_ba, 1);
  EXPECT_EQ(game.PLAYER_kaze, (Ints<4>{32, 33, 34, 31}));

  game.mcompu_MO_FF = 3;
  // Host slots 1 to 14 become view slots 0 to 13. The 9 in slot 14 lands in slot 13 and is not
  // packed behind the 15, and the red flag of slot 4 moves to slot 3 with its tile.
  game.MQ_Kind[3] = {0, 1, 2, 3, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
  game.MQ_Aka[3][4] = 1;
  game.COMPUTER_JYOUKYOU(3);
  EXPECT_EQ(game.TEBAN_turn, 2);
  EXPECT_EQ(game.TEBAN_TEHAI_paikind, (Ints<14>{1, 2, 3, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}));
  EXPECT_EQ(game.TEBAN_TEHAI_aka[3], 1);
}

TEST_F(ViewTest, RoundFollowsTheHandNumberAtEitherTableSize) {
  struct Case {
    bool four;
    int hand;
    int ba;
  };
  // Each pair is the last hand of one round and the first of the next, which fits (hand - 1) /
  // players: 4 / 4 = 1 for hand 5 at four players, 3 / 3 = 1 for hand 4 at three.
  for (const Case& c : {Case{true, 4, 0}, Case{true, 5, 1}, Case{false, 3, 0}, Case{false, 4, 1}}) {
    game.GAME_JOIN = c.four;
    game.TONKYOKU = c.hand;
    game.COMPUTER_JYOUKYOU(0);
    EXPECT_EQ(game.SITUATION_ba, c.ba) << "four " << c.four << " hand " << c.hand;
  }
}

TEST_F(ViewTest, ResetClearsEveryWorkFieldAndKeepsThePerHandMemory) {
  game.comp_NOPAI.fill(-3);
  game.comp_Q[12] = 2;
  game.comp_NAKI[2] = 1;
  game.keiten_ikeru = 1;
  game.MENZEN_NAITEMOYOI = 1;
  game.kokusi_machi = 31;
  game.comp_muni = 4;
  game.comp_MORI[1][3] = 60;
  game.Mf[2][7] = 5;
  game.comp_pRON[15][15] = 9;
  game.comp_LOCKEN[3][40] = 9;
  game.comp_FN[7][10] = 2;
  game.RICHKO[1] = 3;
  game.Reachkun = 2;
  game.comp_RC_PENCYAN = 1;
  game.sutehon[3][3] = 2;
  // This field resets to 1, not 0, so it is dirtied with 0 here.
  game.comp_FROMTENP = 0;
  // From here to comp_rule the fields must outlive the reset, as they carry over from one decision
  // to the next.
  game.comp_Tenpaikun_zenkai[1] = 1;
  game.comp_PLAYER_Old_toitu[1] = 3;
  game.comp_TOITOI_ON[1] = 1;
  game.comp_furokazu[1] = 2;
  game.comp_rule[RULE_STRENGTH] = 4;

  game.INITIALIZE_COMP();

  for (int t = 0; t < 38; ++t) EXPECT_EQ(game.comp_NOPAI[t], 4) << t;
  EXPECT_EQ(game.comp_Q[12], 0);
  EXPECT_EQ(game.comp_NAKI[2], 0);
  EXPECT_EQ(game.keiten_ikeru, 0);
  EXPECT_EQ(game.MENZEN_NAITEMOYOI, 0);
  EXPECT_EQ(game.kokusi_machi, 0);
  EXPECT_EQ(game.comp_muni, 0);
  EXPECT_EQ(game.comp_MORI[1][3], 0);
  EXPECT_EQ(game.Mf[2][7], 0);
  EXPECT_EQ(game.comp_pRON[15][15], 0);
  EXPECT_EQ(game.comp_LOCKEN[3][40], 0);
  EXPECT_EQ(game.comp_FN[7][10], 0);
  EXPECT_EQ(game.RICHKO[1], 0);
  EXPECT_EQ(game.Reachkun, 0);
  EXPECT_EQ(game.comp_RC_PENCYAN, 0);
  EXPECT_EQ(game.sutehon[3][3], 0);
  EXPECT_EQ(game.comp_FROMTENP, 1);
  EXPECT_EQ(game.comp_Tenpaikun_zenkai[1], 1);
  EXPECT_EQ(game.comp_PLAYER_Old_toitu[1], 3);
  EXPECT_EQ(game.comp_TOITOI_ON[1], 1);
  EXPECT_EQ(game.comp_furokazu[1], 2);
  EXPECT_EQ(game.comp_rule[RULE_STRENGTH], 4);
}

class WorkCopyTest : public AiTest {
 protected:
  // The reset has to come first, since it would wipe what the copy routine fills in. The rules are
  // reloaded from THINK_rule on each call because the copy routine can change the strength, as the
  // challenge series test shows.
  void copy() {
    game.INITIALIZE_COMP();
    game.comp_Mn = game.TEBAN_turn;
    for (int r = 0; r < 20; ++r) game.comp_rule[r] = game.THINK_rule[r];
    game.COMPUTER_SIKOU_HENSU_COPY_ROUTINE(0);
  }
};

TEST_F(WorkCopyTest, HandRedFivesRiversAndWinds) {
  table(4);
  // A 0 is a red five: it counts as an ordinary 15 or 25 in comp_Q and is flagged besides in
  // compQ_Aka.
  hand("0p 5p 55m 0s 123z");
  river(0, "1m 1m 5p");
  river(3, "5p 5p 5p");
  game.PLAYER_SUTEPAI_paikind[2][4] = 20;  // not a tile: ignored
  game.SITUATION_ba = 1;
  copy();

  EXPECT_EQ(game.comp_Q[15], 2);
  EXPECT_EQ(game.comp_Q[5], 2);
  EXPECT_EQ(game.compQ_Aka[15], 1);
  EXPECT_EQ(game.compQ_Aka[25], 1);
  EXPECT_EQ(game.compQ_Aka[5], 0);
  EXPECT_EQ(game.comp_EQ, game.comp_Q);
  // A flag, not a count: seat 0 discarded 1m twice, and only comp_NOPAI takes off both copies.
  EXPECT_EQ(game.comp_SUTEPAI[0][1], 1);
  EXPECT_EQ(game.comp_SUTEPAI[3][15], 1);
  EXPECT_EQ(game.comp_SUTEPAI[1][1], 0);
  EXPECT_EQ(game.comp_NOPAI[1], 2);
  EXPECT_EQ(game.comp_NOPAI[15], 0);  // 4 rivers + 2 held, never below 0
  EXPECT_EQ(game.comp_NOPAI[5], 2);
  EXPECT_EQ(game.comp_NOPAI[20], 4);
  EXPECT_EQ(game.comp_NOPAI[0], 4);
  // Round index 1 gives the wind tile 31 + 1 = 32.
  EXPECT_EQ(game.comp_BAFU, 32);
  EXPECT_EQ(game.comp_MYFU, 32);
}

TEST_F(WorkCopyTest, MeldsCountOnlyForSeatsThatCalled) {
  table(4);
  hand("1m");
  // Only zero or non-zero matters here: seat 1 is entered with 2 but has three melds below, and
  // comp_FUROED reports 3.
  game.comp_furokazu = {1, 2, 0, 0};
  // The first index is the meld kind, 0 chi, 1 pon, 2 concealed kan, and the second its tile, for
  // a chi the lowest of the run.
  game.FUROKIND0[2][33] = 1;  // concealed kan
  game.FUROKIND1[0][12] = 2;  // two identical chis 2-3-4 of circles
  game.FUROKIND1[1][35] = 1;  // pon
  game.FUROKIND2[1][36] = 1;  // seat without calls: not looked at
  copy();

  // Seat 0's concealed kan is not counted as a call, yet its four tiles still leave comp_NOPAI[33]
  // at 0.
  EXPECT_EQ(game.comp_FUROED, (Ints<4>{0, 3, 0, 0}));
  EXPECT_EQ(game.comp_NOPAI[33], 0);
  EXPECT_EQ(game.comp_NOPAI[12], 2);
  EXPECT_EQ(game.comp_NOPAI[13], 2);
  EXPECT_EQ(game.comp_NOPAI[14], 2);
  EXPECT_EQ(game.comp_NOPAI[35], 1);
  EXPECT_EQ(game.comp_NOPAI[36], 4);
  EXPECT_EQ(game.comp_IE_FUROKIND[0][12], 2);
  EXPECT_EQ(game.comp_IE_FUROKIND[1][35], 1);

  game.TEBAN_turn = 2;  // a seat without melds keeps its own table empty
  copy();
  // Seat 2's own table does hold a meld of 36, but its comp_furokazu is 0, so nothing is copied.
  for (const auto& row : game.comp_IE_FUROKIND) {
    for (int x : row) EXPECT_EQ(x, 0);
  }
}

TEST_F(WorkCopyTest, OtherSeatsInRiichiInSeatOrder) {
  table(4);
  game.TEBAN_turn = 2;
  game.PLAYER_REACH_on = {1, 2, 1, 1};
  copy();
  EXPECT_EQ(game.Reachkun, 3);
  // The list is packed from the front and skips the acting seat 2. Seat 0 looks the same as an
  // unused slot, so Reachkun must be used to tell how many entries count.
  EXPECT_EQ(game.RICHKO, (Ints<4>{0, 1, 3, 0}));
}

TEST_F(WorkCopyTest, ChallengeSeriesLevels) {
  struct Case {
    int senme;
    int opponentLevel;
    int otherLevel;
  };
  for (const Case& c : {Case{1, 2, 2}, Case{2, 4, 2}, Case{3, 4, 3}}) {
    table(5);
    game.GAME_MODE = GameController::MODE_SASIUMASEN;
    // Counted from 1, so position 3 is the seat with TEBAN_turn 2.
    game.jyu_position = 3;
    game.jyu_senme = c.senme;
    game.TEBAN_turn = 2;
    copy();
    EXPECT_EQ(game.comp_rule[RULE_STRENGTH], c.opponentLevel) << c.senme;
    game.TEBAN_turn = 1;
    copy();
    EXPECT_EQ(game.comp_rule[RULE_STRENGTH], c.otherLevel) << c.senme;
  }
  // Outside the series mode the stage and position left from the loop have no effect, and the
  // strength is again the 5 of THINK_rule.
  game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
  copy();
  EXPECT_EQ(game.comp_rule[RULE_STRENGTH], 5);
}

TEST_F(ViewTest, MeldRecountForTheCallDecision) {
  game.FUROKIND0[1][3] = 1;  // two pons
  game.FUROKIND0[1][35] = 1;
  game.FUROKIND1[2][7] = 1;   // a concealed kan only
  game.FUROKIND2[0][21] = 1;  // a chi only
  game.comp_FUROED = {0, 0, 0, 5};
  game.comp_NAKI = {0, 0, 0, 0};
  game.n = 9;
  game.RE_FUROED_ROUTINE();
  // Here the concealed kan does count as a meld, unlike in the copy routine, but it leaves
  // comp_NAKI at 0. Seat 3 has no meld set and keeps its 5.
  EXPECT_EQ(game.comp_FUROED, (Ints<4>{2, 1, 1, 5}));
  // A chi opens the hand as much as a pon does.
  EXPECT_EQ(game.comp_NAKI, (Ints<4>{1, 0, 1, 0}));
  // The walk goes by kind, then tile, then seat: the last meld it meets is seat 1's kan.
  EXPECT_EQ(game.n, 1);
  EXPECT_EQ(game.e, 5);
  EXPECT_EQ(game.d, 38);
  // With no meld at all the seat field stays as it was.
  game.FUROKIND0 = {};
  game.FUROKIND1 = {};
  game.FUROKIND2 = {};
  game.RE_FUROED_ROUTINE();
  EXPECT_EQ(game.n, 1);
}

TEST_F(ViewTest, DoraKeeping) {
  table(4);
  hand("5p 0p 5s 1z");
  // Set by hand because no copy step runs in this test.
  game.comp_Q[15] = 2;
  game.comp_Q[25] = 1;
  game.comp_DORA = {31, 9, 36, 0, 0};
  struct Case {
    int tile;
    int answer;
  };
  // The answer is 0 for a tile worth keeping, a dora or a five held in red, and 1 otherwise. 36
  // gives 1 although it stands in the third dora slot: only the first two are looked at, so the
  // empty slots do not match tile 0 either.
  for (const Case& c :
       {Case{15, 0}, Case{25, 1}, Case{5, 1}, Case{31, 0}, Case{9, 0}, Case{36, 1}, Case{0, 1}}) {
    EXPECT_EQ(game.DORAKE(c.tile), c.answer) << c.tile;
  }
  // A five the hand does not hold skips the red search: only the dora test is left.
  game.comp_Q[15] = 0;
  EXPECT_EQ(game.DORAKE(15), 1);
  game.comp_DORA[1] = 15;
  EXPECT_EQ(game.DORAKE(15), 0);
}

}  // namespace
}  // namespace mahjong::testing
