// The client's per-hand reset, the seat mapping and the tile count of a displayed hand.

#include "client_fixture.h"

namespace mahjong::testing {
namespace {

class SeatsTest : public ClientTest {};

TEST_F(SeatsTest, MapsHostSeatsToViewSeatsAtBothTableSizes) {
  struct Case {
    bool four;
    int lp;
    int seat;
    int view;
  };
  const Case cases[] = {
      // The human in seat 1: every seat keeps its number.
      {true, 1, 1, 1},
      {true, 1, 2, 2},
      {true, 1, 3, 3},
      {true, 1, 4, 4},
      {false, 1, 1, 1},
      {false, 1, 2, 2},
      {false, 1, 3, 3},
      // Other seats for the human rotate the table.
      {true, 2, 1, 4},
      {true, 2, 2, 1},
      {true, 3, 1, 3},
      {true, 4, 2, 3},
      {false, 2, 1, 3},
      {false, 3, 1, 2},
      {false, 3, 2, 3},
      // Seats outside the table.
      {true, 1, 0, 0},
      {true, 1, 5, 0},
      {false, 1, 4, 0},
      {true, 5, 1, 0},
      {true, 0, 1, 0},
  };
  for (const Case& c : cases) {
    table(c.four);
    game.lp = c.lp;
    EXPECT_EQ(game.ntCUNIT(c.seat), c.view)
        << (c.four ? "four" : "three") << " players, lp " << c.lp << ", seat " << c.seat;
  }
}

TEST_F(SeatsTest, CountsTheTilesOfOneDisplayedHand) {
  game.Q[0] = 7;
  game.Q[30] = 3;                                                // left over from an earlier count
  setHand(2, {1, 1, 5, 5, 12, 13, 14, 21, 22, 23, 31, 31, 37});  // 13 tiles, slot 14 empty
  model.Tehai_Pai_Aka[2][3] = 1;                                 // one of the fives is red
  game.ntQUICK(2);
  int total = 0;
  for (int c = 1; c <= 37; ++c) total += game.Q[c];
  EXPECT_EQ(total, 13);
  EXPECT_EQ(game.Q[5], 2);  // the red five counts under its plain code
  EXPECT_EQ(game.Q[1], 2);
  EXPECT_EQ(game.Q[31], 2);
  EXPECT_EQ(game.Q[30], 0);
  EXPECT_EQ(game.Q[0], 7);  // entry 0 is not the count's
  EXPECT_EQ(game.u, 15);
}

TEST_F(SeatsTest, PerHandResetClearsTheLastHandAndKeepsThePoints) {
  // A hand that ended with melds, rivers, riichi, offers and dimmed images.
  platform::GameObject& dimmedHand = poolObject(game.tehaikun, 15, 2);
  platform::GameObject& dimmedMeld = poolObject(game.furo_tehai_right, 37, 4);
  platform::GameObject& dimmedResult = poolObject(game.kyoku_furo_tehai, 37, 1);
  const platform::Color grey{0.549f, 0.549f, 0.549f, 1.0f};
  dimmedHand.image()->color = grey;
  dimmedMeld.image()->color = grey;
  dimmedResult.image()->color = grey;

  setHand(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15});
  model.Tehai_Pai_Aka[1][5] = 1;
  model.Tehai_Tokuten[1] = 31000;
  model.Tehai_Tokuten[3] = 17000;
  model.Situation_Nokori = 40;
  model.Tehai_SutePai_Kind[2][1] = 9;
  model.Tehai_SutePai_Kind[2][30] = 9;
  model.Tehai_SutePai_Reach[3][4] = 1;
  model.Tehai_Furo_Kind[4][2] = 2;
  model.Tehai_Furo_Pai1[4][2] = 33;
  model.Tehai_ReachFlag[3] = 1;
  model.NakiKind[5] = 100;
  model.NakiKind[7] = 1;
  model.Tehai_Pai_Dark[6] = 1;
  model.Pai_front_u[12][3] = 1;
  model.furo_tehai_u[38][4] = 1;
  model.Kyoku_Yaku_Name[1][1] = 21;
  model.Message_Ryukyoku = 9;
  game.furokazu[3] = 1;
  game.richiko[2] = 1;
  game.NPHO[2] = 1;
  game.pYNKIKN[4] = 2;
  game.pkunk = 2;
  game.FUROED = 1;
  game.DMKN[7] = 1;
  game.uukk[7] = 1;
  game.hm_REECHGEN = 3;
  game.Nyuryoku_kind = GameController::MAJONG_SUTEPAI_WITH_REACH;
  game.REACHPUSHED_COUNT = 1;
  game.CharAct_OpenChar[2] = 1;
  game.Tentou[4].kind = 3;
  game.Tentou[4].left = 12;
  game.poin3[5] = {14, 2, 1.5f, 2.5f};
  game.furo_left_k[40] = 11;
  game.furo2[4] = 3;
  game.pM_Kind[136] = 5;
  game.WQ_Kind[4][13] = 21;
  game.dorahyouji_pai_u[37][4] = 1;

