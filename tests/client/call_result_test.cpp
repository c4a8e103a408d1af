// Call results on the client where no host answer is involved: the human's chi and pon put on
// the table with their swap-barred tiles, the river a called tile leaves, the stick of a called
// riichi discard, the rebuilt meld row after a kan's replacement draw.

#include "client_fixture.h"

namespace mahjong::testing {
namespace {

class CallResultTest : public ClientTest {
 protected:
  void SetUp() override {
    table(true);
    for (int v = 1; v <= 4; ++v) model.Tehai_Tokuten[v] = 25000;
  }

  // The human (seat index 0) calls meld 1 from the seat on his left (source code 3).
  void humanCall(int kind, int shape, std::array<int, 4> meld, std::initializer_list<int> hand) {
    mgnkclmsgscript& r = *game.gnkclmsg;
    r.Furo_FFKind = 0;
    r.Furo_nFuro = 1;
    r.Furo_Kind = kind;
    r.Furo_ChieKind = shape;
    r.Furo_FromKind = 3;
    for (int x = 0; x < 4; ++x) r.Furo_PaiKind[x + 1] = meld[x];
    r.Furo_Aka = {0, 0, 1, 0, 0, 0, 0};
    r.MQ_Kind.fill(0);
    r.MQ_Aka.fill(0);
    int s = 1;
    for (int t : hand) r.MQ_Kind[s++] = t;
    game.Changeflag = 6;
  }

