// Turn notices and the next draw on the client, where they need no answer from the host: the
// discard into its river, the call question with its blink, the riichi stick, the human's draw.

#include "client_fixture.h"

namespace mahjong::testing {
namespace {

class TurnTest : public ClientTest {
 protected:
  void SetUp() override {
    table(true);
    for (int v = 1; v <= 4; ++v) model.Tehai_Tokuten[v] = 25000;
    setHand(1, {1, 2, 3, 5, 6, 7, 12, 13, 14, 22, 23, 31, 31});
    setHand(2, {4, 4, 9, 11, 15, 17, 19, 21, 26, 28, 33, 34, 35, 36});
    model.Situation_Nokori = 50;
  }

  // A discard notice of host seat `seat` from hand slot `slot`; the human's offers in `row`.
  void notice(int ep, int slot, int tile, int red, int nk, int drawer,
              std::array<int, 4> row = {0, 0, 0, 0}) {
    mghomsgscript& r = *game.ghomsg;
    r.EP = ep;
    r.xm = slot;
    r.HO = tile;
    r.Aka = red;
    r.NK = nk;
    r.MO_FF = drawer;
    r.MO_Kind = 27;
    r.MO_Aka = 0;
    r.RYON = 0;
    r.RIICHBOU = 0;
    for (int x = 0; x < 4; ++x) r.NKGOON[0][x] = row[x];
  }
};

TEST_F(TurnTest, OpponentsDiscardLeavesHisHandAndLightsTheCallQuestion) {
  platform::GameObject& river = poolObject(game.pai, 15, 2);
  platform::GameObject& hidden = poolObject(game.tehai, 15, 1);
  game.poin2[14] = {15, 1, 0.0f, 0.0f};
  model.Pai_te_u[15][1] = 1;
  model.Tehai_TumoPai[2] = 1;
  notice(13, 14, 15, 1, 1, 0, {0, 1, 0, 0});  // seat 2 discards its drawn red 15; pon on offer
  game.pMCONTROL();

  EXPECT_EQ(model.Tehai_Pai_Kind[2][14], 0);
  EXPECT_EQ(model.Tehai_TumoPai[2], 0);
  EXPECT_EQ(model.Pai_te_u[15][1], 0);
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_EQ(game.poin2[14].k, 0);
  EXPECT_EQ(game.Pkot, 2);
  EXPECT_EQ(game.NPHO[2], 1);
  EXPECT_EQ(model.Tehai_SutePai_Kind[2][1], 15);
  EXPECT_EQ(model.Tehai_SutePai_Aka[2][1], 1);
  EXPECT_EQ(model.NakiKind[2], 1);
  EXPECT_EQ(model.NakiKind[7], 1);
  EXPECT_EQ(game.Nyuryoku, 2);
  EXPECT_FALSE(game.timer_homo_on);  // a pending call: no next draw yet
  EXPECT_TRUE(game.prefreshen2_on);

  // The offered tile blinks: off after 0.285 s, on again after 0.57 s, until answered.
  game.nkgon_k = 15;
  game.nkgon_u = 2;
  game.nkgon_vector = 2;
  engine.routines.advance(0.285);
  EXPECT_FALSE(river.activeSelf());
  engine.routines.advance(0.285);
  EXPECT_TRUE(river.activeSelf());
  EXPECT_TRUE(game.timer_nkgon_on);

  // 0.294 s after the notice seat 2's hand was re-sorted around the gap.
  EXPECT_FALSE(game.prefreshen2_on);
  EXPECT_EQ(model.Tehai_Pai_Kind[2][1], 4);
  EXPECT_EQ(model.Tehai_Pai_Kind[2][13], 35);
  EXPECT_EQ(model.Tehai_Pai_Kind[2][14], 0);
}

TEST_F(TurnTest, ADiscardFromAnotherSlotKeepsTheDrawnTileFlag) {
  model.Tehai_TumoPai[2] = 1;
  notice(13, 5, 15, 0, 1, 0, {0, 1, 0, 0});
  game.pMCONTROL();
  EXPECT_EQ(model.Tehai_TumoPai[2], 1);
  EXPECT_EQ(game.Pkot, 0);
  EXPECT_EQ(model.Tehai_SutePai_Aka[2][1], 0);
}

TEST_F(TurnTest, OffersComeFromTheHumansRow) {
  struct Case {
    std::array<int, 4> row;
    int tm;
    int chi, pon, kan, ron, question;
  };
  const Case cases[] = {
      {{4, 1, 0, 0}, 0, 1, 1, 0, 0, 1},
      {{0, 0, 2, 0}, 0, 0, 0, 0, 2, 1},  // an invalid ron still asks
      {{0, 0, 100, 0}, 0, 0, 0, 0, 100, 1},
      {{0, 0, 0, 1}, 0, 0, 0, 1, 0, 1},
      {{0, 0, 0, 1}, 1, 0, 0, 1, 0, 0},  // an open kan alone while acting on his own draw
  };
  for (const Case& c : cases) {
    model.NakiKind.fill(0);
    game.Nyuryoku = 0;
    game.Tm = c.tm;
    notice(17, 3, 16, 0, 1, 0, c.row);
    game.pMCONTROL();
    EXPECT_EQ(model.NakiKind[1], c.chi);
    EXPECT_EQ(model.NakiKind[2], c.pon);
    EXPECT_EQ(model.NakiKind[3], c.kan);
    EXPECT_EQ(model.NakiKind[5], c.ron);
    EXPECT_EQ(model.NakiKind[7], c.question);
    EXPECT_EQ(game.Nyuryoku, c.question == 1 ? 2 : 0);
    engine.routines.stopAll();
    game.timer_nkgon_on = false;
  }
}

TEST_F(TurnTest, HumansInvalidWinReasonIgnoresTheMarker100) {
  notice(13, 3, 16, 0, 1, 0, {0, 0, 2, 0});
  game.ghomsg->NAVI_CYONBO = {100, 2, 0, 0};
  model.cyonbo = 3;
  game.pMCONTROL();
  EXPECT_EQ(model.cyonbo, 0);
  engine.routines.stopAll();

  game.ghomsg->NAVI_CYONBO = {2, 0, 0, 0};
  game.pMCONTROL();
  EXPECT_EQ(model.cyonbo, 2);
}

TEST_F(TurnTest, RiichiDiscardShowsTheStickAndPaysAThousandLater) {
  platform::GameObject& stick = engine.scene.create("reachbou3");
  stick.setActive(false);
  game.reachbou_object[3] = &stick;
  game.REACHSITA = 0;
  setHand(3, {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 21});
  notice(16, 14, 21, 0, 0, 1);  // seat 3 declares riichi; the human draws next
  game.ghomsg->RIICHIFF = 3;
  game.ghomsg->RIICHBOU = 1;
  game.pMCONTROL();
  game.ghomsg->RIICHIFF = 0;  // the hand-over clears it once the notice is handled

  EXPECT_EQ(game.richiko[2], 1);
  EXPECT_EQ(model.Tehai_ReachFlag[3], 1);
  EXPECT_EQ(model.Tehai_SutePai_Reach[3][1], 1);
  EXPECT_EQ(model.Situation_Reachbou, 1);
  engine.routines.advance(0.17);
  EXPECT_FALSE(stick.activeSelf());
  EXPECT_EQ(model.Tehai_Tokuten[3], 25000);
  engine.routines.advance(0.02);
  EXPECT_TRUE(stick.activeSelf());
  EXPECT_EQ(model.Tehai_Tokuten[3], 24000);
  EXPECT_EQ(game.REACHSITA, 0);
  EXPECT_EQ(game.ghomsg->EP, 16) << "the human draws next: nothing to acknowledge";
}

TEST_F(TurnTest, NextDrawOpensTheHumansTurnAfterATenthOfASecond) {
  notice(17, 3, 16, 0, 0, 1);
  game.ghomsg->RN = 1;
  game.pMCONTROL();
  game.ghomsg->RN = 0;  // cleared by the hand-over; the client kept it
  EXPECT_TRUE(game.timer_homo_on);
  engine.routines.advance(0.09);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][14], 0);
  engine.routines.advance(0.02);
  EXPECT_FALSE(game.timer_homo_on);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][14], 27);
  EXPECT_EQ(model.Tehai_TumoPai[1], 1);
  EXPECT_EQ(model.Situation_Nokori, 49);
  EXPECT_EQ(model.turnchar, 1);
  EXPECT_EQ(model.NakiKind[8], 1);  // the self-draw win offered on that draw
  EXPECT_EQ(game.Tm, 1);
  EXPECT_EQ(game.Nyuryoku, 1);
}