  game.pZERO();

  const platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
  EXPECT_EQ(dimmedHand.image()->color, white);
  EXPECT_EQ(dimmedMeld.image()->color, white);
  EXPECT_EQ(dimmedResult.image()->color, white);
  for (int s = 1; s <= 14; ++s) EXPECT_EQ(model.Tehai_Pai_Kind[1][s], 0) << "slot " << s;
  EXPECT_EQ(model.Tehai_SutePai_Kind[2][1], 0);
  EXPECT_EQ(model.Tehai_SutePai_Kind[2][30], 0);
  EXPECT_EQ(model.Tehai_SutePai_Reach[3][4], 0);
  EXPECT_EQ(model.Tehai_Furo_Kind[4][2], 0);
  EXPECT_EQ(model.Tehai_Furo_Pai1[4][2], 0);
  EXPECT_EQ(model.Tehai_ReachFlag[3], 0);
  for (int a = 0; a <= 9; ++a) EXPECT_EQ(model.NakiKind[a], 0) << "offer " << a;
  EXPECT_EQ(model.Tehai_Pai_Dark[6], 0);
  EXPECT_EQ(model.Pai_front_u[12][3], 0);
  EXPECT_EQ(model.furo_tehai_u[38][4], 0);
  EXPECT_EQ(model.Kyoku_Yaku_Name[1][1], 0);
  EXPECT_EQ(model.Message_Ryukyoku, 0);
  EXPECT_EQ(game.furokazu[3], 0);
  EXPECT_EQ(game.richiko[2], 0);
  EXPECT_EQ(game.NPHO[2], 0);
  EXPECT_EQ(game.pYNKIKN[4], 0);
  EXPECT_EQ(game.pkunk, 0);
  EXPECT_EQ(game.FUROED, 0);
  EXPECT_EQ(game.DMKN[7], 0);
  EXPECT_EQ(game.uukk[7], 0);
  EXPECT_EQ(game.hm_REECHGEN, 0);
  EXPECT_EQ(game.Nyuryoku_kind, GameController::MAJONG_NO_INPUT);
  EXPECT_EQ(game.REACHPUSHED_COUNT, 0);
  EXPECT_EQ(game.CharAct_OpenChar[2], 0);
  EXPECT_EQ(game.Tentou[4].kind, 0);
  EXPECT_EQ(game.Tentou[4].left, 12);  // the rectangles are not per hand
  EXPECT_EQ(game.poin3[5].k, 0);
  EXPECT_EQ(game.poin3[5].u, 0);
  EXPECT_EQ(game.poin3[5].x, 1.5f);  // rest positions stay
  EXPECT_EQ(game.furo_left_k[40], 0);
  EXPECT_EQ(game.furo2[4], 0);
  EXPECT_EQ(game.pM_Kind[136], 0);
  EXPECT_EQ(game.WQ_Kind[4][13], 0);
  EXPECT_EQ(game.dorahyouji_pai_u[37][4], 0);

  // What the next hand start and the score display still need.
  EXPECT_EQ(model.Tehai_Tokuten[1], 31000);
  EXPECT_EQ(model.Tehai_Tokuten[3], 17000);
  EXPECT_EQ(model.Situation_Nokori, 40);
  EXPECT_EQ(model.Tehai_Pai_Aka[1][5], 1);  // the deal overwrites the red flags it deals
}

}  // namespace
}  // namespace mahjong::testing
