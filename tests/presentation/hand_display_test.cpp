// The hands: the human's 2D row, the 3D hands of every seat, the deal's blocks, the erasers.

#include "presentation/table_fixture.h"

namespace mahjong::testing {
namespace {

constexpr float kPitch2D = 92.1f * 0.931f;  // 85.7451

class HandDisplay : public TableFixture {};

TEST_F(HandDisplay, RowPlacesSlotsAtThePitchAndTheDrawnTileApart) {
  setHand(1, {1, 2, 3, 11, 12, 13, 21, 22, 23, 31, 31, 32, 32, 35});
  model.Tehai_TumoPai[1] = 1;
  game.tehai_hyoujikun(1);
  for (int s = 1; s <= 14; ++s) {
    const auto& p = game.poin0[s];
    const float gap = s == 14 ? 27.6f : 0.0f;
    EXPECT_NEAR(p.x, -585.0f + kPitch2D * static_cast<float>(s - 1) + gap, 1e-3) << s;
    EXPECT_FLOAT_EQ(p.y, -332.7f);
    platform::GameObject* image = row2D(p.k, p.u);
    ASSERT_TRUE(seen(image)) << s;
    EXPECT_FLOAT_EQ(image->image()->rect.x, p.x);
  }
  // Two copies of one code take copies 1 and 2.
  EXPECT_EQ(game.poin0[10].u, 1);
  EXPECT_EQ(game.poin0[11].u, 2);

  // Without a drawn tile there is no gap; a redraw gives the images back first.
  model.Tehai_TumoPai[1] = 0;
  game.tehai_hyoujikun(1);
  EXPECT_NEAR(game.poin0[14].x, -585.0f + kPitch2D * 13.0f, 1e-3);
  EXPECT_EQ(game.poin0[11].u, 2);
}

TEST_F(HandDisplay, DoraAndRedFivesAreTintedAndModeSixGreysTheDarkSlots) {
  setHand(1, {5, 10, 15, 16, 1, 2, 3, 4, 6, 7, 8, 9, 11});
  game.DORA[0] = 16;
  model.Tehai_Pai_Dark[4] = 1;
  game.tehai_hyoujikun(6);
  auto colour = [&](int slot) {
    return row2D(game.poin0[slot].k, game.poin0[slot].u)->image()->color;
  };
  const platform::Color white{1, 1, 1, 1}, tint{1, 1, 0.68f, 1};
  const platform::Color grey{140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1};
  EXPECT_EQ(game.poin0[2].k, 10);  // the red five's own image
  EXPECT_EQ(colour(1), white);     // a plain five that is no dora
  EXPECT_EQ(colour(2), tint);
  EXPECT_EQ(colour(3), white);
  EXPECT_EQ(colour(4), grey);  // a dora, greyed: the grey wins

  // Mode 1 greys nothing more; a dora revealed later tints its code at the next redraw.
  model.Tehai_Pai_Dark[5] = 1;
  game.DORA[1] = 15;
  game.tehai_hyoujikun(1);
  EXPECT_EQ(colour(5), white);
  EXPECT_EQ(colour(3), tint);
  EXPECT_EQ(colour(2), tint);
}

TEST_F(HandDisplay, ThreeDHandsByViewSeatAndOpenSetting) {
  struct Case {
    int seat;
    bool open;
    float x, z;  // the first slot, before the seat's turn
    float tilt;
  };
  const Case cases[] = {
      {1, false, -5.03164222f, -5.1560723f, 0}, {1, true, -5.03164222f, -5.6560723f, -90},
      {2, false, -3.78412762f, -6.0826397f, 0}, {2, true, -3.78412762f, -6.5826397f, -90},
      {3, false, -4.808382f, -4.9760723f, 0},   {3, true, -4.808382f, -5.7260723f, -90},
      {4, false, -5.388382f, -6.0826397f, 0},   {4, true, -5.388382f, -6.5826397f, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seat " << c.seat << (c.open ? " open" : ""));
    setHand(c.seat, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
    model.Tehai_Open[c.seat] = c.open ? 1 : 0;
    // The human's closed hand stands in 3D only in the table view (mode 7).
    game.tehai_hyoujikun(c.seat == 1 && !c.open ? 7 : c.seat);
    static constexpr float kTurn[5] = {0, 0, 270, 180, 90};
    for (int s : {1, 13}) {
      const auto& rec = (c.seat == 1   ? game.poin1
                         : c.seat == 2 ? game.poin2
                         : c.seat == 3 ? game.poin3
                                       : game.poin4)[s];
      platform::GameObject* t = tile3D(rec.k, rec.u);
      ASSERT_TRUE(seen(t));
      const float lx = c.x + 0.698568f * static_cast<float>(s - 1);
      const double a = kTurn[c.seat] * 3.14159265358979323846 / 180.0;
      EXPECT_NEAR(t->localPosition.x, lx * std::cos(a) + c.z * std::sin(a), 1e-4);
      EXPECT_NEAR(t->localPosition.z, -lx * std::sin(a) + c.z * std::cos(a), 1e-4);
      EXPECT_FLOAT_EQ(t->localPosition.y, 0.86f);
      EXPECT_FLOAT_EQ(t->localEulerAngles.x, c.tilt);
    }
    game.tehai_kesi(c.seat);
    EXPECT_FALSE(seen(tile3D(1, 1)));
    EXPECT_EQ(model.Pai_te_u[1][1], 0);
    if (c.seat == 1 && c.open) {
      // Mode 7 stands the human's hand up even when it is laid open.
      game.tehai_hyoujikun(7);
      EXPECT_FLOAT_EQ(tile3D(game.poin1[1].k, game.poin1[1].u)->localEulerAngles.x, 0.0f);
      game.tehai_kesi(1);
    }
  }
}

// Seat 3's hand moves 0.42 left from its second meld on, and only then: a later hand without
// melds, dealt or drawn, is back in its place.
TEST_F(HandDisplay, SeatThreeShiftFollowsItsMeldsInEveryHand) {
  setHand(3, {1, 2, 3, 4, 5, 6, 7, 0});
  game.furokazu[2] = 2;
  model.Tehai_Open[3] = 1;  // face up keeps the field, so it must come from the melds
  game.tehai_hyoujikun(3);
  EXPECT_NEAR(game.plus_x, -0.42f, 1e-6);
  EXPECT_NEAR(tile3D(1, 1)->localPosition.x, 5.228382f, 1e-4);  // turned by 180
  game.tehai_kesi(3);

  // The next hand: no melds, still face up; deal, then a drawn tile.
  game.furokazu[2] = 0;
  setHand(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
  for (int block : {1, 5, 9, 13}) {
    game.hj = block;
    game.tehai_haipai_hyoujikun(3);
  }
  EXPECT_NEAR(tile3D(1, 1)->localPosition.x, 4.808382f, 1e-4);
  model.Tehai_Pai_Kind[3][14] = 15;
  game.tehai_hyoujikun(13);
  EXPECT_NEAR(tile3D(15, 1)->localPosition.x, -(-4.808382f + 0.698568f * 13 + 0.178f), 1e-4);
}

TEST_F(HandDisplay, DealDrawsEachBlockAndKeepsTheEarlierOnes) {
  setHand(1, {10, 16, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
  setHand(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
  game.DORA[0] = 16;
  model.Tehai_Open[2] = 1;
  game.hj = 1;
  game.tehai_haipai_hyoujikun(1);
  game.tehai_haipai_hyoujikun(2);
  game.hj = 5;
  game.tehai_haipai_hyoujikun(1);
  EXPECT_TRUE(seen(row2D(10, 1)));  // block 1 stays
  EXPECT_EQ(row2D(10, 1)->image()->color, (platform::Color{1, 1, 0.68f, 1}));
  EXPECT_EQ(row2D(16, 1)->image()->color, (platform::Color{1, 1, 0.68f, 1}));
  EXPECT_EQ(game.poin0[8].k, 8);
  EXPECT_EQ(game.poin0[9].k, 0);
  EXPECT_FLOAT_EQ(tile3D(1, 1)->localEulerAngles.x, -90.0f);  // dealt face up
  EXPECT_TRUE(seen(tile3D(4, 1)));
  EXPECT_FALSE(seen(tile3D(5, 2)));
  game.hj = 13;
  game.tehai_haipai_hyoujikun(1);
  EXPECT_EQ(game.poin0[13].k, 14);
  EXPECT_EQ(game.poin0[14].k, 0);
  game.tehai_haipai_hyoujikun(5);  // no such seat: nothing
}

TEST_F(HandDisplay, ErasersClearTheRowsAndTheTable) {
  setHand(1, {1, 2, 3});
  setHand(2, {4, 5, 6});
  game.tehai_hyoujikun(1);
  game.tehai_hyoujikun(2);
  show(pai(7, 1));
  game.furo_front_k[0] = 7;
  game.furo_front_u[0] = 1;
  activate(pai(7, 1), false);

  game.big_tehai_kesi();  // the 2D rows go, the human's table melds come
  EXPECT_FALSE(seen(row2D(1, 1)));
  EXPECT_FLOAT_EQ(row2D(1, 1)->image()->rect.x, -1000.0f);
  EXPECT_EQ(game.poin0[1].k, 0);
  EXPECT_TRUE(seen(pai(7, 1)));
  EXPECT_TRUE(seen(tile3D(4, 1)));

  show(game.reachbou_object[2]);
  game.kyoku_kesi();
  EXPECT_FALSE(seen(tile3D(4, 1)));
  EXPECT_FALSE(seen(pai(7, 1)));
  EXPECT_FALSE(game.reachbou_object[2]->activeSelf());
}

TEST_F(HandDisplay, ModesWithoutADrawingDrawNothing) {
  setHand(1, {1, 2, 3});
  for (int mode : {5, 8, 9, 10, 15, 0}) game.tehai_hyoujikun(mode);
  game.tehai_kesi(0);
  game.tehai_kesi(5);
  EXPECT_FALSE(seen(row2D(1, 1)));
  EXPECT_FALSE(seen(tile3D(1, 1)));
}

}  // namespace
}  // namespace mahjong::testing
