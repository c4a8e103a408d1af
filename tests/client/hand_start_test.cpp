// The hand start on the client: the situation into the table model and the timed deal.

#include <algorithm>
#include <vector>

#include "client_fixture.h"

namespace mahjong::testing {
namespace {

// Exercises pMFIRST, which copies the hand-start record in game.gfirst into the table model and
// then deals the tiles to the display on a timer. Each test sets the table size, fills the record,
// calls pMFIRST and moves the virtual clock in multiples of kStep, because the hands appear only
// as the clock runs. Whatever is set on the record or the game must be in place before that call.
constexpr double kStep = 0.0825;

class HandStartTest : public ClientTest {
 protected:
  // A hand start for a human dealer: sorted hands 1..13 per seat, the 14th tile `extra`.
  void fillStart(int dealer, int extra, int extraRed = 0) {
    // Seats are 0-based in the record's hand arrays but 1-based in the model, so MQ_Kind[1] is
    // compared with Tehai_Pai_Kind[2]. Slots are 1-based in both.
    mgfirstscript& f = *game.gfirst;
    f.OY = dealer;
    f.TONKYOKU = 1;
    f.HONBA = 2;
    f.RIICHBOU = 1;
    f.first = 1;
    f.OYTM_Kind = extra;
    f.OYTM_Aka = extraRed;
    f.M_Kind[1] = 9;
    f.M_Aka[1] = 0;
    f.M_Kind[3] = 15;
    f.M_Aka[3] = 3;  // a red five indicator
    const int hands[4][13] = {{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 31},
                              {11, 11, 12, 13, 14, 15, 16, 17, 18, 19, 19, 19, 32},
                              {21, 21, 22, 23, 24, 25, 26, 27, 28, 29, 29, 29, 33},
                              {31, 32, 33, 34, 35, 36, 37, 1, 9, 11, 19, 21, 29}};
    for (int s = 0; s < 4; ++s) {
      for (int x = 1; x <= 13; ++x) {
        f.MQ_Kind[s][x] = hands[s][x - 1];
        f.MQ_Aka[s][x] = 0;
      }
    }
    f.MQ_Aka[1][6] = 1;  // seat 2's 15 is red
  }

  // Skips empty slots, so the size is the number of tiles shown so far. Slot 14 is included, which
  // is why a dealer's finished hand counts 14 and the others 13.
  std::vector<int> handOf(int v) const {
    std::vector<int> tiles;
    for (int s = 1; s <= 14; ++s) {
      if (model.Tehai_Pai_Kind[v][s] != 0) tiles.push_back(model.Tehai_Pai_Kind[v][s]);
    }
    return tiles;
  }
};

TEST_F(HandStartTest, DoraFollowsItsIndicatorWithinEachGroup) {
  struct Case {
    bool four;
    int indicator;
    int dora;
  };
  // The last tile of a group wraps to its first: 9 to 1, 34 to 31, 37 to 35. At three players 1
  // leads to 9 and 9 back to 1, and 0 stays 0 at both sizes.
  const Case cases[] = {{true, 9, 1},   {true, 19, 11}, {true, 29, 21}, {true, 34, 31},
                        {true, 37, 35}, {true, 35, 36}, {true, 31, 32}, {true, 0, 0},
                        {true, 1, 2},   {false, 1, 9},  {false, 9, 1},  {false, 0, 0}};
  for (const Case& c : cases) {
    table(c.four);
    // pDORA_KIME takes the indicator's code plus one, so indicator 9 is passed as 10 and must give
    // 1.
    EXPECT_EQ(game.pDORA_KIME(c.indicator + 1), c.dora)
        << "indicator " << c.indicator << (c.four ? " (four)" : " (three)");
  }
}

TEST_F(HandStartTest, DealsInBlocksEveryStepAndEndsOnTheSortedHands) {
  table(true);
  fillStart(1, 26, 0);
  game.pMFIRST();

  EXPECT_EQ(model.Situation_Kyoku, 1);
  EXPECT_EQ(model.Situation_Honba, 2);
  EXPECT_EQ(model.Situation_Reachbou, 1);
  EXPECT_EQ(game.pMYOY, 1);
  EXPECT_EQ(game.mykaze, 31);
  EXPECT_EQ(model.DORA[1], 1);
  EXPECT_EQ(game.pM_Kind[3], 15);
  // The record's red value 3 arrives as a plain flag of 1.
  EXPECT_EQ(game.pM_Aka[3], 1);
  EXPECT_EQ(model.Teacya, 1);
  EXPECT_EQ(model.Process_Number, GameController::PROCESS_MAHJONG);
  EXPECT_EQ(game.ghomsg->MO_FF, 1);
  EXPECT_EQ(game.ghomsg->MO_Kind, 26);
  EXPECT_TRUE(game.timer_haipai_on);
  // The display order is a shuffle of each hand; slot 14 is never part of it.
  for (int v = 1; v <= 4; ++v) {
    std::vector<int> shown(game.WQ_Kind[v].begin() + 1, game.WQ_Kind[v].begin() + 14);
    std::vector<int> dealt(game.gfirst->MQ_Kind[v - 1].begin() + 1,
                           game.gfirst->MQ_Kind[v - 1].begin() + 14);
    // Sorting both copies compares them as multisets: the shuffle may change the order but must
    // neither lose nor double a tile.
    std::sort(shown.begin(), shown.end());
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(shown, dealt) << "seat " << v;
    EXPECT_EQ(game.WQ_Kind[v][14], 0);
    EXPECT_EQ(game.WQ_Kind[v][0], 0);
  }

  engine.routines.advance(kStep * 0.5);
  EXPECT_TRUE(handOf(1).empty()) << "the first block comes one step after the start";
  engine.routines.advance(kStep * 0.5);  // step 1: seat 1, slots 1..4
  EXPECT_EQ(handOf(1).size(), 4u);
  EXPECT_TRUE(handOf(2).empty());
  engine.routines.advance(kStep * 3);  // steps 2..4: seats 2, 3, 4
  EXPECT_EQ(handOf(4).size(), 4u);
  engine.routines.advance(kStep * 12);  // steps 5..16: the passes of 4, 4 and 1 tiles
  for (int v = 1; v <= 4; ++v) EXPECT_EQ(handOf(v).size(), 13u) << "seat " << v;
  EXPECT_TRUE(game.timer_haipai_on);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][14], 0);