  std::vector<int> greyed() const {
    std::vector<int> codes;
    for (int s = 1; s <= 14; ++s) {
      if (model.Tehai_Pai_Dark[s] >= 1) codes.push_back(model.Tehai_Pai_Kind[1][s]);
    }
    return codes;
  }
};

TEST_F(CallResultTest, HumansPonIsWrittenAndHeDiscardsNext) {
  platform::GameObject& called = poolObject(game.pai, 33, 2);
  game.nkgon_k = 33;
  game.nkgon_u = 2;
  model.Pai_front_u[33][2] = 1;
  game.NPHO[4] = 3;
  model.Tehai_TumoPai[1] = 1;
  humanCall(2, 0, {33, 33, 33, 0}, {1, 2, 3, 5, 6, 7, 12, 13, 14, 33, 0, 0, 0, 0});
  game.pChangedWait();

  EXPECT_EQ(model.Tehai_Furo_Kind[1][1], 2);
  EXPECT_EQ(model.Tehai_Furo_FromKind[1][1], 3);
  EXPECT_EQ(model.Tehai_Furo_Pai1[1][1], 33);
  EXPECT_EQ(model.Tehai_Furo_Aka2[1][1], 1);
  EXPECT_EQ(model.Tehai_TumoPai[1], 0);
  EXPECT_EQ(game.furokazu[0], 1);
  EXPECT_EQ(game.FUROED, 1);
  EXPECT_EQ(game.NPHO[4], 2);  // the tile left the river on the human's left
  // The called tile left the river before the table meld took its three copies (1 to 3).
  EXPECT_EQ(model.Pai_front_u[33], (Ints<5>{0, 1, 1, 1, 0}));
  EXPECT_FALSE(called.activeSelf());
  EXPECT_EQ(model.Tehai_Pai_Kind[1][10], 33);
  EXPECT_EQ(game.Nyuryoku, 1);
  EXPECT_EQ(greyed(), std::vector<int>{33});
}

TEST_F(CallResultTest, ChiBarsTheSwapTiles) {
  struct Case {
    int shape;
    std::array<int, 4> meld;
    std::vector<int> barred;
  };
  // Hands hold every candidate so only the barring decides.
  const std::initializer_list<int> hand = {1, 3, 4, 7, 7, 12, 13, 31, 32, 33, 34, 0, 0, 0};
  const Case cases[] = {
      {1, {3, 1, 2, 0}, {3}},     // 1-2-3 calling the 3: the 3 only (no 0 below it)
      {3, {7, 8, 9, 0}, {7, 7}},  // 7-8-9 calling the 7: the 7s only
      {3, {4, 5, 6, 0}, {4, 7, 7}}, {1, {7, 5, 6, 0}, {4, 7, 7}}, {2, {4, 3, 5, 0}, {4}},
  };
  for (const Case& c : cases) {
    model.Tehai_Pai_Dark.fill(0);
    humanCall(1, c.shape, c.meld, hand);
    game.pChangedWait();
    EXPECT_EQ(greyed(), c.barred) << "shape " << c.shape << " calling " << c.meld[0];
  }
}

TEST_F(CallResultTest, SourceOfTheCalledTileByCallerAndTable) {
  struct Case {
    bool four;
    int caller;
    int from;
    int river;
  };
  const Case cases[] = {{true, 1, 1, 2},  {true, 1, 3, 4},  {true, 2, 3, 1},  {true, 3, 2, 1},
                        {true, 4, 1, 1},  {false, 1, 2, 3}, {false, 2, 3, 1}, {false, 3, 1, 0},
                        {false, 1, 3, 0}, {false, 2, 2, 0}, {true, 5, 1, 0}};
  for (const Case& c : cases) {
    table(c.four);
    game.gnkclmsg->Furo_FromKind = c.from;
    game.p = 9;
    EXPECT_EQ(game.WHEREFROM(c.caller), c.river) << "caller " << c.caller << " code " << c.from;
    EXPECT_EQ(game.p, c.river == 0 ? 9 : c.river);
  }
}

TEST_F(CallResultTest, ACodeThatCannotOccurLowersNoRiver) {
  table(false);
  game.NPHO = {0, 4, 4, 4, 4};
  game.p = 2;  // a seat left over from an earlier call
  humanCall(2, 0, {33, 33, 33, 0}, {1, 2, 3, 5, 6, 7, 12, 13, 14, 33, 0, 0, 0, 0});
  game.gnkclmsg->Furo_FromKind = 3;  // seat 1 at three players: no seat three places on
  game.pChangedWait();
  EXPECT_EQ(game.NPHO, (Ints<5>{0, 4, 4, 4, 4}));
}

TEST_F(CallResultTest, CalledRiichiDiscardPaysItsStickOnceAndWaitsForTheMeld) {
  mgnkclmsgscript& r = *game.gnkclmsg;
  r.RIICHIFF = 2;
  r.RIICHBOU = 1;
  r.Furo_Kind = CALL_PON;
  r.Furo_FFKind = 3;
  game.pMWHO();
  EXPECT_EQ(model.Tehai_Tokuten[2], 24000);
  EXPECT_EQ(model.Situation_Reachbou, 1);
  EXPECT_EQ(game.Changeflag, 6);
  EXPECT_EQ(game.CharAct_Situation[16], 1);
  EXPECT_EQ(game.CharAct_TurnChar, 4);
  EXPECT_TRUE(game.timer_pChange_on);
  EXPECT_EQ(model.Tehai_Furo_Kind[4][1], 0) << "the meld waits for the pause";
}

TEST_F(CallResultTest, ReplacementDrawRebuildsTheMeldRowFromEmpty) {
  model.furo_tehai_u[12][2] = 1;
  model.furo_tehai_u[38][4] = 1;
  model.furo_tehai_right_u[5][1] = 1;
  model.furo_paise_u[8] = 1;
  model.Situation_Nokori = 40;
  mgnkclmsgscript& r = *game.gnkclmsg;
  r.Nk = CALL_KAN_GO;
  r.MO_FF = 1;  // the human declared the kan and draws its replacement
  r.MO_Kind = 19;
  game.furokazu[0] = 1;
  game.pMWHO();
  EXPECT_EQ(model.furo_tehai_u[12][2], 0);
  EXPECT_EQ(model.furo_tehai_u[38][4], 0);
  EXPECT_EQ(model.furo_tehai_right_u[5][1], 0);
  EXPECT_EQ(model.furo_paise_u[8], 0);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][11], 19);
  EXPECT_EQ(model.Situation_Nokori, 39);
  EXPECT_EQ(game.Tm, 1);
}

TEST_F(CallResultTest, PassNamingTheHumanAsDrawerSendsNothing) {
  game.ghomsg->EP = 17;
  mgnkclmsgscript& r = *game.gnkclmsg;
  r.MO_FF = 1;
  r.MO_Kind = 5;
  game.pMWHO();
  EXPECT_EQ(game.ghomsg->EP, 17);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][14], 5);
  EXPECT_EQ(game.Nyuryoku, 1);
}

}  // namespace
}  // namespace mahjong::testing
