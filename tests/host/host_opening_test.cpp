// The match opening: seat boxes, name plates, portraits and the series ordinal; the round
// banner and the hand start.

#include "host/host_fixture.h"

namespace mahjong::testing {
namespace {

// Runs the opening timers on the virtual clock and checks which images come on and where they
// stand. SetUp gives the game a full set of inactive images, so one found active was switched on
// by the code under test. A test then picks the table and the number to show, fires a timer
// handler and runs the driver just past the expected delay before it looks.
class Opening : public HostTest {
 protected:
  // The scene owns the object; the game's arrays hold only the pointer.
  platform::GameObject* image(const std::string& name) {
    platform::GameObject& o = engine.scene.create(name);
    o.addImage();
    o.setActive(false);
    return &o;
  }
  void SetUp() override {
    for (int k = 1; k <= 4; ++k) {
      game.kaisi_frame_waku[k] = image("waku");
      game.kaisi_frame_back[k] = image("back");
      game.kyoku_frame_back[k] = image("panel");
      game.tnsp[k] = image("tnsp");
    }
    game.compname[0] = image("plate0");
    // These are the character numbers given to seats 2, 4 and 3 below, so each opponent has a
    // plate and a portrait to be placed.
    for (int c : {5, 7, 103}) {
      game.compname[c] = image("plate");
      game.model[c] = image("model");
    }
    game.model[1] = image("model1");
    // Row 1 is the tens and row 2 the units. The rows are emptied first so that the index of an
    // image equals its digit.
    for (int row = 1; row <= 2; ++row) {
      game.senme_n[row].clear();
      for (int d = 0; d <= 9; ++d) game.senme_n[row].push_back(image("digit"));
    }
    game.jyu.senme = image("caption");
    // Banners exist for hands 1 to 8 only; the last test relies on hand 9 having none.
    for (int b = 1; b <= 8; ++b) game.kaisi_tonkyoku[b] = image("banner");
    game.CharDataSetting[1].charno = 1;
    game.CharDataSetting[2].charno = 5;
    game.CharDataSetting[3].charno = 103;
    game.CharDataSetting[4].charno = 7;
  }
  static platform::Rect at(const platform::GameObject* o) { return o->image()->rect; }
};

TEST_F(Opening, SeriesOpeningPlacesSeatsPortraitsAndTheOrdinal) {
  table(true, GameController::MODE_SASIUMASEN);
  game.jyu_senme = 12;
  game.ontimer_kakuninclick(1);
  // The two delays, 0.3 s and 0.2 s, with 1 ms added so that the second one has certainly run out.
  driver.run(0.3 + 0.2 + 0.001);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JONG);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(game.tnsp[k]->activeSelf()) << k;
  // Seat 3 (across) is the box at (0, 197); its opponent 103 sits at (x, y + 25), 0.58.
  EXPECT_EQ(at(game.kaisi_frame_waku[3]).y, 197.0f);
  EXPECT_EQ(at(game.model[103]).x, 0.0f);
  EXPECT_EQ(at(game.model[103]).y, 222.0f);
  EXPECT_FLOAT_EQ(game.model[103]->localScale.x, 0.58f);
  EXPECT_FLOAT_EQ(game.model[103]->localScale.z, 1.0f);
  EXPECT_FLOAT_EQ(game.model_taikyokukaisi_jyu_scale, 0.58f);
  // Seat 1's plate is always plate 0; its portrait is the human's own character.
  EXPECT_TRUE(game.compname[0]->activeSelf());
  EXPECT_EQ(at(game.compname[0]).y, -197.0f - 98.0f);
  EXPECT_EQ(at(game.model[1]).y, -197.0f - 68.0f);
  // No plate is made for character 1, so the pointer may be null and is tested first.
  EXPECT_FALSE(game.compname[1] != nullptr && game.compname[1]->activeSelf());
  // Seat 2 (right) and its plate.
  EXPECT_EQ(at(game.compname[5]).x, 337.0f);
  EXPECT_EQ(at(game.compname[5]).y, -98.0f);
  // The ordinal 12: both digits and the caption.
  EXPECT_TRUE(game.senme_n[1][1]->activeSelf());
  EXPECT_EQ(at(game.senme_n[1][1]).x, -469.0f);
  EXPECT_TRUE(game.senme_n[2][2]->activeSelf());
  EXPECT_EQ(at(game.senme_n[2][2]).x, -412.0f);
  EXPECT_EQ(at(game.jyu.senme).x, -302.0f);
}

TEST_F(Opening, SingleDigitOrdinalAndThreeSeatBoxes) {
  table(false, GameController::MODE_SASIUMASEN);
  game.jyu_senme = 7;
  game.ontimer_kakuninclick(1);
  driver.run(0.6);
  // With 7 the tens row must stay dark altogether: no leading zero is shown.
  for (int d = 0; d <= 9; ++d) EXPECT_FALSE(game.senme_n[1][d]->activeSelf()) << d;
  EXPECT_TRUE(game.senme_n[2][7]->activeSelf());
  EXPECT_TRUE(game.kaisi_frame_waku[3]->activeSelf());
  EXPECT_FALSE(game.kaisi_frame_waku[4]->activeSelf());
  EXPECT_FALSE(game.tnsp[4]->activeSelf());
}

TEST_F(Opening, RoundBannerThenTheHandStartEvenWithoutABanner) {
  table(true);
  game.n_tonkyoku = 3;
  game.ontimer_kaisi_tonkyoku();
  driver.run(0.281);
  EXPECT_TRUE(game.kaisi_tonkyoku[3]->activeSelf());
  EXPECT_EQ(at(game.kaisi_tonkyoku[3]).y, 210.0f);
  // At 0.281 s the banner is up but the hand has not begun; 0.6 s later the start message has been
  // logged once.
  EXPECT_EQ(driver.countType(1), 0);
  driver.run(0.6);
  EXPECT_EQ(driver.countType(1), 1);

  game.n_tonkyoku = 9;
  game.ontimer_kaisi_tonkyoku();
  driver.run(0.88);
  // The log still holds the first start, so the second one brings the count to 2.
  EXPECT_EQ(driver.countType(1), 2);
}

}  // namespace
}  // namespace mahjong::testing
