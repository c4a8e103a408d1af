// Round advance, match end, final ranking and settlement.

#include "host/host_fixture.h"

namespace mahjong::testing {
namespace {

// Checks the arithmetic between hands by filling the game's fields directly and calling one of two
// methods, without playing a match. JUNIKETTEI(0) turns the points in TOKUU and the first dealer
// in KAIKYOKU_OY into an order of seats, a settlement and uma. KYOKUKOUSIN takes the ending of a
// hand and moves the hand number, dealer, honba and sticks on, or closes the match and fills its
// final record. Both read state left in the game object, so the inputs must be in place before the
// call. Seats count from 1, and index 0 of the seat arrays is unused.
TEST_F(HostTest, EqualPointsRankTheSeatNearerTheFirstDealerHigher) {
  table(true);
  game.TOKUU = {0, 25000, 25000, 25000, 25000};
  // With all points equal the order is decided by the distance from this seat, counted upwards
  // with a wrap after seat 4. Starting at 3 it runs 3, 4, 1, 2.
  game.KAIKYOKU_OY = 3;
  game.JUNIKETTEI(0);
  // JUN is indexed by rank and holds a seat: first place belongs to seat 3, second to seat 4. The
  // three-player test below shows the direction more plainly, since here the order is its own
  // inverse and reading it either way gives the same numbers.
  EXPECT_EQ(game.JUN[1], 3);
  EXPECT_EQ(game.JUN[2], 4);
  EXPECT_EQ(game.JUN[3], 1);
  EXPECT_EQ(game.JUN[4], 2);
  // Other arguments make the same method answer a query instead: 10 returns 3 and 2 returns 4,
  // both in line with the order just computed.
  EXPECT_EQ(game.JUNIKETTEI(10), 3);
  EXPECT_EQ(game.JUNIKETTEI(2), 4);
  // With 100 the ranking is read from JYUNK instead of JUN, so a caller has to look in the array
  // that belongs to the argument it passed.
  game.JUNIKETTEI(100);
  EXPECT_EQ(game.JYUNK[1], 3);
  EXPECT_EQ(game.JYUNK[3], 1);
}

// UMTENSU and UMPOINT are both indexed by seat. The first is the settlement in thousands and sums
// to zero; the second is the uma alone, so a total that includes uma needs the two added together.
TEST_F(HostTest, SettlementGivesTheTopSeatTheOkaAndKeepsTheUmaApart) {
  table(true);
  game.KAIKYOKU_OY = 1;
  game.TOKUU = {0, 32100, 25500, 24400, 18000};
  game.JUNIKETTEI(0);
  // The top seat is not settled from its own points. Rounding 32100 and taking off 30 would give
  // 2, but it receives the negated sum of the others: 4 + 6 + 12 = 22. The extra 20 is the oka, 5
  // thousand from each of the four seats.
  EXPECT_EQ(game.UMTENSU[1], 22);
  // 25500 rounds up to 26, and 26 - 30 = -4. The next seat's 24400 rounds down to 24, which gives
  // -6.
  EXPECT_EQ(game.UMTENSU[2], -4);
  EXPECT_EQ(game.UMTENSU[3], -6);
  EXPECT_EQ(game.UMTENSU[4], -12);
  // Fixed by rank alone: 20, 10, -10 and -20. In this test the seats already stand in rank order,
  // so seat and rank have the same number.
  EXPECT_EQ(game.UMPOINT[1], 20);
  EXPECT_EQ(game.UMPOINT[2], 10);
  EXPECT_EQ(game.UMPOINT[3], -10);
  EXPECT_EQ(game.UMPOINT[4], -20);
}

TEST_F(HostTest, SettlementRoundsAtFiveHundredAwayFromZero) {
  table(true);
  game.KAIKYOKU_OY = 1;
  // Each pair holds the points of seat 2 and the thousands they must round to. The halves go away
  // from zero on both sides: 25500 becomes 26 and -1500 becomes -2, while one point less in size
  // gives 25 and -1. Plain integer division after adding 500 would get the negative half wrong, as
  // -1500 + 500 is -1000 and yields -1.
  const int cases[][2] = {{25500, 26}, {25499, 25}, {-1500, -2}, {-1499, -1}, {0, 0}};
  for (const auto& c : cases) {
    // Seat 1 is far ahead in every case and seats 3 and 4 far behind, so seat 2 is always second.
    // That matters because the top seat gets the balance of the others, and its figure would not
    // show how its own points were rounded.
    game.TOKUU = {0, 100000, c[0], -50000, -50000};
    game.JUNIKETTEI(0);
    // The 30 is the return of a four-player table, in thousands: 26 - 30 = -4 for the first pair.
    EXPECT_EQ(game.UMTENSU[2], c[1] - 30) << c[0];
    int sum = 0;
    for (int s = 1; s <= 4; ++s) sum += game.UMTENSU[s];
    // The points of these cases do not add up to a real table's 100000, yet the settlement still
    // balances. For 25500 the other seats have -4, -80 and -80, so seat 1 must get 164.
    EXPECT_EQ(sum, 0);
  }
}

TEST_F(HostTest, ThreePlayerSettlementReturnsThirtyFiveAndNeverRanksSeatFour) {
  table(false);
  game.KAIKYOKU_OY = 2;
  // Seat 4 holds more than anyone, so it would take first place if the method looked at it. With
  // three players it has to be passed over entirely.
  game.TOKUU = {0, 30000, 45000, 30000, 99999};
  // Cleared beforehand so that the zeros expected for seat 4 do not depend on what was in the
  // arrays earlier.
  game.UMTENSU.fill(0);
  game.UMPOINT.fill(0);
  game.JUNIKETTEI(0);
  // Here the meaning of JUN is unmistakable: seat 2 has the 45000, and its number stands in slot
  // 1. Seats 3 and 1 are tied; counted from first dealer 2 they are one and two steps away, so
  // seat 3 comes second and seat 1 third.
  EXPECT_EQ(game.JUN[1], 2);
  EXPECT_EQ(game.JUN[2], 3);  // tied with seat 1, but nearer the first dealer
  EXPECT_EQ(game.JUN[3], 1);
  // There is no fourth place, and the slot for it holds 0 instead of a seat. Code that walks JUN
  // must stop at the number of players, or it would use 0 as a seat.
  EXPECT_EQ(game.JUN[4], 0);
  // A three-player table returns 35 thousand, so 30 - 35 = -5.
  EXPECT_EQ(game.UMTENSU[1], -5);
  EXPECT_EQ(game.UMTENSU[3], -5);
  // The balance of the two others is 5 + 5 = 10. It equals 45 - 35 only because these points add
  // up to 105000, exactly three times the return.
  EXPECT_EQ(game.UMTENSU[2], 10);
  EXPECT_EQ(game.UMTENSU[4], 0);
  // With three players the uma is 20, 0 and -20. Again it goes by seat: seat 3 is second and gets
  // 0, seat 1 is third and gets -20.
  EXPECT_EQ(game.UMPOINT[2], 20);
  EXPECT_EQ(game.UMPOINT[3], 0);
  EXPECT_EQ(game.UMPOINT[1], -20);
  EXPECT_EQ(game.UMPOINT[4], 0);
}

// One hand end: the state before, the ending, and what the round advance leaves.
struct AdvanceCase {
  // Becomes part of the test's name, so it has to be unique in the table and free of spaces and
  // punctuation.
  const char* name;
  bool four;
  int length;  // rule[RULE_LENGTH]
  int mode;
  // The position before the advance. The dealer is a separate input and is not worked out from the
  // hand number: several rows put seat 2 or seat 1 in a hand where a match opened by seat 1 would
  // have another dealer.
  int hand, dealer, honba, sticks;
  // The points that the bust check and the comparison with the leader are made on.
  // DealerWinsLastHandLeading and DealerWinsLastHandBehind differ in the input only here: with
  // 40000 the dealer ends the match, with 20000 against 40000 the same win plays the hand again.
  std::array<int, 5> points;
  // The rows use 1 for a win, 2 for an exhaustive draw, 3 for four kans, 4 for four riichi, 9 for
  // nagashi and 10 for a penalty.
  int end;     // hand-end code
  // Code 10 uses it as well, because the test sends a penalty down the same path as a win. The
  // draws and aborts leave it at 0, and it is not read for them.
  int winner;  // seat of the winner (code 1), or the nagashi seat (code 9)
  // Applied to code 2 only; for other endings the value in the row has no effect. With tenpai the
  // dealer stays and the hand number repeats, without it the deal passes, and in both cases honba
  // grows by one.
  bool dealerTenpai;
  // In the challenge series a negative seat ends the match even with 0 here. In the free mode 0
  // lets it go on: NoBustRuleNoBust has a seat at -1000 and simply repeats hand 3.
  int bust;  // rule[RULE_BUST]
  // Expected:
  int nextHand, nextDealer, nextHonba, nextSticks;
  // Set on a bust, or when the schedule is used up. A dealer who leads in the last hand also ends
  // it by winning or by being tenpai in a draw, although the deal would otherwise repeat.
  bool over;
};

class RoundAdvance : public HostTest, public ::testing::WithParamInterface<AdvanceCase> {};

// Builds the state at the end of one hand, makes a single call and compares the whole position
// with the row. Everything that decides the outcome is written here first, including flags that an
// earlier hand of a real match would have left behind.
TEST_P(RoundAdvance, MovesTheMatchOn) {
  const AdvanceCase c = GetParam();
  table(c.four, c.mode, c.length);
  game.rule[RULE_BUST] = c.bust;
  // Ties in the ranking are counted from this seat. DealerWinsLastHandBehind, for example, has
  // three seats on 20000, though the dealer trails seat 1 clearly enough for the tie not to
  // matter.
  game.KAIKYOKU_OY = 1;
  game.TONKYOKU = c.hand;
  game.MYOY = c.dealer;
  // Seat winds run from 31 at the dealer upwards in turn order. With dealer 3 at a four-player
  // table, seat 1 is mod(-2, 4) = 2 steps on and gets 33. The result of mod must not be negative,
  // or seats numbered below the dealer would fall under 31.
  for (int s = 1; s <= game.hito; ++s) game.yk[s] = 31 + mod(s - c.dealer, game.hito);
  game.HONBA = c.honba;
  game.RIICHBOU = c.sticks;
  game.TOKUU = c.points;
  game.mgoumsg->KYOKU_Kind[0] = c.end;
  // A penalty is marked twice, by this flag and by the ending code. Its row keeps everything: hand
  // 6, dealer 2, honba 2 and 1 stick are the same before and after.
  game.minacyonbo = c.end == 10 ? 1 : 0;
  // The flags are emptied before one is set, so only the seat named in the row counts as a nagashi
  // seat. When that seat is the dealer the hand repeats: hand 2 stays 2, honba goes from 0 to 1,
  // and the stick is gone.
  game.ngmngn.fill(0);
  if (c.end == 9) game.ngmngn[c.winner] = 1;
  // Only the dealer's entry is written, since it alone decides whether the deal repeats. The
  // others keep what they had.
  if (c.end == 2) game.mgoumsg->KYOKU_Syuusi_Tenpai[0][c.dealer] = c.dealerTenpai ? 1 : 0;
  // Code 10 counts as a win here, so it fills the winner's fields and passes 1 to the call; the
  // flag and the ending code then tell the two apart.
  const bool win = c.end == 1 || c.end == 10;
  if (win) {
    game.mgoumsg->KYOKU_Jyansi[0] = c.winner;
    // Kcoro1 counts seats from 0 while KYOKU_Jyansi counts from 1, so winner 3 is stored as 2 in
    // one and 3 in the other.
    game.Kcoro1 = c.winner - 1;
    game.FUKURON = 1;
  }
  // The argument says whether somebody won. All draws and aborts, and nagashi too, go in with 0
  // and are told apart by KYOKU_Kind.
  game.KYOKUKOUSIN(win ? 1 : 0);

  // The number can move by two. In NonDealerWinWhileDealerLeads the dealer, seat 4, leads in hand
  // 8 and seat 2 wins: the result is 10, not 9. A draw with the leading dealer noten moves it by
  // one only, from 4 to 5. What matters to a reader of the number is therefore that it has passed
  // the last hand, not by how much.
  EXPECT_EQ(game.TONKYOKU, c.nextHand);
  // The deal wraps at the number of players: after seat 4 comes seat 1 at a full table, and with
  // three players seat 3 already hands over to seat 1. When the leading dealer ends the match, the
  // dealer stays although the hand number moves from 4 to 5.
  EXPECT_EQ(game.MYOY, c.nextDealer);
  // Grows on a repeat, on a draw and on an abort, even when the deal passes:
  // DrawDealerNotenPassesWithHonba goes from 0 to 1. A win by another seat resets it, as in the
  // first row, where 2 becomes 0.
  EXPECT_EQ(game.HONBA, c.nextHonba);
  // Sticks of a drawn last hand remain counted here after the match has ended:
  // DrawLastHandDealerTenpaiLeading keeps its 2. Their value shows up in the final record instead,
  // as a later test checks.
  EXPECT_EQ(game.RIICHBOU, c.nextSticks);
  EXPECT_EQ(game.mgoumsg->HancyanOwari, c.over ? 1 : 0);
  // The message record repeats the hand and honba, and has to show the position after the advance,
  // not the one just played. On a bust it therefore carries 17 as well.
  EXPECT_EQ(game.mgoumsg->Situation_Kyoku, c.nextHand);
  EXPECT_EQ(game.mgoumsg->Situation_Honba, c.nextHonba);
  // The winds follow the dealer.
  for (int s = 1; s <= game.hito; ++s) {
    // Computed from the game's own dealer, which was compared with the row above. It must hold for
    // finished matches too, since the loop makes no exception for them.
    EXPECT_EQ(game.yk[s], 31 + mod(s - game.MYOY, game.hito)) << "seat " << s;
  }
  // A round has as many hands as there are players, so hand 4 is the last of the first round with
  // four seats but opens the second round with three.
  const int perRound = c.four ? 4 : 3;
  // Leaves out 17, which marks a bust and belongs to no round. Real hand numbers in the table stay
  // within 16 for four players and 12 for three.
  if (c.nextHand <= 4 * perRound) {
    // The round wind also counts from 31. Hand 5 with four seats gives 31 + 4 / 4 = 32, hand 4
    // with three gives 31 + 3 / 3 = 32, and hand 10 gives 31 + 9 / 4 = 33, since the division
    // drops the remainder.
    EXPECT_EQ(game.yk1, 31 + (c.nextHand - 1) / perRound);
  }
}

constexpr int F = GameController::MODE_JIYUTAIKYOKU;
constexpr int L2 = GameController::MODE_RASUMAESEN;
constexpr int CS = GameController::MODE_SASIUMASEN;

// The values follow the order of the struct's fields, so a new field in the middle shifts every
// row. Read a row in three parts: table and rules, the position with its points and ending, then
// the five expected values. Many rows come in pairs that change one condition, such as the dealer
// leading or trailing, tenpai or noten, and a bust with or without the rule. The last-two-hands
// rows have length 0 yet go on from 7 to 8 and end at 9, because the mode overrides the length.
INSTANTIATE_TEST_SUITE_P(Endings, RoundAdvance,
                         ::testing::Values(AdvanceCase{"NonDealerWinPassesTheDeal",
                                                       true,
                                                       0,
                                                       F,
                                                       1,
                                                       4,
                                                       2,
                                                       1,
                                                       {0, 25000, 25000, 33000, 16000},
                                                       1,
                                                       3,
                                                       false,
                                                       0,
                                                       2,
                                                       1,
                                                       0,
                                                       0,
                                                       false},
                                           AdvanceCase{"DealerWinRepeats",
                                                       true,
                                                       0,
                                                       F,
                                                       2,
                                                       2,
                                                       0,
                                                       1,
                                                       {0, 20000, 35000, 25000, 20000},
                                                       1,
                                                       2,
                                                       false,
                                                       0,
                                                       2,
                                                       2,
                                                       1,
                                                       0,
                                                       false},
                                           AdvanceCase{"NonDealerWinsEastFourEastOnly",
                                                       true,
                                                       0,
                                                       F,
                                                       4,
                                                       4,
                                                       0,
                                                       0,
                                                       {0, 30000, 25000, 25000, 20000},
                                                       1,
                                                       1,
                                                       false,
                                                       0,
                                                       5,
                                                       1,
                                                       0,
                                                       0,
                                                       true},
                                           AdvanceCase{"DealerWinsLastHandLeading",
                                                       true,
                                                       0,
                                                       F,
                                                       4,
                                                       4,
                                                       0,
                                                       0,
                                                       {0, 20000, 20000, 20000, 40000},
                                                       1,
                                                       4,
                                                       false,
                                                       0,
                                                       5,
                                                       4,
                                                       1,
                                                       0,
                                                       true},
                                           AdvanceCase{"DealerWinsLastHandBehind",
                                                       true,
                                                       0,
                                                       F,
                                                       4,
                                                       4,
                                                       0,
                                                       0,
                                                       {0, 40000, 20000, 20000, 20000},
                                                       1,
                                                       4,
                                                       false,
                                                       0,
                                                       4,
                                                       4,
                                                       1,
                                                       0,
                                                       false},
                                           AdvanceCase{"NonDealerWinWhileDealerLeads",
                                                       true,
                                                       1,
                                                       F,
                                                       8,
                                                       4,
                                                       0,
                                                       0,
                                                       {0, 20000, 20000, 20000, 40000},
                                                       1,
                                                       2,
                                                       false,
                                                       0,
                                                       10,
                                                       1,
                                                       0,
                                                       0,
                                                       true},
                                           AdvanceCase{"DrawLastHandDealerTenpaiLeading",
                                                       true,
                                                       0,
                                                       F,
                                                       4,
                                                       2,
                                                       1,
                                                       2,
                                                       {0, 20000, 40000, 19000, 19000},
                                                       2,
                                                       0,
                                                       true,
                                                       0,
                                                       5,
                                                       2,
                                                       2,
                                                       2,
                                                       true},
                                           AdvanceCase{"DrawLastHandDealerTenpaiBehind",
                                                       true,
                                                       0,
                                                       F,
                                                       4,
                                                       2,
                                                       1,
                                                       0,
                                                       {0, 40000, 20000, 20000, 20000},
                                                       2,
                                                       0,
                                                       true,
                                                       0,
                                                       4,
                                                       2,
                                                       2,
                                                       0,
                                                       false},
                                           AdvanceCase{"DrawLastHandDealerNoten",
                                                       true,
                                                       0,
                                                       F,
                                                       4,
                                                       2,
                                                       1,
                                                       0,
                                                       {0, 20000, 40000, 20000, 20000},
                                                       2,
                                                       0,
                                                       false,
                                                       0,
                                                       5,
                                                       3,
                                                       2,
                                                       0,
                                                       true},
                                           AdvanceCase{"DrawDealerNotenPassesWithHonba",
                                                       true,
                                                       1,
                                                       F,
                                                       3,
                                                       3,
                                                       0,
                                                       1,
                                                       {0, 25000, 25000, 24000, 25000},
                                                       2,
                                                       0,
                                                       false,
                                                       0,
                                                       4,
                                                       4,
                                                       1,
                                                       1,
                                                       false},
                                           AdvanceCase{"FourRiichiAbortKeepsSticks",
                                                       true,
                                                       1,
                                                       F,
                                                       5,
                                                       1,
                                                       0,
                                                       4,
                                                       {0, 24000, 24000, 24000, 24000},
                                                       4,
                                                       0,
                                                       false,
                                                       0,
                                                       5,
                                                       1,
                                                       1,
                                                       4,
                                                       false},
                                           AdvanceCase{"FourKansAbort",
                                                       true,
                                                       1,
                                                       F,
                                                       6,
                                                       2,
                                                       2,
                                                       0,
                                                       {0, 25000, 25000, 25000, 25000},
                                                       3,
                                                       0,
                                                       false,
                                                       0,
                                                       6,
                                                       2,
                                                       3,
                                                       0,
                                                       false},
                                           AdvanceCase{"PenaltyReplaysTheHand",
                                                       true,
                                                       1,
                                                       F,
                                                       6,
                                                       2,
                                                       2,
                                                       1,
                                                       {0, 17000, 29000, 27000, 26000},
                                                       10,
                                                       1,
                                                       false,
                                                       0,
                                                       6,
                                                       2,
                                                       2,
                                                       1,
                                                       false},
                                           AdvanceCase{"BustAfterADraw",
                                                       true,
                                                       1,
                                                       F,
                                                       3,
                                                       1,
                                                       1,
                                                       1,
                                                       {0, 35500, 25500, 38500, -500},
                                                       2,
                                                       0,
                                                       false,
                                                       1,
                                                       17,
                                                       1,
                                                       0,
                                                       1,
                                                       true},
                                           AdvanceCase{"BustAfterAWinClearsThePaidSticks",
                                                       true,
                                                       1,
                                                       F,
                                                       3,
                                                       1,
                                                       1,
                                                       1,
                                                       {0, 60000, 25000, 16000, -2000},
                                                       1,
                                                       1,
                                                       false,
                                                       1,
                                                       17,
                                                       1,
                                                       0,
                                                       0,
                                                       true},
                                           AdvanceCase{"ChallengeSeriesAlwaysBusts",
                                                       true,
                                                       1,
                                                       CS,
                                                       2,
                                                       1,
                                                       0,
                                                       0,
                                                       {0, 3500, -500, 1500, 1500},
                                                       2,
                                                       0,
                                                       false,
                                                       0,
                                                       17,
                                                       1,
                                                       0,
                                                       0,
                                                       true},
                                           AdvanceCase{"NoBustRuleNoBust",
                                                       true,
                                                       1,
                                                       F,
                                                       3,
                                                       1,
                                                       0,
                                                       0,
                                                       {0, 35000, 25000, 41000, -1000},
                                                       2,
                                                       0,
                                                       true,
                                                       0,
                                                       3,
                                                       1,
                                                       1,
                                                       0,
                                                       false},
                                           AdvanceCase{"LastTwoHandsEndAtNine",
                                                       true,
                                                       0,
                                                       L2,
                                                       8,
                                                       2,
                                                       0,
                                                       0,
                                                       {0, 30000, 25000, 25000, 20000},
                                                       1,
                                                       1,
                                                       false,
                                                       0,
                                                       9,
                                                       3,
                                                       0,
                                                       0,
                                                       true},
                                           AdvanceCase{"LastTwoHandsGoOnAtSeven",
                                                       true,
                                                       0,
                                                       L2,
                                                       7,
                                                       1,
                                                       0,
                                                       0,
                                                       {0, 30000, 25000, 25000, 20000},
                                                       1,
                                                       3,
                                                       false,
                                                       0,
                                                       8,
                                                       2,
                                                       0,
                                                       0,
                                                       false},
                                           AdvanceCase{"ThreePlayerDealerThreePassesToOne",
                                                       false,
                                                       1,
                                                       F,
                                                       3,
                                                       3,
                                                       0,
                                                       0,
                                                       {0, 30000, 35000, 25000, 0},
                                                       1,
                                                       2,
                                                       false,
                                                       0,
                                                       4,
                                                       1,
                                                       0,
                                                       0,
                                                       false},
                                           AdvanceCase{"ThreePlayerEastOnlyEndsAfterThree",
                                                       false,
                                                       0,
                                                       F,
                                                       3,
                                                       3,
                                                       0,
                                                       0,
                                                       {0, 40000, 25000, 25000, 0},
                                                       1,
                                                       1,
                                                       false,
                                                       0,
                                                       4,
                                                       1,
                                                       0,
                                                       0,
                                                       true},
                                           AdvanceCase{"NagashiByTheDealerRepeats",
                                                       true,
                                                       1,
                                                       F,
                                                       2,
                                                       2,
                                                       0,
                                                       1,
                                                       {0, 20000, 36000, 22000, 22000},
                                                       9,
                                                       2,
                                                       false,
                                                       0,
                                                       2,
                                                       2,
                                                       1,
                                                       0,
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three sticks lie on the table when the match ends in a draw. The points are 97000 in all, and
// the missing 3000 must reach the top seat in the final record, which brings that back to 100000.
TEST_F(HostTest, MatchEndGivesSticksOfADrawnLastHandToTheTopSeat) {
  table(true, F, 0);
  game.KAIKYOKU_OY = 1;
  game.TONKYOKU = 4;
  game.MYOY = 4;
  game.RIICHBOU = 3;
  game.TOKUU = {0, 30000, 22000, 21000, 24000};
  game.mgoumsg->KYOKU_Kind[0] = END_EXHAUSTIVE_DRAW;
  // The dealer, seat 4, is noten and so cannot repeat. In an east-only match that makes hand 4 the
  // end, whoever leads.
  game.mgoumsg->KYOKU_Syuusi_Tenpai[0][4] = 0;
  game.KYOKUKOUSIN(0);
  ASSERT_EQ(game.mgoumsg->HancyanOwari, 1);
  EXPECT_EQ(game.mgoumsg->Hancyan_Juni[1], 1);
  // 30000 + 3 x 1000. The other seats' points go into the record unchanged, as seat 4 shows.
  EXPECT_EQ(game.mgoumsg->Hancyan_Tensu[1], 33000);
  EXPECT_EQ(game.mgoumsg->Hancyan_Tensu[4], 24000);
  // The record takes over the settlement computed for the ranking, so the two must agree.
  EXPECT_EQ(game.mgoumsg->Hancyan_UMtensu[1], game.UMTENSU[1]);
  // Seat 3 has the fewest points, 21000, and therefore gets the uma of fourth place. The record's
  // uma is looked up by seat, like its points.
  EXPECT_EQ(game.mgoumsg->Hancyan_Uma[3], -20);
  EXPECT_EQ(game.D_JUNI, 1);
}

// Nagashi mangan has paid the sticks to its winner already: a bust on it must not pay them
// again to the top seat.
TEST_F(HostTest, NagashiThatBustsPaysTheSticksOnce) {
  table(true, F, 1);
  // Needed for the match to end here: hand 2 of a match over two rounds would otherwise go on, and
  // seat 2 is at -1000.
  game.rule[RULE_BUST] = 1;
  game.KAIKYOKU_OY = 1;
  game.TONKYOKU = 2;
  game.MYOY = 2;
  game.RIICHBOU = 2;  // already in the nagashi winner's points
  // These points already add up to 100000, which shows that the two sticks are included in seat
  // 1's 52000. Counting them again would make 102000.
  game.TOKUU = {0, 52000, -1000, 25000, 24000};
  // Marks seat 1 as the nagashi seat. The ending goes in as no win, so this flag and the code on
  // the next line are what set it apart from an ordinary draw, whose sticks would still be open.
  game.ngmngn = {0, 1, 0, 0, 0};
  game.mgoumsg->KYOKU_Kind[0] = END_NAGASHI_MANGAN;
  game.KYOKUKOUSIN(0);
  ASSERT_EQ(game.mgoumsg->HancyanOwari, 1);
  // Seat 1 is also the top seat, so a second payment would appear here as 54000.
  EXPECT_EQ(game.mgoumsg->Hancyan_Tensu[1], 52000);
  // The count must be cleared as well. BustAfterADraw keeps its stick in the same place, because
  // there nobody has been paid for it yet.
  EXPECT_EQ(game.RIICHBOU, 0);
}

}  // namespace
}  // namespace mahjong::testing
