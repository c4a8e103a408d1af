// Match and hand set-up, the wall and the deal.

#include "host/host_fixture.h"

namespace mahjong::testing {
namespace {

// Checks how a match and a hand are set up, working directly on the game object's fields. Data
// moves in two stages: newMatch() fills the match state and the wall, with tile codes in M and red
// marks in infreym, and mSENTAKU() then deals from that wall into MQ_Kind, MQ_Aka and the deal
// record mgfirst. A test that plants tiles must therefore do so between the two calls. Seats, hand
// slots and wall positions count from 1, while seats in mgfirst->MQ_Kind count from 0.
struct ModeCase {
  int mode;
  bool four;
  int hand;
  int roundWind;
  int points;
};

class MatchSetUp : public HostTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(MatchSetUp, StartsTheMatchForItsMode) {
  const ModeCase c = GetParam();
  table(c.four, c.mode);
  // Both counters start non-zero, so the zeros expected below prove that newMatch() clears them.
  game.HONBA = 3;
  game.RIICHBOU = 2;
  newMatch();
  EXPECT_EQ(game.TONKYOKU, c.hand);
  EXPECT_EQ(game.yk1, c.roundWind);
  EXPECT_EQ(game.HONBA, 0);
  EXPECT_EQ(game.RIICHBOU, 0);
  // Seat 4 is given its points also at the three-player table.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(game.TOKUU[s], c.points) << "seat " << s;
  EXPECT_EQ(game.Pcompu[0], 0);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(game.Pcompu[s], 1);
  EXPECT_EQ(game.mgfirst->first, 1);
  EXPECT_EQ(game.KAIKYOKU_OY, game.MYOY);
  // Live tiles left are the set less 14 dead-wall tiles and the opening deal: 136 - 14 - 53 = 69
  // with four players, 108 - 14 - 40 = 54 with three. The deal is 13 tiles a seat plus the
  // dealer's extra one.
  EXPECT_EQ(game.mNOKORI, c.four ? 69 : 54);
  EXPECT_EQ(game.oppen, c.four ? 53 : 40);
}

// Only the last mode starts beyond hand 1, at 7 or 5 depending on table size and with round wind
// 32. The 1500-point mode ignores table size; the others give 25000 with four players and 30000
// with three.
INSTANTIATE_TEST_SUITE_P(
    Modes, MatchSetUp,
    ::testing::Values(ModeCase{GameController::MODE_JIYUTAIKYOKU, true, 1, 31, 25000},
                      ModeCase{GameController::MODE_JIYUTAIKYOKU, false, 1, 31, 30000},
                      ModeCase{GameController::MODE_DANKYUISEN, true, 1, 31, 25000},
                      ModeCase{GameController::MODE_SASIUMASEN, true, 1, 31, 1500},
                      ModeCase{GameController::MODE_SASIUMASEN, false, 1, 31, 1500},
                      ModeCase{GameController::MODE_RASUMAESEN, true, 7, 32, 25000},
                      ModeCase{GameController::MODE_RASUMAESEN, false, 5, 32, 30000}));

// The developer switch: East 4 with the human dealing whatever the mode, seat 2 far below
// zero outside the challenge series, and a short live wall.
TEST_F(HostTest, DeveloperSwitchStartsInTheLastEastHandWithTheHumanDealing) {
  struct Case {
    bool four;
    int mode;
    int seat2;
    int others;
  };
  for (const Case c : {Case{true, GameController::MODE_JIYUTAIKYOKU, -40300, 25000},
                       Case{false, GameController::MODE_JIYUTAIKYOKU, -20300, 25000},
                       Case{true, GameController::MODE_RASUMAESEN, -40300, 25000},
                       Case{true, GameController::MODE_SASIUMASEN, 1500, 1500}}) {
    table(c.four, c.mode);
    game.test = 1;
    // Without the switch the dealer varies with the seed, so several seeds are tried to show that
    // seat 1 is forced and not drawn by luck.
    for (int k = 1; k <= 6; ++k) {
      engine.wallRandom.seed(k);
      newMatch();
      ASSERT_EQ(game.MYOY, 1) << c.mode;
      EXPECT_EQ(game.TONKYOKU, 4) << c.mode;
      EXPECT_EQ(game.KAIKYOKU_OY, 1);
      EXPECT_EQ(game.mgfirst->OY, 1);
      EXPECT_EQ(game.yk[1], 31);
      EXPECT_EQ(game.yk[2], 32);
      EXPECT_EQ(game.TOKUU[2], c.seat2) << c.mode;
      for (int s : {1, 3, 4}) EXPECT_EQ(game.TOKUU[s], c.others) << c.mode << " seat " << s;
      EXPECT_EQ(game.mNOKORI, 29);
    }
  }

  // The fixed deal marks position 6 red: it holds the five of characters.
  table(true);
  newMatch();
  game.mSENTAKU();
  EXPECT_EQ(game.M[6], 5);
  EXPECT_EQ(game.infreym[6], 1);
  int red = 0;
  // The sum proves that exactly one tile is red. The mark has to travel with its tile, from wall
  // position 6 to slot 4 once the hand is sorted.
  for (int slot = 1; slot <= 13; ++slot) red += game.MQ_Aka[1][slot];
  EXPECT_EQ(red, 1);
  EXPECT_EQ(game.MQ_Aka[1][4], 1);  // on the five in the sorted hand
  EXPECT_EQ(game.MQ_Kind[1][4], 5);
}

TEST_F(HostTest, ChallengeSeriesDealerIsSeatOneOrThree) {
  table(true, GameController::MODE_SASIUMASEN);
  bool seen[5] = {};
  for (int k = 1; k <= 40; ++k) {
    engine.wallRandom.seed(k);
    game.InitGame();
    ASSERT_TRUE(game.MYOY == 1 || game.MYOY == 3) << game.MYOY;
    seen[game.MYOY] = true;
  }
  // Without this check, a dealer stuck on one of the two seats would still pass the loop.
  EXPECT_TRUE(seen[1] && seen[3]);
}

// Seat winds from the dealer; dealers after seat 1 need a remainder of a negative number.
TEST_F(HostTest, SeatWindsFollowTheDealerAtBothTableSizes) {
  // Rows are dealers and columns are seats; index 0 is padding. The wind is 31 plus the seat's
  // distance from the dealer, wrapped to the table size. With dealer 3, seat 1 is at 1 - 3 = -2,
  // which wraps to 2 of four and gives 33. C++ % keeps the minus sign, so the wrap needs care.
  const int four[5][5] = {
      {}, {0, 31, 32, 33, 34}, {0, 34, 31, 32, 33}, {0, 33, 34, 31, 32}, {0, 32, 33, 34, 31}};
  const int three[4][4] = {{}, {0, 31, 32, 33}, {0, 33, 31, 32}, {0, 32, 33, 31}};
  for (bool fourPlayers : {true, false}) {
    table(fourPlayers);
    bool seen[5] = {};
    for (int k = 1; k <= 60; ++k) {
      engine.wallRandom.seed(k);
      // Clearing first removes the winds of the four-player pass; otherwise yk[4] could hold an
      // old value and fail the zero check at the three-player table.
      game.yk.fill(0);
      game.InitGame();
      const int d = game.MYOY;
      seen[d] = true;
      for (int s = 1; s <= game.hito; ++s) {
        EXPECT_EQ(game.yk[s], fourPlayers ? four[d][s] : three[d][s])
            << "dealer " << d << " seat " << s << " at " << game.hito;
      }
      if (!fourPlayers) {
        EXPECT_EQ(game.yk[4], 0);
      }
    }
    // Confirms that the seeds reached each dealer, so no row of the expected tables went unused.
    for (int d = 1; d <= game.hito; ++d) EXPECT_TRUE(seen[d]) << d;
  }
}

TEST_F(HostTest, HandResetKeepsLastingCallBarsAndCountsAdsInTwoModesOnly) {
  table(true, GameController::MODE_JIYUTAIKYOKU);
  // The value 1 lasts for one hand and is cleared by mZERO(), while 2 and 3 survive it.
  game.NakinasiFlag = {1, 2, 0, 3};
  game.HOTEJI.fill(0);
  game.mZERO();
  EXPECT_EQ(game.NakinasiFlag[0], 0);
  EXPECT_EQ(game.NakinasiFlag[1], 2);
  EXPECT_EQ(game.NakinasiFlag[3], 3);
  for (int s = 0; s <= 4; ++s) EXPECT_EQ(game.HOTEJI[s], 1);
  for (int t = 0; t <= 37; ++t) EXPECT_EQ(game.NOPAI[t], 4);

  for (int mode : {GameController::MODE_JIYUTAIKYOKU, GameController::MODE_DANKYUISEN,
                   GameController::MODE_SASIUMASEN, GameController::MODE_RASUMAESEN}) {
    game.GAME_MODE = mode;
    game.Koukoku_count = 5;
    // 7 is a marker that differs from the 3 written in the counting modes, so an untouched entry
    // can be told from a written one.
    game.n_koukokun.fill(7);
    game.mKYOKUINIT();
    const bool counted =
        mode == GameController::MODE_JIYUTAIKYOKU || mode == GameController::MODE_DANKYUISEN;
    EXPECT_EQ(game.Koukoku_count, counted ? 6 : 5) << mode;
    EXPECT_EQ(game.n_koukokun[1], counted ? 3 : 7) << mode;
  }
}

TEST_F(HostTest, RecordResetsLeaveTheFieldsOutsideTheirRange) {
  table(true);
  // Every entry is non-zero so that the edge of the cleared range shows: Furo_Aka is wiped up to
  // index 4 and keeps 5 and 6. The argument of Zeromemory_host selects which record is reset.
  game.mgnkclmsg->Furo_Aka = {1, 1, 1, 1, 1, 1, 1};
  game.mgnkclmsg->Furo_PaiKind = {3, 3, 3, 3, 3};
  game.Zeromemory_host(3);
  for (int x = 0; x <= 4; ++x) EXPECT_EQ(game.mgnkclmsg->Furo_Aka[x], 0);
  EXPECT_EQ(game.mgnkclmsg->Furo_Aka[5], 1);
  EXPECT_EQ(game.mgnkclmsg->Furo_Aka[6], 1);
  EXPECT_EQ(game.mgnkclmsg->Furo_PaiKind[4], 0);

  game.mgoumsg->KYOKU_YakuMax[0] = 4;
  game.mgoumsg->KYOKU_Fan[3] = 9;
  game.mgoumsg->KYOKU_Fan[2] = 9;
  game.mgoumsg->HancyanOwari = 1;
  game.Zeromemory_host(4);
  EXPECT_EQ(game.mgoumsg->KYOKU_YakuMax[0], 4);
  EXPECT_EQ(game.mgoumsg->KYOKU_Fan[3], 9);
  EXPECT_EQ(game.mgoumsg->KYOKU_Fan[2], 0);
  EXPECT_EQ(game.mgoumsg->HancyanOwari, 0);

  game.mghomsg->KO_CL = 1;
  game.mghomsg->EP = EP_ACKNOWLEDGE;
  game.Zeromemory_host(2);
  EXPECT_EQ(game.mghomsg->KO_CL, 1);
  EXPECT_EQ(game.mghomsg->EP, 0);
  // Set again because reset 2 has just zeroed it. Reset 7 acts on the same field but leaves 50
  // there, not zero.
  game.mghomsg->EP = EP_ACKNOWLEDGE;
  game.Zeromemory_host(7);
  EXPECT_EQ(game.mghomsg->EP, 50);
}

struct WallCase {
  bool four;
  int redRule;
  int redCharacters, redCircles, redBamboo;
};

class WallBuild : public HostTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallBuild, HoldsTheTableSetAndItsRedFives) {
  const WallCase c = GetParam();
  table(c.four);
  game.rule[RULE_RED_FIVES] = c.redRule;
  for (int seed = 1; seed <= 5; ++seed) {
    engine.wallRandom.seed(seed);
    newMatch();
    const int n = c.four ? 136 : 108;
    int count[38] = {};
    int red[4] = {};
    for (int p = 1; p <= n; ++p) {
      // These two stop the test on failure because the tile code indexes count on the next line.
      ASSERT_GE(game.M[p], 1);
      ASSERT_LE(game.M[p], 37);
      count[game.M[p]] += 1;
      if (game.infreym[p] > 0) {
        // Mark n belongs to the five of suit n: 1 gives 5, 2 gives 15 and 3 gives 25.
        EXPECT_EQ(game.M[p], 10 * game.infreym[p] - 5) << "a red mark off a five";
        red[game.infreym[p]] += 1;
      }
    }
    for (int t = 1; t <= 37; ++t) {
      // Codes 10, 20 and 30 name no tile, which leaves 34 kinds, or 136 tiles. The three-player
      // set also lacks 2 to 8, seven kinds, leaving 27 kinds and 108 tiles.
      const bool tile = t % 10 != 0 && (c.four || t < 2 || t > 8);
      EXPECT_EQ(count[t], tile ? 4 : 0) << "tile " << t;
    }
    EXPECT_EQ(red[1], c.redCharacters);
    EXPECT_EQ(red[2], c.redCircles);
    EXPECT_EQ(red[3], c.redBamboo);
  }
}

// With three players the red rule yields no red character, since tile 5 is not in that set.
INSTANTIATE_TEST_SUITE_P(TableSizes, WallBuild,
                         ::testing::Values(WallCase{true, 1, 1, 1, 1}, WallCase{true, 0, 0, 0, 0},
                                           WallCase{false, 1, 0, 1, 1},
                                           WallCase{false, 0, 0, 0, 0}));

TEST_F(HostTest, DealTakesEachSeatsBlockTheDealersTileAndTheDeadWall) {
  for (bool four : {true, false}) {
    table(four);
    game.rule[RULE_RED_FIVES] = 1;
    newMatch();
    int wall[137] = {};
    // The wall is copied before the deal, so the hands are compared with the wall as it was built.
    for (int p = 1; p <= 136; ++p) wall[p] = game.M[p];
    const int firstIndicator = four ? 127 : 99;
    const int indicatorTile = game.M[firstIndicator];
    game.mSENTAKU();
    for (int s = 1; s <= game.hito; ++s) {
      int expect[38] = {};
      // Seat s owns 13 consecutive positions, for example 14 to 26 for seat 2. Tiles are compared
      // as counts because dealing sorts the hand and loses the wall order.
      for (int p = 13 * s - 12; p <= 13 * s; ++p) expect[wall[p]] += 1;
      int got[38] = {};
      for (int slot = 1; slot <= 13; ++slot) {
        got[game.MQ_Kind[s][slot]] += 1;
        if (slot > 1) {
          EXPECT_LE(game.MQ_Kind[s][slot - 1], game.MQ_Kind[s][slot]) << "sorted";
        }
        EXPECT_EQ(game.mgfirst->MQ_Kind[s - 1][slot], game.MQ_Kind[s][slot]);
      }
      for (int t = 1; t <= 37; ++t) EXPECT_EQ(got[t], expect[t]) << "seat " << s << " tile " << t;
      // Slot 14 stays empty in the record even for the dealer, whose extra tile is sent apart in
      // OYTM_Kind.
      EXPECT_EQ(game.mgfirst->MQ_Kind[s - 1][14], 0);
      if (s != game.MYOY) {
        EXPECT_EQ(game.MQ_Kind[s][14], 0);
      }
    }
    const int dealerPos = four ? 53 : 40;
    EXPECT_EQ(game.MQ_Kind[game.MYOY][14], wall[dealerPos]);
    EXPECT_EQ(game.mgfirst->OYTM_Kind, wall[dealerPos]);
    // The record carries the ten tiles from the first indicator to the end of the wall: 127 to
    // 136, or 99 to 108.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(game.mgfirst->M_Kind[k], wall[firstIndicator - 1 + k]);
    // NOPAI starts at 4 per tile and drops by one for the indicator turned up.
    EXPECT_EQ(game.NOPAI[indicatorTile], 3);
    EXPECT_EQ(game.MU_FF, game.MYOY);
    EXPECT_EQ(game.Tumo, 1);
    EXPECT_EQ(game.mgfirst->NOKORI, four ? 69 : 54);
    EXPECT_EQ(game.mcompu_MO_ON, game.MYOY == 1 ? 0 : 1);
    EXPECT_EQ(checkTiles(game), "");
  }
}

TEST_F(HostTest, RedFlagSitsOnTheFirstCopyOfAFive) {
  table(true);
  game.rule[RULE_RED_FIVES] = 1;
  newMatch();
  rig(hand(1, {1, 2, 3, 15, 15, 15, 22, 23, 24, 31, 31, 32, 32}));
  // Position 5 is the middle of three equal tiles at positions 4 to 6. After the deal the flag is
  // expected on slot 4, so a red five always leads its copies, and infre_my counts it under seat
  // 1, suit 2.
  game.infreym[5] = 2;  // the second 15 of the block is the red one
  game.mSENTAKU();
  EXPECT_EQ(game.MQ_Kind[1][4], 15);
  EXPECT_EQ(game.MQ_Aka[1][4], 1);
  EXPECT_EQ(game.MQ_Aka[1][5], 0);
  EXPECT_EQ(game.MQ_Aka[1][6], 0);
  EXPECT_EQ(game.infre_my[1][2], 1);
}

struct DoraCase {
  bool four;
  int indicator;
  int dora;
};

class DoraFromIndicator : public HostTest, public ::testing::WithParamInterface<DoraCase> {};

TEST_P(DoraFromIndicator, WrapsWithinItsGroup) {
  const DoraCase c = GetParam();
  table(c.four);
  newMatch();
  // Only the indicator's position is overwritten, and this must precede mSENTAKU(), which works
  // out DORA from it.
  rig({{c.four ? 127 : 99, c.indicator}});
  game.mSENTAKU();
  EXPECT_EQ(game.DORA[0], c.dora);
}

// Each suit wraps from 9 to 1, the winds from 34 to 31 and the dragons from 37 to 35. With three
// players, indicator 1 leads to 9 because 2 to 8 are absent.
INSTANTIATE_TEST_SUITE_P(Indicators, DoraFromIndicator,
                         ::testing::Values(DoraCase{true, 9, 1}, DoraCase{true, 19, 11},
                                           DoraCase{true, 29, 21}, DoraCase{true, 34, 31},
                                           DoraCase{true, 37, 35}, DoraCase{true, 4, 5},
                                           DoraCase{true, 33, 34}, DoraCase{false, 1, 9},
                                           DoraCase{false, 9, 1}, DoraCase{false, 34, 31}));

}  // namespace
}  // namespace mahjong::testing
