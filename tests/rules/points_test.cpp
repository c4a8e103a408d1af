// The points routine, the limit classes and the mangan test, on counted wins.

#include "state/messages.h"
#include "support/game_fixture.h"

namespace mahjong {
namespace {

using testing::GameFixture;

// Sets up a counted win by hand, lets mWMOJHA settle it, and reads the payments back from entry 0
// of the host's record. win() fills in all the inputs of the settlement and change() gives a
// seat's score after it minus its score before. Since win() also clears CYONBO, npng, mkunk and
// mrichiko, a test that needs one of them must set it after calling win(). Rounding, the mangan
// test and the ura dora are also checked by calling their routines directly.
class PointsTest : public GameFixture {
 protected:
  // A counted win of seat 1; seat 3 deals in on a ron. The dealer is seat 1 or seat 2.
  void win(int han, int fuBefore, int yakumanCount, bool tsumo, bool dealer, int players = 4,
           int honba = 0, int sticks = 0) {
    game.GAME_JOIN = players == 4;
    game.hito = players;
    // MYOY and KOY both describe the dealer, one as a seat and one as a flag for the winner, and
    // must agree.
    game.MYOY = dealer ? 1 : 2;
    // Kcoro1 counts seats from 0, so this is seat 1, while HOUJYU and TOKUU count from 1.
    game.Kcoro1 = 0;
    game.KOY = dealer ? 1 : 0;
    game.Tumo = tsumo ? 1 : 0;
    game.fan = han;
    game.fu = fuBefore;
    game.yakuman = yakumanCount;
    game.HONBA = honba;
    game.RIICHBOU = sticks;
    // At three players seat 4 keeps 0 points.
    game.TOKUU.fill(0);
    for (int s = 1; s <= players; ++s) game.TOKUU[s] = 25000;
    game.fe = 3;
    game.HOUJYU = 3;
    game.nhoura = 0;
    game.CYONBO = 0;
    game.npng = 0;
    game.v = 2;
    game.mkunk = 0;
    game.REECHGEN = 0;
    game.mrichiko.fill(0);
    game.mgoumsg->clearForHost();
  }
  int change(int seat) const {
    const auto& rec = *game.mgoumsg;
    return rec.KYOKU_Syuusi_Tensu[0][seat] - rec.KYOKU_Syuusi_Mototen[0][seat];
  }
};

TEST_F(PointsTest, RoundedFu) {
  // Fu go up to the next ten, exact tens stay, and anything below 20 gives 0. The 25 becomes 30
  // here, yet seven pairs are still paid on 25 fu in the next test: 1600 for 2 han, not 2000.
  const std::pair<int, int> rows[] = {{20, 20},   {22, 30},   {25, 30},   {40, 40},
                                      {41, 50},   {100, 100}, {101, 110}, {110, 110},
                                      {112, 120}, {0, 0},     {19, 0}};
  for (const auto& [raw, rounded] : rows) {
    game.fu = raw;
    EXPECT_EQ(game.mfufu(), rounded) << raw;
  }
}

TEST_F(PointsTest, RonPaymentsLimitClassesAndTheManganTest) {
  // The last three columns are separate results: 60 fu 3 han pays 8000 like a mangan but has limit
  // class 0 and fails the mangan test.
  struct Row {
    const char* what;
    int han, fu, yakuman;
    bool dealer;
    int paid, limitClass, mangan;
  };
  // Fu are given before rounding: 104 becomes 110, and 110 x 8 x 4 = 3520 is paid as 3600. A
  // dealer's factor is 6, so 90 fu 1 han gives 4320, paid as 4400. Yakuman multiply, six for a
  // dealer being 6 x 48000, but only the double has its own class 6; three or six go back to 5.
  const Row rows[] = {
      {"30 fu 4 han counts as a mangan", 4, 30, 0, false, 8000, 1, 1},
      {"60 fu 3 han pays a mangan, class 0", 3, 60, 0, false, 8000, 0, 0},
      {"70 fu 3 han", 3, 70, 0, false, 8000, 0, 0},
      {"30 fu 3 han", 3, 30, 0, false, 3900, 0, 0},
      {"90 fu 2 han", 2, 90, 0, false, 5800, 0, 0},
      {"100 fu 1 han", 1, 100, 0, false, 3200, 0, 0},
      {"110 fu 1 han (104 fu)", 1, 104, 0, false, 3600, 0, 0},
      {"110 fu 2 han", 2, 110, 0, false, 7100, 0, 0},
      {"120 fu 3 han reads the last fu row", 3, 112, 0, false, 8000, 0, 0},
      {"seven pairs 25 fu 2 han", 2, 25, 0, false, 1600, 0, 0},
      {"seven pairs 25 fu 4 han", 4, 25, 0, false, 6400, 0, 0},
      {"dealer 5 han", 5, 30, 0, true, 12000, 1, 1},
      {"dealer 30 fu 4 han", 4, 30, 0, true, 12000, 1, 1},
      {"dealer 70 fu 3 han", 3, 70, 0, true, 12000, 0, 0},
      {"dealer 90 fu 1 han", 1, 90, 0, true, 4400, 0, 0},
      {"dealer 100 fu 2 han", 2, 100, 0, true, 9600, 0, 0},
      {"dealer 110 fu 1 han", 1, 110, 0, true, 5300, 0, 0},
      {"haneman", 6, 40, 0, false, 12000, 2, 1},
      {"baiman", 10, 40, 0, false, 16000, 3, 1},
      {"sanbaiman", 11, 40, 0, false, 24000, 4, 1},
      {"counted yakuman", 13, 40, 0, false, 32000, 7, 1},
      {"counted yakuman above the tables' last han", 33, 100, 0, false, 32000, 7, 1},
      {"yakuman", 13, 0, 1, false, 32000, 5, 1},
      {"double yakuman", 20, 0, 2, false, 64000, 6, 1},
      {"triple yakuman", 33, 0, 3, false, 96000, 5, 1},
      {"six yakuman, dealer", 46, 0, 6, true, 288000, 5, 1},
  };
  for (const Row& r : rows) {
    win(r.han, r.fu, r.yakuman, false, r.dealer);
    // Works out the amount on its own from the same inputs, so it must agree with what mWMOJHA
    // then pays.
    game.MANGANIJYOU_CHECK();
    EXPECT_EQ(game.mngncheck, r.paid) << r.what;
    EXPECT_EQ(game.mngnijyou, r.mangan) << r.what;
    game.mWMOJHA();
    const auto& rec = *game.mgoumsg;
    EXPECT_EQ(rec.KYOKU_TenRon[0], r.paid) << r.what;
    // On a ron the discarder alone pays the full amount.
    EXPECT_EQ(change(3), -r.paid) << r.what;
    EXPECT_EQ(change(1), r.paid) << r.what;
    EXPECT_EQ(rec.KYOKU_Mangan[0], r.limitClass) << r.what;
  }
}

TEST_F(PointsTest, SelfDrawShares) {
  struct Row {
    const char* what;
    int han, fu, players;
    bool dealer;
    int honba, sticks;
    int dealerPays, otherPays, winnerGets;
  };
  // 30 fu 1 han has a base of 240: the dealer pays 480 rounded up to 500, the others 300 each.
  // Three players simply lose one share, 800 instead of 1100. Each honba adds 100 per payer, so a
  // dealer mangan with five honba and one stick brings 2 x 4500 + 1000 = 10000.
  const Row rows[] = {
      {"30 fu 1 han", 1, 30, 4, false, 0, 0, 500, 300, 1100},
      {"30 fu 1 han, three players", 1, 30, 3, false, 0, 0, 500, 300, 800},
      {"40 fu 4 han", 4, 40, 4, false, 0, 0, 4000, 2000, 8000},
      {"two honba", 1, 30, 4, false, 2, 0, 700, 500, 1700},
      {"two honba, three players", 1, 30, 3, false, 2, 0, 700, 500, 1200},
      {"sticks go to the winner", 1, 30, 4, false, 0, 2, 500, 300, 3100},
      {"dealer 30 fu 2 han", 2, 30, 4, true, 0, 0, 1000, 1000, 3000},
      {"dealer mangan, three players, five honba", 5, 30, 3, true, 5, 1, 4500, 4500, 10000},
      {"20 fu 2 han (pinfu self-draw)", 2, 20, 4, false, 0, 0, 700, 400, 1500},
      {"seven pairs drawn at 3 han", 3, 25, 4, false, 0, 0, 1600, 800, 3200},
  };
  for (const Row& r : rows) {
    win(r.han, r.fu, 0, true, r.dealer, r.players, r.honba, r.sticks);
    game.mWMOJHA();
    const int dealer = game.MYOY;
    // Seat 2 deals when the winner does not, so the ordinary payer to look at is then seat 3.
    const int other = r.dealer ? 2 : 3;
    // When the winner is the dealer no dealer pays; seat 2 is checked instead, against the
    // ordinary share.
    EXPECT_EQ(-change(dealer == 1 ? 2 : dealer), r.dealer ? r.otherPays : r.dealerPays) << r.what;
    EXPECT_EQ(-change(other), r.otherPays) << r.what;
    EXPECT_EQ(change(1), r.winnerGets) << r.what;
    if (r.players == 3) {
      EXPECT_EQ(change(4), 0) << r.what;
    }
  }
}

TEST_F(PointsTest, HonbaOnARon) {
  win(1, 30, 0, false, false, 4, 2);
  game.mWMOJHA();
  // 1000 plus 300 for each of two honba; at three players a honba is worth 200, which gives 1400.
  EXPECT_EQ(change(3), -1600);
  EXPECT_EQ(change(1), 1600);
  win(1, 30, 0, false, false, 3, 2);
  game.mWMOJHA();
  EXPECT_EQ(change(3), -1400);
  EXPECT_EQ(change(1), 1400);
}

TEST_F(PointsTest, InvalidWinIsAPenaltyAndReturnsTheSticks) {
  win(0, 0, 0, false, false, 4, 3, 1);
  // mrichiko counts seats from 0.
  game.mrichiko[3] = 1;  // seat 4 is in riichi; its stick is on the table
  game.CYONBO = 1;
  game.mWMOJHA();
  const auto& rec = *game.mgoumsg;
  // A mangan self-draw in reverse: 8000 goes out as 4000 + 2000 + 2000, and the three honba add
  // nothing.
  EXPECT_EQ(change(1), -8000);
  EXPECT_EQ(change(2), 4000);  // the dealer
  EXPECT_EQ(change(3), 2000);
  EXPECT_EQ(change(4), 2000);
  // 25000 + 1000 for the stick + 2000. change(4) shows only the 2000 because the starting score is
  // taken after the stick is returned.
  EXPECT_EQ(game.TOKUU[4], 28000);  // its stick came back before the settlement
  EXPECT_EQ(game.RIICHBOU, 0);
  EXPECT_EQ(game.Tumo, 0);
  EXPECT_EQ(rec.KYOKU_TenRon[0], -8000);
  EXPECT_EQ(rec.KYOKU_HouratenOya[0], 56);
  EXPECT_EQ(rec.KYOKU_Mangan[0], 0);

  win(0, 0, 0, true, true, 3);
  game.CYONBO = 1;
  game.mWMOJHA();
  // The dealer also pays 8000 here, split evenly between the two others.
  EXPECT_EQ(change(1), -8000);
  EXPECT_EQ(change(2), 4000);
  EXPECT_EQ(change(3), 4000);
}

TEST_F(PointsTest, NagashiMangan) {
  win(0, 0, 0, true, false, 4, 1);
  game.npng = 1;
  game.mWMOJHA();
  const auto& rec = *game.mgoumsg;
  // One honba adds 100 to each share, 4000 + 100 and 2000 + 100, so the winner gets 4100 + 2 x
  // 2100 = 8300.
  EXPECT_EQ(change(2), -4100);
  EXPECT_EQ(change(3), -2100);
  EXPECT_EQ(change(4), -2100);
  EXPECT_EQ(change(1), 8300);
  EXPECT_EQ(rec.KYOKU_Yaku_Name[0][1], GameController::YAKU_NAGASI_MANGAN);
  EXPECT_EQ(rec.KYOKU_Fan[0], 0);
  EXPECT_EQ(rec.KYOKU_Fu[0], 0);
  EXPECT_EQ(rec.KYOKU_Mangan[0], 0);
}

TEST_F(PointsTest, DoraIndicatorsOfTheRecord) {
  win(1, 30, 0, false, false);
  // Two kans mean three indicators, so the fourth entry must stay 0.
  game.mkunk = 2;
  // The indicators lie two apart at 127, 129 and 131, each with its ura dora one position higher:
  // the third pair is 131 - 120 = 11 and 132 - 120 = 12. The red flag at 129 therefore belongs to
  // the second indicator.
  for (int pos = 127; pos <= 136; ++pos) game.M[pos] = pos - 120;  // tiles 7 .. 16
  game.infreym[129] = 1;
  game.mrichiko[0] = 2;
  game.mWMOJHA();
  const auto& rec = *game.mgoumsg;
  EXPECT_EQ(rec.KYOKU_OmoteDora_Kind[0][1], 7);
  EXPECT_EQ(rec.KYOKU_OmoteDora_Kind[0][3], 11);
  EXPECT_EQ(rec.KYOKU_OmoteDora_Kind[0][4], 0);
  EXPECT_EQ(rec.KYOKU_OmoteDora_Aka[0][2], 1);
  EXPECT_EQ(rec.KYOKU_UraDora_Kind[0][3], 12);
}

TEST_F(PointsTest, UraDoraAreRevealedForARiichiWinner) {
  game.GAME_JOIN = true;
  game.Kcoro1 = 0;
  game.mrichiko[0] = 0;
  game.mkunk = 1;
  game.M[128] = 9;   // under the first indicator: characters 9, so the ura dora is the 1
  game.M[130] = 37;  // red dragon: the ura dora is the white
  game.DORA.fill(0);
  game.mURADORAMAN();
  // Without riichi nothing is revealed; the ura dora would start at DORA[5].
  EXPECT_EQ(game.DORA[5], 0);
  game.mrichiko[0] = 1;
  game.NOPAI.fill(4);
  game.mURADORAMAN();
  EXPECT_EQ(game.DORA[5], 1);
  EXPECT_EQ(game.DORA[6], 35);
  // The revealed 9 of characters is now visible, so one fewer of it is left.
  EXPECT_EQ(game.NOPAI[9], 3);
  game.GAME_JOIN = false;
  game.mkunk = 0;
  // The three-player wall keeps its first ura indicator at 100 instead of 128.
  game.M[100] = 1;  // at the three-player table the 9 follows the 1 of characters
  game.mURADORAMAN();
  EXPECT_EQ(game.DORA[5], 9);
}

}  // namespace
}  // namespace mahjong
