// Rivers, the table melds and the human's 2D meld row.

#include "presentation/table_fixture.h"

namespace mahjong::testing {
namespace {

class RiverAndMelds : public TableFixture {
 protected:
  // Turns a world position back into its seat's frame (in front of the human).
  static platform::Vec3 seatFrame(const platform::GameObject* o, int seat) {
    static constexpr float kTurn[5] = {0, 0, 270, 180, 90};
    const double a = -kTurn[seat] * 3.14159265358979323846 / 180.0;
    const platform::Vec3 p = o->localPosition;
    return platform::Vec3{static_cast<float>(p.x * std::cos(a) + p.z * std::sin(a)), p.y,
                          static_cast<float>(-p.x * std::sin(a) + p.z * std::cos(a))};
  }

  void meld(int seat, int e, int kind, int from, std::array<int, 4> tiles,
            std::array<int, 4> red = {}) {
    model.Tehai_Furo_Kind[seat][e] = kind;
    model.Tehai_Furo_FromKind[seat][e] = from;
    model.Tehai_Furo_Pai1[seat][e] = tiles[0];
    model.Tehai_Furo_Pai2[seat][e] = tiles[1];
    model.Tehai_Furo_Pai3[seat][e] = tiles[2];
    model.Tehai_Furo_Pai4[seat][e] = tiles[3];
    model.Tehai_Furo_Aka1[seat][e] = red[0];
    model.Tehai_Furo_Aka2[seat][e] = red[1];
    model.Tehai_Furo_Aka3[seat][e] = red[2];
    model.Tehai_Furo_Aka4[seat][e] = red[3];
  }
};

// Rows of six from x -1.2992951 at a pitch of 0.70948567, rows 0.93948764 apart, every seat the
// same in its own frame; the riichi tile at 9 lies sideways and moves 10 to 12 aside.
TEST_F(RiverAndMelds, RiverRowsColumnsAndTheRiichiTile) {
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(seat);
    model.Tehai_SutePai_Reach[seat][9] = 1;
    for (int pos = 1; pos <= 14; ++pos) {
      const int code = pos <= 9 ? pos : pos + 1;  // distinct codes 1..9, 11..15
      game.sutepai_hyouji(seat, pos, code, 0);
      platform::GameObject* t = pai(code, seat);  // each seat takes the next copy
      ASSERT_TRUE(seen(t));
      const int n = pos - 1, row = n <= 5 ? 1 : (n <= 11 ? 2 : 3), col = n - 6 * (row - 1);
      float x = -1.2992951f + 0.70948567f * static_cast<float>(col);
      float z = -2.3054826f - 0.93948764f * static_cast<float>(row - 1);
      float turn = 180.0f;
      if (pos == 9) {
        x += 0.1115f;
        z -= 0.102f;
        turn = 90.0f;
      } else if (pos >= 10 && pos <= 12) {
        x += 0.219f;
      }
      const platform::Vec3 p = seatFrame(t, seat);
      EXPECT_NEAR(p.x, x, 1e-4) << pos;
      EXPECT_NEAR(p.z, z, 1e-4) << pos;
      static constexpr float kTurn[5] = {0, 0, 270, 180, 90};
      EXPECT_NEAR(t->localEulerAngles.y, std::fmod(turn + kTurn[seat], 360.0f), 1e-4) << pos;
    }
    EXPECT_EQ(game.reach_posi_y[seat], 2);
    EXPECT_EQ(game.nkgon_vector, seat);
    EXPECT_EQ(game.nkgon_p, 14);
  }
}

TEST_F(RiverAndMelds, RedFiveDiscardAndTheLowestFreeCopy) {
  game.sutepai_hyouji(2, 1, 5, 1);
  EXPECT_EQ(game.nkgon_k, 10);
  EXPECT_TRUE(seen(pai(10, 1)));
  for (int pos = 2; pos <= 4; ++pos) game.sutepai_hyouji(2, pos, 7, 0);
  model.Pai_front_u[7][2] = 0;  // called away
  game.sutepai_hyouji(3, 1, 7, 0);
  EXPECT_EQ(game.nkgon_u, 2);
  game.sutepai_hyouji(3, 2, 7, 0);
  // A fifth tile of a code has no copy: logged, nothing placed, the record names no tile.
  game.sutepai_hyouji(3, 3, 7, 0);
  EXPECT_EQ(game.nkgon_k, 0);
  EXPECT_FALSE(engine.log.lines().empty());
}

// Meld anchors by meld number: melds begin 2.4804745 apart from the seat's start, whatever
// their kind.
TEST_F(RiverAndMelds, TableMeldAnchorsPerMeldCount) {
  const float starts[5] = {0, 4.6f, 3.7f, 3.6f, 2.2f};
  const float rows[5] = {0, 5.75f, 7.6000004f, 5.4f, 7.6000004f};
  for (int seat = 1; seat <= 4; ++seat) {
    for (int e = 1; e <= 4; ++e) {
      SCOPED_TRACE(::testing::Message() << "seat " << seat << " meld " << e);
      const int code = 10 * ((e - 1) % 3) + seat + 1;  // own codes per seat and meld
      meld(seat, e, 2, 1, {code, code, code, 0});      // pon from the right: upright first
      game.Hyouji_naki(seat, e);
      platform::GameObject* first = pai(code, 1);
      const platform::Vec3 p = seatFrame(first, seat);
      EXPECT_NEAR(p.x, starts[seat] - 2.4804745f * static_cast<float>(e - 1), 1e-4);
      EXPECT_NEAR(p.z, -rows[seat], 1e-4);
      EXPECT_EQ(seen(first), seat != 1);  // the human's melds wait for the table view
      for (int c = 1; c <= 3; ++c) model.Pai_front_u[code][c] = 0;
    }
  }
  EXPECT_EQ(game.furo1[1], 12);
  EXPECT_EQ(game.furo_front_p[2], 2);  // the called tile lies sideways
  game.big_tehai_kesi();
  EXPECT_TRUE(seen(pai(game.furo_front_k[0], game.furo_front_u[0])));
}

TEST_F(RiverAndMelds, TableMeldLayoutsByKindAndSource) {
  const float W = 0.698568f, T = 0.102f, G = 0.0075f, H = 0.814f;
  const float A = W + G, B = W + T + G, C = B + 0.006f, E = H + G;
  struct Case {
    int kind, from;
    std::vector<std::pair<float, int>> tiles;  // offset from the anchor, pose code
  };
  const Case cases[] = {
      {1, 2, {{T, 2}, {T + E, 1}, {T + E + A, 1}}},
      {2, 2, {{0, 1}, {C, 2}, {C + E, 1}}},
      {2, 3, {{T, 2}, {T + B, 1}, {T + B + A, 1}}},
      {4, 1, {{0, 1}, {A, 1}, {A + B, 2}, {A + B, 2}}},
      {4, 3, {{T, 2}, {T, 2}, {T + B, 1}, {T + B + A, 1}}},
      {3, 0, {{0, 5}, {C, 2}, {C, 2}, {C + E, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " from " << c.from);
    game.furo2[2] = 0;
    meld(2, 1, c.kind, c.from, {1, 2, 3, 4});
    for (auto& row : model.Pai_front_u) row.fill(0);
    game.Hyouji_naki(2, 1);
    ASSERT_EQ(game.furo2[2], static_cast<int>(c.tiles.size()));
    for (std::size_t t = 0; t < c.tiles.size(); ++t) {
      platform::GameObject* o = pai(game.furo_right_k[t], game.furo_right_u[t]);
      EXPECT_NEAR(seatFrame(o, 2).x, 3.7f + c.tiles[t].first, 1e-4) << t;
      EXPECT_EQ(game.furo_right_p[t], c.tiles[t].second) << t;
    }
  }
  // An added kan places its one tile beside the pon's sideways tile.
  game.furo2[2] = 0;
  meld(2, 2, 5, 2, {7, 7, 7, 7});
  game.Hyouji_naki(2, 2);
  ASSERT_EQ(game.furo2[2], 1);
  EXPECT_NEAR(seatFrame(pai(7, 1), 2).x, 3.7f - 2.4804745f + C, 1e-4);
  EXPECT_NEAR(seatFrame(pai(7, 1), 2).z, -7.6000004f - T + W + G, 1e-4);
}

// A closed kan of fives shows a red five only when the red flag sits on tile 2 or 3, and then
// on a sideways tile; the face-down tiles lie lifted, turned over.
TEST_F(RiverAndMelds, ClosedKanRedFiveAndFaceDownPose) {
  meld(3, 1, 3, 0, {15, 15, 15, 15}, {0, 0, 1, 0});
  game.Hyouji_naki(3, 1);
  EXPECT_EQ(game.furo_rear_k[1], 20);
  EXPECT_EQ(game.furo_rear_k[0], 15);
  EXPECT_FLOAT_EQ(pai(15, 1)->localPosition.y, 0.86f + 0.5225f);
  EXPECT_FLOAT_EQ(pai(15, 1)->localEulerAngles.z, 180.0f);

  game.furo4[4] = 0;
  meld(4, 1, 3, 0, {25, 25, 25, 25}, {1, 0, 0, 1});
  game.Hyouji_naki(4, 1);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(game.furo_left_k[t], 25);
}

TEST_F(RiverAndMelds, MeldRowOriginsPerMeldCountWithDoraMarks) {
  game.DORA[0] = 21;
  const float s = 0.72f;
  const int base[5] = {0, 1, 11, 21, 6};
  for (int e = 1; e <= 4; ++e) {
    const int b = base[e];
    meld(1, e, 1, 3, {b, b + 1, b + 2, 0});  // chi: sideways first
    game.Hyouji_furo(e, 0);
    const float origin = 440.0f - 340.0f * s * static_cast<float>(e - 1);
    platform::GameObject* side = game.furo_tehai_right[b][1];
    ASSERT_TRUE(seen(side)) << e;
    EXPECT_NEAR(side->image()->rect.x, origin + 17 * s, 1e-3);
    EXPECT_FLOAT_EQ(side->image()->rect.y, -335.0f);  // on the upright tiles' line
    platform::GameObject* up = game.furo_tehai[b + 1][1];
    EXPECT_NEAR(up->image()->rect.x, origin + 17 * s + 109 * s, 1e-3);
    EXPECT_FLOAT_EQ(up->image()->rect.y, -335.0f);
  }
  EXPECT_EQ(game.furo_tehai_right[21][1]->image()->color, (platform::Color{1, 1, 0.68f, 1}));
  EXPECT_EQ(game.furo_tehai[22][1]->image()->color, (platform::Color{1, 1, 1, 1}));
}

TEST_F(RiverAndMelds, MeldRowKansAndTheBacksOfTheEditedDesign) {
  meld(1, 1, 4, 2, {5, 5, 5, 5}, {0, 1, 0, 0});
  game.Hyouji_furo(1, 0);
  EXPECT_TRUE(seen(game.furo_tehai_right[10][1]));  // the red five, sideways
  EXPECT_TRUE(seen(game.furo_tehai_right[5][1]));   // the fourth tile, on top
  EXPECT_NEAR(game.furo_tehai_right[5][1]->image()->rect.y, -335.0f + 66.24f, 1e-3);

  game.k_rule[RULE_TILE_DESIGN] = 1;
  meld(1, 2, 3, 0, {31, 31, 31, 31});
  game.Hyouji_furo(2, 1);
  EXPECT_TRUE(seen(game.furo_paise1[1]));
  EXPECT_TRUE(seen(game.furo_paise1[2]));
  EXPECT_FALSE(seen(game.furo_paise[1]));
  EXPECT_EQ(model.furo_paise_u[2], 1);
}

// Every call result redraws the human's meld of its number, whoever called; a redraw gives
// back the images the meld held, so the copies never run out and no image moves elsewhere.
TEST_F(RiverAndMelds, RedrawingAMeldNeverUsesUpItsImages) {
  meld(1, 1, 2, 1, {33, 33, 33, 0});
  for (int call = 0; call < 6; ++call) game.Hyouji_furo(1, 0);
  EXPECT_EQ(model.furo_tehai_u[33], (Ints<5>{0, 1, 1, 0, 0}));
  EXPECT_EQ(model.furo_tehai_right_u[33], (Ints<5>{0, 1, 0, 0, 0}));
  EXPECT_FALSE(seen(game.furo_tehai[33][3]));

  // The added kan over it: four tiles, the pon's images given back first.
  meld(1, 1, 5, 1, {33, 33, 33, 33});
  game.Hyouji_furo(1, 0);
  EXPECT_EQ(model.furo_tehai_right_u[33], (Ints<5>{0, 1, 1, 0, 0}));
  // After the kan's go-ahead the client frees every flag and redraws all melds.
  meld(1, 2, 2, 3, {34, 34, 34, 0});
  game.Hyouji_furo(2, 0);
  for (auto& row : model.furo_tehai_u) row.fill(0);
  for (auto& row : model.furo_tehai_right_u) row.fill(0);
  game.Hyouji_furo(1, 0);
  game.Hyouji_furo(2, 0);
  EXPECT_EQ(model.furo_tehai_u[34], (Ints<5>{0, 1, 1, 0, 0}));
  EXPECT_TRUE(seen(game.furo_tehai_right[34][1]));
  EXPECT_TRUE(seen(game.furo_tehai_right[33][2]));

  // Running out of copies is logged and the tile skipped; nothing else is touched.
  for (auto& row : model.furo_tehai_u) row.fill(1);
  const auto before = game.furo_tehai[33][1]->image()->rect;
  meld(1, 3, 2, 1, {33, 33, 33, 0});
  game.Hyouji_furo(3, 0);
  EXPECT_EQ(game.furo_tehai[33][1]->image()->rect, before);
  EXPECT_FALSE(engine.log.lines().empty());
}

TEST_F(RiverAndMelds, AMeldNumberTheHumanLacksDrawsNothing) {
  game.Hyouji_furo(2, 0);
  EXPECT_EQ(game.dore, 1);
  EXPECT_FLOAT_EQ(game.PAI_POSI_TEHAI_FURO_Y, -310.0f);
  game.Hyouji_naki(5, 1);
  EXPECT_EQ(game.i, 5);
  for (int c = 1; c <= 37; ++c) EXPECT_EQ(model.Pai_front_u[c][1], 0);
}

}  // namespace
}  // namespace mahjong::testing
