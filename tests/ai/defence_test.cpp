// Defence against riichi: push or fold by plan, level, points and tiles left, and the fold
// order of ever less safe tiles.

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace mahjong::testing {
namespace {

constexpr int kSafe = 1, kSuji = 2, kInner = 3;

class Defence : public GameFixture {
 protected:
  // Seat 1 decides with `hand` while seat 2 is in riichi; no marks, R tiles left.
  void table(std::string_view hand, int level, int R, int S, bool fourPlayers = true) {
    freshTable(game, level, fourPlayers);
    game.PLAYER_REACH_on[2] = 1;
    game.SITUATION_nokori = R;
    setHand(game, hand);
    buildWorkCopy(game, 1);
    game.comp_SUTEJI = {};
    game.comp_ho = S;
    game.comp_tenp = 0;
    game.THINK_kind = GameController::T_SUTEPAI;
  }
  // Appends a candidate column (value, tile, offset to the alternative, shape flag).
  void candidate(int value, int tile, int offset = 0, int flag = 0) {
    int col = 1;
    while (game.comp_MO[2][col] != 0) ++col;
    game.comp_MO[1][col] = value;
    game.comp_MO[2][col] = tile;
    game.comp_MO[4][col] = offset;
    game.comp_MO[5][col] = flag;
  }
  int run() {
    game.COMPUTER_SIKOU_DEFENCE_ROUTINE();
    return game.comp_ho;
  }
  bool folded() { return game.comp_PLAYER_ORI[1] == 1; }
};

TEST_F(Defence, NobodyInRiichiOnlyCopiesTheCandidatesAndTheHand) {
  table("123m 45p 9s", 5, 40, 19);
  game.PLAYER_REACH_on[2] = 0;
  buildWorkCopy(game, 1);
  game.comp_ho = 19;
  candidate(30, 29);
  candidate(10, 14);
  game.comp_Q[29] = 0;
  EXPECT_EQ(run(), 19);
  EXPECT_FALSE(folded());
  EXPECT_EQ(game.comp_MORI[1][1], 30);
  EXPECT_EQ(game.comp_MORI[2][2], 14);
  EXPECT_EQ(game.comp_Q[29], 1);
}

TEST_F(Defence, OrdinaryCase) {
  // A safe choice is kept.
  table("123m 45p 9s 1z", 5, 40, 15);
  candidate(10, 15);
  game.comp_SUTEJI[15] = kSafe;
  EXPECT_EQ(run(), 15);
  EXPECT_FALSE(folded());

  // Not worth pushing (level 5, no set): the first honour among the candidates with at
  // most two unseen copies.
  table("45p 9s 1z 2z", 5, 40, 15);
  candidate(10, 15);
  candidate(20, 31);
  candidate(30, 32);
  game.comp_NOPAI[31] = 3;
  game.comp_NOPAI[32] = 2;
  EXPECT_EQ(run(), 32);

  // The other tile of the chosen shape, when it is safe; its offset is used up.
  table("123m 45p 9s", 3, 40, 14);
  game.comp_futa5 = 1;
  candidate(10, 14, +1, 1);
  game.comp_mowhere = 1;
  game.comp_SUTEJI[15] = kSafe;
  EXPECT_EQ(run(), 15);
  EXPECT_EQ(game.comp_MO[4][1], 0);

  // Levels 1 to 3 with two sets and 17 tiles left keep a suji discard that is no dora.
  table("123m 456m 45p 9s", 2, 17, 14);
  game.comp_futa5 = 2;
  candidate(10, 14);
  game.comp_SUTEJI[14] = kSuji;
  EXPECT_EQ(run(), 14);
  EXPECT_FALSE(folded());
}

TEST_F(Defence, StrongestLevelWalksTheCandidatesForASafeTile) {
  table("123m 45p 9s 7z", 5, 40, 14);
  game.comp_futa5 = 1;
  candidate(10, 14);
  candidate(30, 29);
  candidate(20, 7);
  game.comp_SUTEJI[29] = kSafe;
  EXPECT_EQ(run(), 29);  // 14, then 7, then 29
  EXPECT_EQ(game.comp_MO[1][1], 110);
  EXPECT_EQ(game.comp_MO[1][3], 120);

  // Nothing safe: at the three-player table a lone character terminal with one unseen copy.
  table("1m 45p 9s 7z", 5, 30, 1, false);
  game.comp_futa5 = 1;
  candidate(10, 1);
  game.comp_NOPAI[1] = 1;
  EXPECT_EQ(run(), 1);
  EXPECT_FALSE(folded());
}

TEST_F(Defence, ShortSearchBelowTheStrongestLevel) {
  // Level 3: a suji candidate with at least 8 tiles left.
  table("123m 45p 9s 7z", 3, 40, 14);
  game.comp_futa5 = 1;
  candidate(10, 14);
  candidate(20, 29);
  game.comp_SUTEJI[29] = kSuji;
  EXPECT_EQ(run(), 29);

  // Level 4 needs 16 tiles for that: with 12 it folds to the safe honour.
  table("123m 45p 9s 7z", 4, 12, 14);
  game.comp_futa5 = 1;
  candidate(10, 14);
  candidate(20, 29);
  game.comp_SUTEJI[29] = kSuji;
  game.comp_SUTEJI[37] = kSafe;
  EXPECT_EQ(run(), 37);
  EXPECT_TRUE(folded());

  // An honour candidate with at most two unseen copies.
  table("123m 45p 9s 7z", 4, 30, 14);
  game.comp_futa5 = 1;
  candidate(10, 14);
  candidate(20, 37);
  game.comp_NOPAI[37] = 2;
  EXPECT_EQ(run(), 37);
  EXPECT_FALSE(folded());
}

TEST_F(Defence, AlternativeTilesOutsideTheTileCodesAreNoTiles) {
  // A shape offset that leads from the 9m onto 10, past the honours or below 1 is read as no
  // tile, both for the safe alternative and in the short search; the 9m is kept.
  for (const int offset : {+1, +30, -20}) {
    for (const int chosenColumn : {1, 0}) {
      SCOPED_TRACE(::testing::Message() << "offset " << offset << " column " << chosenColumn);
      table("123m 45p 9m", 3, 40, 9);
      game.comp_futa5 = 1;
      candidate(10, 9, offset, 1);
      game.comp_mowhere = chosenColumn;
      game.comp_SUTEJI[10] = chosenColumn == 1 ? kSafe : kSuji;
      EXPECT_EQ(run(), 9);
      EXPECT_FALSE(folded());
    }
  }
}

TEST_F(Defence, TenpaiCase) {
  const auto tenpaiRows = [&](int best) {
    table("123m 456m 789m 45p 1z", 5, 40, 31);
    game.comp_tenp = 1;
    game.keiten_ikeru = 0;
    game.comp_KRON[1] = 31;
    game.comp_KRON[2] = 14;
    game.comp_ODP1[1] = best;
    game.comp_ODP1[2] = best - 15;
    game.comp_ODPN[2] = 6;
    game.comp_PENCYAN[2] = 3;
    game.comp_d_ODPN = best;
    game.comp_NOPAI[31] = 4;
  };
  // An honour with three unseen copies and enough tiles left is pushed.
  tenpaiRows(50);
  game.comp_NOPAI[31] = 3;
  EXPECT_EQ(run(), 31);
  EXPECT_EQ(game.keiten_ikeru, 1);
  // The chosen discard is safe: push.
  tenpaiRows(50);
  game.comp_SUTEJI[31] = kSafe;
  EXPECT_EQ(run(), 31);
  EXPECT_EQ(game.keiten_ikeru, 1);
  // A close clean row whose discard is safe.
  tenpaiRows(50);
  game.comp_SUTEJI[14] = kSafe;
  EXPECT_EQ(run(), 14);
  EXPECT_EQ(game.comp_RC_MCNOKORI, 6);
  EXPECT_EQ(game.comp_RC_PENCYAN, 3);
  EXPECT_EQ(game.keiten_ikeru, 1);
  // Nothing safe: worth N + 60 (120 at level 5 below 30000 points) pushes as tenpai; above
  // N it pushes without marking the tenpai; at N or below it folds.
  tenpaiRows(120);
  EXPECT_EQ(run(), 31);
  EXPECT_EQ(game.keiten_ikeru, 1);
  tenpaiRows(100);
  EXPECT_EQ(run(), 31);
  EXPECT_EQ(game.keiten_ikeru, 0);
  EXPECT_FALSE(folded());
  tenpaiRows(60);
  run();
  EXPECT_TRUE(folded());
}

TEST_F(Defence, OneAwayCase) {
  // Level 5 below 30000 points, 40 tiles left: O = 60 + (69 - 40 + 1) / 2 = 75.
  const auto oneAway = [&](int best) {
    table("123m 456m 45p 9s 1z", 5, 40, 29);
    game.comp_tenp = 2;
    game.comp_d_ODPN10 = best;
    game.comp_ODPN10[29] = best;
    game.comp_ODPN10[14] = best - 3;
  };
  oneAway(80);
  game.comp_SUTEJI[29] = kSuji;
  EXPECT_EQ(run(), 29);
  oneAway(80);
  game.comp_SUTEJI[14] = kSafe;
  EXPECT_EQ(run(), 14);
  oneAway(80);
  EXPECT_EQ(run(), 29);
  EXPECT_FALSE(folded());
  oneAway(70);
  run();
  EXPECT_TRUE(folded());
  // Two seats in riichi: no push without a safe tile.
  oneAway(80);
  game.Reachkun = 2;
  run();
  EXPECT_TRUE(folded());
}

TEST_F(Defence, SevenPairsCase) {
  table("11m 33m 55p 77p 99s 2z 4p", 5, 40, 14);
  game.comp_CHITOI_ON[1] = 1;
  game.MMO[1][1] = 18;
  game.MMO[2][1] = 14;
  game.MMO[1][2] = 22;
  game.MMO[2][2] = 32;
  game.MMO[1][3] = 50;
  game.MMO[2][3] = 1;
  game.comp_NOPAI[32] = 2;
  EXPECT_EQ(run(), 32);
  EXPECT_FALSE(folded());
  // A pair (value 50) is never the safe tile looked for; with nothing safe the seat folds.
  table("11m 33m 55p 77p 99s 2z 4p", 5, 40, 14);
  game.comp_CHITOI_ON[1] = 1;
  game.MMO[1][1] = 50;
  game.MMO[2][1] = 1;
  game.comp_SUTEJI[1] = kSafe;
  run();
  EXPECT_EQ(game.comp_tenp, 5);
  EXPECT_TRUE(folded());
  EXPECT_EQ(game.comp_ho, 1);  // the fold finds the safe 1m in the hand
}

TEST_F(Defence, FoldOrder) {
  // Three honours that all qualify: the round decides the order.
  table("1z 2z 5z 9p", 1, 30, 19);
  game.comp_tenp = 9;
  for (const int h : {31, 32, 35}) game.comp_NOPAI[h] = 1;
  EXPECT_EQ(run(), 32);
  EXPECT_TRUE(folded());
  table("1z 2z 5z 9p", 1, 30, 19);
  game.SITUATION_ba = 1;
  buildWorkCopy(game, 1);
  game.comp_ho = 19;
  game.comp_tenp = 9;
  for (const int h : {31, 32, 35}) game.comp_NOPAI[h] = 1;
  EXPECT_EQ(run(), 31);

  // An honour with two unseen copies and no mark goes first only while 23 tiles are left;
  // below that the safe suit tile goes first.
  for (const int R : {23, 22}) {
    table("3z 7m 9p", 1, R, 19);
    game.comp_tenp = 9;
    game.comp_NOPAI[33] = 2;
    game.comp_SUTEJI[7] = kSafe;
    EXPECT_EQ(run(), R == 23 ? 33 : 7);
  }

  // Marks in order: safe, suji, then walls, the lowest digit first across the suits.
  table("2m 5p 1s 8s", 1, 30, 15);
  game.comp_tenp = 9;
  game.comp_SUTEJI[2] = kInner;
  game.comp_SUTEJI[28] = kSuji;
  game.comp_SUTEJI[15] = kSuji;
  EXPECT_EQ(run(), 15);
}

TEST_F(Defence, FoldFallsBackOnTheSortedCandidates) {
  struct Case {
    std::vector<std::pair<int, int>> candidates;  // value, tile
    int expected;
  };
  for (const Case& c :
       {Case{{{30, 15}, {20, 29}, {10, 2}, {40, 11}}, 29}, Case{{{30, 15}, {10, 2}, {5, 18}}, 18},
        Case{{{30, 15}}, 99}, Case{{{30, 14}, {5, 16}}, 99}}) {
    table("2m 4p 5p 6p 7p 8p 1p 9s", 1, 30, 99);
    game.comp_tenp = 9;
    for (const auto& [value, tile] : c.candidates) candidate(value, tile);
    EXPECT_EQ(run(), c.expected);
  }
}

TEST_F(Defence, CallDecisionOnlyMarksTheFold) {
  table("123m 45p 9s", 5, 40, 0);
  game.THINK_kind = GameController::T_ACTION;
  game.comp_tenp = 9;
  game.comp_SUTEJI[29] = kSafe;
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(folded());
}

TEST_F(Defence, PushTest) {
  struct Case {
    const char* hand;
    int level, sets, R, dora, riichiSeats, expected;
  };
  for (const Case& c : {Case{"234m 55p", 5, 3, 13, 0, 1, 1}, Case{"234m 11z", 5, 3, 12, 0, 1, 0},
                        Case{"234m 55p", 5, 1, 17, 0, 1, 1}, Case{"234m 11z", 5, 1, 17, 2, 1, 1},
                        Case{"234m 11z", 5, 1, 17, 1, 1, 0}, Case{"234m 11z", 5, 1, 25, 1, 1, 1},
                        Case{"234m 11z", 3, 1, 17, 0, 1, 1}, Case{"234m 55p", 5, 3, 40, 0, 2, 0},
                        Case{"234m 99p", 5, 1, 17, 0, 1, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.hand << " sets " << c.sets << " R " << c.R);
    table(c.hand, c.level, c.R, 0);
    game.comp_futa5 = c.sets;
    game.comp_PLAYER_TEHAI_dora_n[1] = c.dora;
    game.Reachkun = c.riichiSeats;
    EXPECT_EQ(game.IKUYON(), c.expected);
  }
}

}  // namespace
}  // namespace mahjong::testing
