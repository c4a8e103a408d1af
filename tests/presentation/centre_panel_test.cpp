// The centre panel (scores, winds, tiles left, round indicator, turn light) and the side panel
// (dora column, counters), and the centre box's colour.

#include "presentation/camera_components.h"
#include "presentation/table_fixture.h"

namespace mahjong::testing {
namespace {

class CentrePanel : public TableFixture {
 protected:
  // Shown score digits of a seat as (column, face), from the digit's place before the turn.
  std::vector<std::pair<int, int>> scoreDigits(int seat) {
    std::vector<std::pair<int, int>> out;
    for (int c = 0; c <= 7; ++c) {
      platform::GameObject* d = game.tensu[seat][c];
      if (!seen(d)) continue;
      static constexpr float kTurn[5] = {0, 0, 270, 180, 90};
      const double a = -kTurn[seat] * 3.14159265358979323846 / 180.0;
      const float x =
          static_cast<float>(d->localPosition.x * std::cos(a) + d->localPosition.z * std::sin(a));
      out.emplace_back(static_cast<int>(std::lround(x / 0.27f + 3.0f)),
                       presentation_face(d, game.tensu_dammy_mats));
    }
    return out;
  }
  static int presentation_face(const platform::GameObject* o, const MaterialList& faces) {
    for (std::size_t f = 0; f < faces.size(); ++f) {
      if (o->renderer()->materials[0] == faces[f]) return static_cast<int>(f);
    }
    return -1;
  }
  std::vector<std::pair<int, float>> counter(int tensRow, int unitsRow) {
    std::vector<std::pair<int, float>> out;
    for (int row : {tensRow, unitsRow}) {
      for (int d = 0; d <= 9; ++d) {
        platform::GameObject* o = game.tenbou_n[row][d];
        if (seen(o)) out.emplace_back(d, o->image()->rect.x);
      }
    }
    return out;
  }
};

TEST_F(CentrePanel, ScoreDigitsByColumn) {
  struct Case {
    int points;
    std::vector<std::pair<int, int>> digits;  // (column, face); face 10 is the minus sign
  };
  const Case cases[] = {
      {25000, {{1, 2}, {2, 5}, {3, 0}, {4, 0}, {5, 0}}},
      {-1200, {{1, 10}, {2, 1}, {3, 2}, {4, 0}, {5, 0}}},
      {100000, {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
      {100, {{3, 1}, {4, 0}, {5, 0}}},
      {0, {{5, 0}}},
      {-123400, {{-1, 10}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    for (int seat = 1; seat <= 4; ++seat) model.Tehai_Tokuten[seat] = c.points;
    game.tokuten_hyouji();
    for (int seat = 1; seat <= 4; ++seat) {
      auto digits = scoreDigits(seat);
      std::sort(digits.begin(), digits.end());
      EXPECT_EQ(digits, c.digits) << "seat " << seat;
    }
  }
  // The digits stand on the panel, turned to their seat.
  EXPECT_NEAR(game.tensu[3][6]->localPosition.y, 1.0188f, 1e-5);
  EXPECT_FLOAT_EQ(game.tensu[3][6]->localEulerAngles.y, 0.0f);
  EXPECT_FLOAT_EQ(game.tensu[2][6]->localEulerAngles.y, 90.0f);
}

TEST_F(CentrePanel, HonbaAndStickCounters) {
  const float x = -606.0f;
  model.Situation_Honba = 12;
  model.Situation_Reachbou = 3;
  game.YMDORA(-1);
  EXPECT_EQ(counter(1, 2), (std::vector<std::pair<int, float>>{{1, x + 24}, {2, x + 46}}));
  EXPECT_EQ(counter(3, 4), (std::vector<std::pair<int, float>>{{3, x + 29}}));
  EXPECT_FLOAT_EQ(game.tenbou_n[4][3]->image()->rect.y, 312.0f - 66.0f);
  model.Situation_Honba = 3;
  model.Situation_Reachbou = 12;
  game.YMDORA(-1);
  EXPECT_EQ(counter(1, 2), (std::vector<std::pair<int, float>>{{3, x + 29}}));
  EXPECT_EQ(counter(3, 4), (std::vector<std::pair<int, float>>{{1, x + 24}, {2, x + 46}}));
  EXPECT_TRUE(seen(game.leftwaku));
  EXPECT_TRUE(seen(game.cume0));
  EXPECT_FALSE(seen(game.homebar[2]));  // the conditions button is for rank mode only
}

TEST_F(CentrePanel, TilesLeftDigits) {
  struct Case {
    int left, tens, units;  // -1: hidden
  };
  for (const Case& c : {Case{70, 7, 0}, Case{10, 1, 0}, Case{9, -1, 9}, Case{0, -1, 0}}) {
    model.Situation_Nokori = c.left;
    game.nokori[1]->setActive(true);
    game.Hyouji_nokori();
    EXPECT_EQ(seen(game.nokori[1]), c.tens >= 0) << c.left;
    if (c.tens >= 0) {
      EXPECT_EQ(presentation_face(game.nokori[1], game.nokori_dammy_mats), c.tens);
    }
    EXPECT_EQ(presentation_face(game.nokori[2], game.nokori_dammy_mats), c.units) << c.left;
  }
}

TEST_F(CentrePanel, RoundBannerAndIndicatorFaces) {
  struct Case {
    bool four;
    int length, mode, hand, banner, face;
    const char* round;  // the picture both show: a round, or the last hand of the match
  };
  const Case cases[] = {
      {true, 0, 2, 1, 1, 0, "round_1"},     {true, 0, 2, 4, 8, 7, "round_last"},
      {true, 1, 2, 4, 4, 3, "round_4"},     {true, 1, 2, 8, 8, 7, "round_last"},
      {false, 1, 2, 3, 3, 2, "round_3"},    {false, 1, 2, 4, 5, 4, "round_5"},
      {false, 1, 2, 6, 8, 7, "round_last"}, {false, 0, 2, 3, 8, 7, "round_last"},
      {false, 1, 4, 6, 8, 7, "round_last"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.four << " length " << c.length << " hand " << c.hand);
    game.GAME_JOIN = c.four;
    game.hito = c.four ? 4 : 3;
    game.rule[RULE_LENGTH] = c.length;
    game.GAME_MODE = c.mode;
    game.TONKYOKU = c.hand;
    game.MYOY = 1;
    game.kyoku_kaisi_prepare();
    EXPECT_EQ(game.n_tonkyoku, c.banner);
    EXPECT_EQ(presentation_face(game.center_tonkyoku, game.center_tonkyoku_dammy_mats), c.face);
    EXPECT_EQ(game.kaisi_tonkyoku[c.banner]->image()->sprite, std::string("text_") + c.round);
    // The authored face holder's picture at that face.
    EXPECT_EQ(game.center_tonkyoku_dammy->renderer()->materials.at(c.face)->texture, c.round);
    EXPECT_EQ(model.Situation_Kyoku, c.hand);
  }
  game.n_tonkyoku = 3;
  game.TONKYOKU = 9;  // out of range: left as it was
  game.kyoku_kaisi_prepare();
  EXPECT_EQ(game.n_tonkyoku, 3);
}

// The plates count the winds from the dealer with a non-negative remainder, also when the
// plate comes before the dealer.
TEST_F(CentrePanel, WindPlatesFromTheDealer) {
  struct Case {
    bool four;
    int dealer;
    std::array<int, 5> faces;  // by plate 1..4; -1 untouched
  };
  const Case cases[] = {{true, 1, {0, 0, 1, 2, 3}},
                        {true, 3, {0, 2, 3, 0, 1}},
                        {true, 4, {0, 1, 2, 3, 0}},
                        {false, 2, {0, 2, 0, 1, -1}},
                        {false, 3, {0, 1, 2, 0, -1}}};
  for (const Case& c : cases) {
    for (int p = 1; p <= 4; ++p) game.tnsp[p]->renderer()->materials.clear();
    game.GAME_JOIN = c.four;
    game.MYOY = c.dealer;
    game.tnsp_henkou();
    for (int p = 1; p <= 4; ++p) {
      const auto& m = game.tnsp[p]->renderer()->materials;
      EXPECT_EQ(m.empty() ? -1 : presentation_face(game.tnsp[p], game.tnsp_dammy_mats), c.faces[p])
          << "dealer " << c.dealer << " plate " << p;
    }
  }
  game.MYOY = 0;  // no dealer: nothing changes
  game.tnsp[1]->renderer()->materials.clear();
  game.tnsp_henkou();
  EXPECT_TRUE(game.tnsp[1]->renderer()->materials.empty());
}

TEST_F(CentrePanel, DoraColumnWithKanDoraAndRedFive) {
  game.rule[RULE_TILE_DESIGN] = 1;
  game.YMDORA(0);
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_TRUE(seen(game.paise_dorahyouji1[slot]));
    EXPECT_NEAR(game.paise_dorahyouji1[slot]->image()->rect.y, 181.0f - 48.76f * (slot - 1), 1e-3);
    EXPECT_FALSE(seen(game.paise_dorahyouji[slot]));
  }
  game.pM_Kind[1] = 25;  // a red five indicator
  game.pM_Aka[1] = 1;
  game.pM_Kind[3] = 25;  // the first kan's indicator: the plain five
  game.pM_Kind[5] = 25;  // the second kan's: another plain five, the next copy
  game.YMDORA(1);
  game.YMDORA(2);
  game.YMDORA(3);
  EXPECT_TRUE(seen(game.dorahyouji_pai[30][1]));
  EXPECT_FLOAT_EQ(game.dorahyouji_pai[30][1]->image()->rect.y, 181.0f);
  EXPECT_TRUE(seen(game.dorahyouji_pai[25][1]));
  EXPECT_NEAR(game.dorahyouji_pai[25][1]->image()->rect.y, 181.0f - 48.76f, 1e-3);
  EXPECT_NEAR(game.dorahyouji_pai[25][2]->image()->rect.y, 181.0f - 2 * 48.76f, 1e-3);
  game.YMDORA(0);
  EXPECT_FALSE(seen(game.dorahyouji_pai[30][1]));
}

TEST_F(CentrePanel, LightAndCentreBoxColoursStayInRange) {
  game.timercount_center_light = 3;
  game.timer_center_light_routine();
  EXPECT_EQ(game.center_light_object->renderer()->color, (platform::Color{0.46f, 0.46f, 0.46f, 1}));
  EXPECT_EQ(game.timercount_center_light, 0.0f);

  // The authored centre box is tinted when the scene starts.
  platform::GameObject* box = engine.scene.find("center");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->getComponent<center_script>(), nullptr);
  EXPECT_EQ(box->getComponent<center_script>()->myCube, box);
  EXPECT_EQ(box->renderer()->color, (platform::Color{1, 1, 0.016f, 1}));
}

}  // namespace
}  // namespace mahjong::testing