TEST_F(TurnTest, DrawDisplayFromTheTurnRecordOutsideTheTimerOnlyTurnsTheLight) {
  platform::GameObject& light = engine.scene.create("light");
  game.center_light_object = &light;
  game.ghomsg->MO_FF = 3;
  EXPECT_EQ(game.pHOMOHYOUJI(0, 0), 0);
  EXPECT_EQ(light.localEulerAngles.y, 180.0f);
  EXPECT_EQ(model.Situation_Nokori, 50);
  EXPECT_EQ(model.Tehai_TumoPai[3], 0);

  game.ghomsg->MO_FF = 0;
  EXPECT_EQ(game.pHOMOHYOUJI(0, 1), 0);
}

TEST_F(TurnTest, DrawAfterACallGoesToTheSlotAfterTheMelds) {
  game.furokazu[2] = 1;
  game.gnkclmsg->MO_FF = 3;
  game.gnkclmsg->MO_Kind = 33;
  game.gnkclmsg->MO_Aka = 0;
  EXPECT_EQ(game.pHOMOHYOUJI(2, 0), 2);
  EXPECT_EQ(model.Tehai_Pai_Kind[3][11], 33);
  EXPECT_EQ(model.Tehai_TumoPai[3], 1);
  EXPECT_EQ(model.turnchar, 3);
  EXPECT_EQ(model.Situation_Nokori, 49);
}