  engine.routines.advance(kStep);  // step 17, 1.4025 s: the sorted hands and the 14th tile
  EXPECT_FALSE(game.timer_haipai_on);
  EXPECT_FALSE(engine.routines.running(game.timer_haipai));
  for (int x = 1; x <= 13; ++x) {
    EXPECT_EQ(model.Tehai_Pai_Kind[2][x], game.gfirst->MQ_Kind[1][x]) << "slot " << x;
  }
  EXPECT_EQ(model.Tehai_Pai_Aka[2][6], 1);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][14], 26);
  EXPECT_EQ(model.Tehai_TumoPai[1], 1);
  EXPECT_EQ(model.turnchar, 1);
  EXPECT_EQ(game.pai_up, 23.0f);
  EXPECT_EQ(game.Tm, 1);  // the human dealer's turn is open
  EXPECT_EQ(game.Nyuryoku, 1);
  EXPECT_EQ(model.WaitTimeFlag, 1);
  // The closing step does not count: the counter stays at the 16 blocks, four passes over four
  // seats.
  EXPECT_EQ(game.count_haipai, 16);
}

TEST_F(HandStartTest, ThreePlayerDealTakesThirteenSteps) {
  table(false);
  fillStart(1, 26);
  game.pMFIRST();
  // Three seats take four passes, 12 blocks, and step 13 closes the deal at 13 * 0.0825 = 1.0725
  // s.
  engine.routines.advance(kStep * 12 + kStep * 0.5);
  EXPECT_TRUE(game.timer_haipai_on);
  // fillStart also fills a fourth hand, which a three-player deal must not show.
  EXPECT_TRUE(handOf(4).empty());
  engine.routines.advance(kStep * 0.5);  // 1.0725 s
  EXPECT_FALSE(game.timer_haipai_on);
  EXPECT_EQ(handOf(3).size(), 13u);
  EXPECT_EQ(handOf(1).size(), 14u);
}

TEST_F(HandStartTest, HumanDealersRedFiveAndDealtWinAreOfferedAtOnce) {
  table(true);
  fillStart(1, 25, 1);
  // Marks the dealt hand as a win, which must surface as offer 8 once the deal ends.
  game.gfirst->RN = 1;
  game.pMFIRST();
  engine.routines.advance(kStep * 17);
  EXPECT_EQ(game.infre_my[1][3], 1);
  EXPECT_EQ(model.Tehai_Pai_Aka[1][14], 1);
  EXPECT_EQ(model.NakiKind[8], 1);
}

TEST_F(HandStartTest, FirstDealerMarkerAndHandNumberImage) {
  struct Case {
    bool four;
    int kyoku;
    int motoOY;
    int teacya;
    int kyokun;
  };
  // From the second round on the marker is motoOY + 4: hand 8 with motoOY 3 gives 7. At three
  // players the image number also skips 4, so hand 4 gives 5 and hand 6 gives 7.
  const Case cases[] = {{true, 3, 2, 2, 3},  {true, 5, 2, 6, 5},  {true, 8, 3, 7, 8},
                        {false, 3, 2, 2, 3}, {false, 4, 2, 6, 5}, {false, 6, 1, 5, 7}};
  for (const Case& c : cases) {
    table(c.four);
    fillStart(2, 26);
    // With first at 0 the marker follows motoOY and not the current dealer, who is seat 2 in each
    // case.
    game.gfirst->first = 0;
    game.gfirst->TONKYOKU = c.kyoku;
    game.motoOY = c.motoOY;
    game.pMFIRST();
    EXPECT_EQ(model.Teacya, c.teacya) << "hand " << c.kyoku;
    EXPECT_EQ(game.KYOKUN, c.kyokun) << "hand " << c.kyoku;
    // The dealer on the right makes the human north (west at three players).
    EXPECT_EQ(game.mykaze, c.four ? 34 : 33);
    // The clock was never advanced, so this case's deal is still waiting and would otherwise run
    // into the next one.
    engine.routines.stopAll();
  }
}

TEST_F(HandStartTest, OpponentsHandsOpenOnlyOutsideRankAndSeries) {
  table(true);
  fillStart(1, 26);
  game.rule[RULE_SHOW_HANDS] = 1;
  game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
  game.pMFIRST();
  EXPECT_EQ(game.Gamekind, GameController::GAME_HITORIOPEN);
  EXPECT_EQ(model.Tehai_Open[1], 0);
  EXPECT_EQ(model.Tehai_Open[3], 1);
  engine.routines.stopAll();

  // Only the mode changes and the rule stays on, so the second start has to close the hands the
  // first one opened.
  game.GAME_MODE = GameController::MODE_SASIUMASEN;
  game.pMFIRST();
  EXPECT_EQ(game.Gamekind, GameController::GAME_HITORINORMAL);
  EXPECT_EQ(model.Tehai_Open[3], 0);
}

}  // namespace
}  // namespace mahjong::testing
