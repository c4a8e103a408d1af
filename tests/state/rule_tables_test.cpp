/*
 * Checks the number tables the controller scores and plays by, and the lookup that reads the point
 * tables. Values for 1 to 4 han are written out for each fu, while those from 5 han up come from
 * one function, since they no longer depend on fu. pointRow turns a rounded fu into a row code,
 * and pointEntry takes that code with the kind of payment and the han. The last tests cover the
 * barred-tile, suji and centrality tables, which are flat arrays indexed by tile code.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace mahjong {
namespace {

using testing::GameFixture;

// Ties one fu row of the controller's tables to the values expected in it. The pointers borrow
// from the controller, so a row must not outlive it.
struct FuRow {
  const char* name;
  int fu;
  // These three are indexed by han, 0 to 30: a non-dealer's ron, a dealer's ron and what each
  // player pays a dealer's self-draw.
  const Ints<31>* hy;
  const Ints<31>* ho;
  const Ints<31>* io;
  // A bare pointer because the lengths differ: the 25-fu table has 64 entries where IY8 has 62.
  const int* iy;  // 2h non-dealers' share, 2h + 1 dealer's share
  // Index 0 is 1 han, so readers subtract one. A 0 means the table holds no payment for that han.
  std::array<int, 4> ronKo, ronOya, tsumoOya, tsumoKoKo, tsumoKoOya;  // han 1..4
};

// Below the limit the base is fu x 2^(han + 2), and a payment is 4, 6, 2 or 1 times the base,
// rounded up to the next hundred. For 30 fu and 1 han the base is 240, which gives 1000 and 1500
// by ron, 500 from each for a dealer's self-draw, and 300 and 500 for a non-dealer's. A base of
// 1920, as at 30 fu with 4 han or 60 fu with 3, is counted as 2000, so the ron is 8000 and not
// 7700.
std::vector<FuRow> rows(const GameController& g) {
  return {
      {"20 fu",
       20,
       &g.HY1,
       &g.HO1,
       &g.IO1,
       g.IY1.data(),
       {0, 1300, 2600, 5200},
       {0, 2000, 3900, 7700},
       {0, 700, 1300, 2600},
       {0, 400, 700, 1300},
       {0, 700, 1300, 2600}},
      {"30 fu",
       30,
       &g.HY2,
       &g.HO2,
       &g.IO2,
       g.IY2.data(),
       {1000, 2000, 3900, 8000},
       {1500, 2900, 5800, 12000},
       {500, 1000, 2000, 4000},
       {300, 500, 1000, 2000},
       {500, 1000, 2000, 4000}},
      {"40 fu",
       40,
       &g.HY3,
       &g.HO3,
       &g.IO3,
       g.IY3.data(),
       {1300, 2600, 5200, 8000},
       {2000, 3900, 7700, 12000},
       {700, 1300, 2600, 4000},
       {400, 700, 1300, 2000},
       {700, 1300, 2600, 4000}},
      {"50 fu",
       50,
       &g.HY4,
       &g.HO4,
       &g.IO4,
       g.IY4.data(),
       {1600, 3200, 6400, 8000},
       {2400, 4800, 9600, 12000},
       {800, 1600, 3200, 4000},
       {400, 800, 1600, 2000},
       {800, 1600, 3200, 4000}},
      {"60 fu",
       60,
       &g.HY5,
       &g.HO5,
       &g.IO5,
       g.IY5.data(),
       {2000, 3900, 8000, 8000},
       {2900, 5800, 12000, 12000},
       {1000, 2000, 4000, 4000},
       {500, 1000, 2000, 2000},
       {1000, 2000, 4000, 4000}},
      {"70 fu",
       70,
       &g.HY6,
       &g.HO6,
       &g.IO6,
       g.IY6.data(),
       {2300, 4500, 8000, 8000},
       {3400, 6800, 12000, 12000},
       {1200, 2300, 4000, 4000},
       {600, 1200, 2000, 2000},
       {1200, 2300, 4000, 4000}},
      {"80 fu",
       80,
       &g.HY7,
       &g.HO7,
       &g.IO7,
       g.IY7.data(),
       {2600, 5200, 8000, 8000},
       {3900, 7700, 12000, 12000},
       {1300, 2600, 4000, 4000},
       {700, 1300, 2000, 2000},
       {1300, 2600, 4000, 4000}},
      {"90 fu",
       90,
       &g.HY8,
       &g.HO8,
       &g.IO8,
       g.IY8.data(),
       {2900, 5800, 8000, 8000},
       {4400, 8700, 12000, 12000},
       {1500, 2900, 4000, 4000},
       {800, 1500, 2000, 2000},
       {1500, 2900, 4000, 4000}},
      // The rows of their own for 100 and 110 fu, by the same rule.
      {"100 fu",
       100,
       &g.HY9,
       &g.HO9,
       &g.IO9,
       g.IY9.data(),
       {3200, 6400, 8000, 8000},
       {4800, 9600, 12000, 12000},
       {1600, 3200, 4000, 4000},
       {800, 1600, 2000, 2000},
       {1600, 3200, 4000, 4000}},
      {"110 fu",
       110,
       &g.HY10,
       &g.HO10,
       &g.IO10,
       g.IY10.data(),
       {3600, 7100, 8000, 8000},
       {5300, 10600, 12000, 12000},
       {1800, 3600, 4000, 4000},
       {900, 1800, 2000, 2000},
       {1800, 3600, 4000, 4000}},
      {"25 fu",
       25,
       &g.HYT,
       &g.HOT,
       &g.IOT,
       g.IYT.data(),
       {0, 1600, 3200, 6400},
       {0, 2400, 4800, 9600},
       {0, 800, 1600, 3200},
       {0, 0, 800, 1600},
       {0, 0, 1600, 3200}},
  };
}

// The limit values from 5 han to 30 han, the same in every fu row.
int limitBase(int han) {
  // The tests run upwards, so each needs only its top end. Call it with 5 han or more: a smaller
  // number would fall into the second test and return 3000.
  if (han == 5) return 2000;
  if (han <= 7) return 3000;
  if (han <= 10) return 4000;
  if (han <= 12) return 6000;
  return 8000;
}

TEST_F(GameFixture, PointTablesHoldEveryListedValue) {
  for (const FuRow& r : rows(game)) {
    SCOPED_TRACE(r.name);
    // The entry for no han is 0 in every table, so han can serve as the index without an offset.
    EXPECT_EQ((*r.hy)[0], 0);
    EXPECT_EQ((*r.ho)[0], 0);
    EXPECT_EQ((*r.io)[0], 0);
    EXPECT_EQ(r.iy[0], 0);
    EXPECT_EQ(r.iy[1], 0);
    for (int han = 1; han <= 4; ++han) {
      SCOPED_TRACE(han);
      EXPECT_EQ((*r.hy)[han], r.ronKo[han - 1]);
      EXPECT_EQ((*r.ho)[han], r.ronOya[han - 1]);
      EXPECT_EQ((*r.io)[han], r.tsumoOya[han - 1]);
      // The shares are stored in pairs, so 3 han is found at 6 and 7.
      EXPECT_EQ(r.iy[2 * han], r.tsumoKoKo[han - 1]);
      EXPECT_EQ(r.iy[2 * han + 1], r.tsumoKoOya[han - 1]);
    }
    for (int han = 5; han <= 30; ++han) {
      SCOPED_TRACE(han);
      // For 6 han the base is 3000: 12000 and 18000 by ron, 6000 from each for a dealer's
      // self-draw, 3000 and 6000 for a non-dealer's.
      const int b = limitBase(han);
      EXPECT_EQ((*r.hy)[han], 4 * b);
      EXPECT_EQ((*r.ho)[han], 6 * b);
      EXPECT_EQ((*r.io)[han], 2 * b);
      EXPECT_EQ(r.iy[2 * han], b);
      EXPECT_EQ(r.iy[2 * han + 1], 2 * b);
    }
  }
  // The 25-fu self-draw table has a 31st han.
  EXPECT_EQ(game.IYT.size(), 64u);
  // 64 entries make 32 pairs, for 0 to 31 han, so the last pair sits at 62 and 63. The 62 entries
  // of IY8 end with the pair for 30 han.
  EXPECT_EQ(game.IYT[62], 8000);
  EXPECT_EQ(game.IYT[63], 16000);
  EXPECT_EQ(game.IY8.size(), 62u);
}

// The index here is the number of yakuman, not the han, and IYY holds pairs like the other
// self-draw tables.
TEST_F(GameFixture, YakumanTablesAreLinearInTheCount) {
  for (int n = 0; n <= 6; ++n) {
    EXPECT_EQ(game.HYY[n], n * 32000);
    EXPECT_EQ(game.HOY[n], n * 48000);
    EXPECT_EQ(game.IOY[n], n * 16000);
    EXPECT_EQ(game.IYY[2 * n], n * 8000);
    EXPECT_EQ(game.IYY[2 * n + 1], n * 16000);
    // A self-draw costs the others together what the same win by ron costs the discarder.
    EXPECT_EQ(2 * game.IYY[2 * n] + game.IYY[2 * n + 1], game.HYY[n]);
    // Three players pay a dealer's self-draw equally. For a double yakuman that is 3 x 32000 =
    // 96000, the same as the dealer's ron.
    EXPECT_EQ(3 * game.IOY[n], game.HOY[n]);
  }
  // A non-dealer's self-drawn triple yakuman.
  EXPECT_EQ(game.IYY[6], 24000);
  EXPECT_EQ(game.IYY[7], 48000);
}

// Whole tens from 20 to 110 give fu / 10 - 1, and 25 has a code of its own. Other values give 0,
// 35 among them, so fu has to be rounded before the call.
TEST(PointRow, ByRoundedFu) {
  EXPECT_EQ(GameController::pointRow(20), 1);
  EXPECT_EQ(GameController::pointRow(30), 2);
  EXPECT_EQ(GameController::pointRow(90), 8);
  EXPECT_EQ(GameController::pointRow(100), 9);
  EXPECT_EQ(GameController::pointRow(110), 10);
  EXPECT_EQ(GameController::pointRow(25), 25);
  EXPECT_EQ(GameController::pointRow(0), 0);
  EXPECT_EQ(GameController::pointRow(10), 0);
  EXPECT_EQ(GameController::pointRow(120), 0);
  EXPECT_EQ(GameController::pointRow(35), 0);
}

TEST_F(GameFixture, PointEntryPicksTheTableByFuAndClampsTheHan) {
  struct Case {
    PointKind kind;
    int fu;  // rounded fu, or 0 with yakuman set
    int han;
    int expected;
  };
  // The cases list fu, as a scorer would think of it, and the loop turns it into the row code
  // pointEntry expects.
  const auto row = GameController::pointRow;
  const std::vector<Case> cases = {
      {PointKind::RonNonDealer, 100, 2, 6400},  // paid 5800 from the 90-fu row before
      {PointKind::RonNonDealer, 110, 2, 7100},
      {PointKind::RonDealer, 100, 2, 9600},
      {PointKind::RonDealer, 110, 1, 5300},
      {PointKind::TsumoDealer, 110, 2, 3600},
      {PointKind::TsumoNonDealerKo, 100, 1, 800},
      {PointKind::TsumoNonDealerOya, 100, 1, 1600},
      {PointKind::TsumoNonDealerKo, 110, 2, 1800},
      {PointKind::TsumoNonDealerOya, 110, 2, 3600},
      {PointKind::RonNonDealer, 30, 4, 8000},  // counted as mangan
      {PointKind::RonDealer, 30, 4, 12000},
      {PointKind::RonNonDealer, 60, 3, 8000},
      {PointKind::RonDealer, 60, 3, 12000},
      {PointKind::RonNonDealer, 30, 3, 3900},
      {PointKind::RonDealer, 30, 3, 5800},
      {PointKind::RonDealer, 90, 1, 4400},
      {PointKind::RonDealer, 90, 2, 8700},
      {PointKind::TsumoDealer, 90, 1, 1500},
      {PointKind::TsumoDealer, 90, 2, 2900},
      {PointKind::TsumoNonDealerKo, 90, 2, 1500},
      {PointKind::TsumoNonDealerOya, 90, 2, 2900},
      {PointKind::RonNonDealer, 25, 2, 1600},
      {PointKind::TsumoNonDealerKo, 25, 2, 0},
      {PointKind::RonNonDealer, 20, 1, 0},
      {PointKind::RonNonDealer, 40, 0, 0},
      {PointKind::RonNonDealer, 40, 13, 32000},
      {PointKind::RonNonDealer, 40, 30, 32000},
      {PointKind::RonNonDealer, 40, 31, 32000},  // past the table: still counted yakuman
      {PointKind::RonDealer, 110, 45, 48000},
      {PointKind::TsumoNonDealerKo, 25, 40, 8000},
      {PointKind::TsumoNonDealerOya, 30, 99, 16000},
      {PointKind::TsumoDealer, 20, 1000, 16000},
      {PointKind::RonNonDealer, 40, -1, 0},
      {PointKind::RonNonDealer, 0, 5, 0},  // a fu below 20 is worth nothing
  };
  // Past the last han the payment stays at its top value, so 40 fu with 31 han still reads 32000.
  // A han of 0 or less, or a fu without a row, gives 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "fu " << c.fu << " han " << c.han << " kind " << static_cast<int>(c.kind));
    EXPECT_EQ(game.pointEntry(c.kind, row(c.fu), c.han), c.expected);
  }
  // An unknown row is worth nothing.
  EXPECT_EQ(game.pointEntry(PointKind::RonNonDealer, 11, 3), 0);
  // Both numbers go in as row codes directly, without pointRow, so the lookup itself has to turn
  // away codes on either side of the range.
  EXPECT_EQ(game.pointEntry(PointKind::RonNonDealer, -1, 3), 0);
}

// Row code 50 selects the yakuman tables and makes the last argument a count of yakuman. It is not
// 50 fu, whose values are in HY4 and its companions.
TEST_F(GameFixture, PointEntryReadsYakumanTablesByCount) {
  EXPECT_EQ(game.pointEntry(PointKind::RonNonDealer, 50, 1), 32000);
  EXPECT_EQ(game.pointEntry(PointKind::RonDealer, 50, 2), 96000);
  // Six is the highest count the table test above reads: 6 x 16000 = 96000.
  EXPECT_EQ(game.pointEntry(PointKind::TsumoDealer, 50, 6), 96000);
  EXPECT_EQ(game.pointEntry(PointKind::TsumoNonDealerKo, 50, 3), 24000);
  EXPECT_EQ(game.pointEntry(PointKind::TsumoNonDealerOya, 50, 3), 48000);
  // Beyond six yakuman the same linear rule.
  EXPECT_EQ(game.pointEntry(PointKind::RonNonDealer, 50, 7), 224000);
  // 8 x 48000, a count that has to follow the same rule as the stored ones.
  EXPECT_EQ(game.pointEntry(PointKind::RonDealer, 50, 8), 384000);
  EXPECT_EQ(game.pointEntry(PointKind::TsumoDealer, 50, 7), 112000);
  EXPECT_EQ(game.pointEntry(PointKind::TsumoNonDealerKo, 50, 7), 56000);
  EXPECT_EQ(game.pointEntry(PointKind::TsumoNonDealerOya, 50, 7), 112000);
}

// Each called tile c has two barred tiles, at 2c and 2c + 1. KIEE5 is for c as the high end of the
// run and bars c - 3 and c; KIEE7 is for the low end and bars c and c + 3. Where the second tile
// would leave the suit, c is stored twice, as for 3 in KIEE5. Where c can't hold that end of a
// run, both are 0, as for 8 and 9 in KIEE7. With 60 entries the codes stop at 29, so honours must
// not be looked up.
TEST_F(GameFixture, KuikaeTables) {
  const std::array<int, 60> kiee5 = {0,  0,  0,  0,  0,  0,  3,  3,  1,  4,  2,  5,  3,  6,  4,
                                     7,  5,  8,  6,  9,  0,  0,  0,  0,  0,  0,  13, 13, 11, 14,
                                     12, 15, 13, 16, 14, 17, 15, 18, 16, 19, 0,  0,  0,  0,  0,
                                     0,  23, 23, 21, 24, 22, 25, 23, 26, 24, 27, 25, 28, 26, 29};
  const std::array<int, 60> kiee7 = {0,  0,  1,  4,  2,  5,  3,  6,  4,  7,  5,  8,  6,  9,  7,
                                     7,  0,  0,  0,  0,  0,  0,  11, 14, 12, 15, 13, 16, 14, 17,
                                     15, 18, 16, 19, 17, 17, 0,  0,  0,  0,  0,  0,  21, 24, 22,
                                     25, 23, 26, 24, 27, 25, 28, 26, 29, 27, 27, 0,  0,  0,  0};
  EXPECT_EQ(game.KIEE5, kiee5);
  EXPECT_EQ(game.KIEE7, kiee7);
  // 3-4-5 of characters with the 5 called: a 2 and a 5 are barred.
  EXPECT_EQ(game.KIEE5[2 * 5], 2);
  EXPECT_EQ(game.KIEE5[2 * 5 + 1], 5);
  // 7-8-9 with the 7 called: only a 7.
  EXPECT_EQ(game.KIEE7[2 * 7], 7);
  EXPECT_EQ(game.KIEE7[2 * 7 + 1], 7);
}

TEST_F(GameFixture, SujiAndCentralityTables) {
  for (int c = 0; c <= 37; ++c) {
    SCOPED_TRACE(c);
    // Suited codes are the suit's tens plus the digit, so the digit alone decides the suji. Codes
    // from 30 up, and 10 and 20, have none and expect 0.
    const int digit = c % 10;
    int first = 0;
    int second = 0;
    if (c < 30 && digit >= 1 && digit <= 3) first = c + 3;
    if (c < 30 && digit >= 7) first = c - 3;
    if (c < 30 && digit >= 4 && digit <= 6) {
      first = c - 3;
      second = c + 3;
    }
    // These pairs sit at 2c - 1 and 2c, one place earlier than in the barred-tile tables. Code 15
    // has 12 at index 29 and 18 at index 30. Code 0 is skipped because its first index would be
    // -1.
    if (c >= 1) {
      EXPECT_EQ(game.sujii[2 * c - 1], first);
      EXPECT_EQ(game.sujii[2 * c], second);
    }
  }
  EXPECT_EQ(game.sujii[0], 0);
  // The second place of code 37, the last one the loop reaches.
  EXPECT_EQ(game.sujii[74], 0);
  const std::array<int, 10> centrality = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1};
  for (int c = 0; c <= 34; ++c) {
    // The value rises to 5 at the middle of a suit and falls again: 14 gives 4 and 19 gives 1.
    // Honours up to 34 give 0.
    EXPECT_EQ(game.ODPK[c], c < 30 ? centrality[c % 10] : 0) << c;
  }
}

}  // namespace
}  // namespace mahjong