TEST_F(TurnTest, SpeedSettingGivesThePacingDelay) {
  struct Case {
    bool four;
    int setting;
    float delay;
  };
  const Case cases[] = {{true, 0, 0.455f},  {true, 1, 0.32f},   {true, 2, 0.236f},
                        {false, 2, 0.246f}, {false, 0, 0.455f}, {true, 7, 0.455f}};
  for (const Case& c : cases) {
    table(c.four);
    game.rule[RULE_SPEED] = c.setting;
    game.speedkun_routine();
    EXPECT_FLOAT_EQ(game.speedkun, c.delay) << "setting " << c.setting;
  }
}

TEST_F(TurnTest, BustRuleWithholdsRiichiBelowAThousand) {
  // Tenpai after discarding the 31: riichi is possible by the hand.
  setHand(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 22, 23, 31});
  game.rule[RULE_BUST] = 1;
  model.Tehai_Tokuten[1] = 1000;
  game.ontimer_mousepoint();
  EXPECT_EQ(model.NakiKind[4], 1);
  model.Tehai_Tokuten[1] = 900;
  game.ontimer_mousepoint();
  EXPECT_EQ(model.NakiKind[4], 0);
  game.rule[RULE_BUST] = 0;
  game.ontimer_mousepoint();
  EXPECT_EQ(model.NakiKind[4], 1);
}

TEST_F(TurnTest, InRiichiAKanToDecideKeepsTheTurnOpen) {
  // In riichi waiting on 22/25 with a drawn fourth 9 that keeps the wait.
  setHand(1, {9, 9, 9, 11, 12, 13, 15, 16, 17, 23, 24, 33, 33, 9});
  game.richiko[0] = 1;
  model.Tehai_ReachFlag[1] = 1;
  game.ppRON[1] = 22;
  game.ppRON[2] = 25;
  model.Situation_Nokori = 30;
  game.ontimer_mousepoint();
  EXPECT_GT(model.NakiKind[3], 0);
  EXPECT_EQ(game.Nyuryoku, 1);
  EXPECT_FALSE(game.timer_reach_on);
}

}  // namespace
}  // namespace mahjong::testing
