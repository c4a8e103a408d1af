// Discarding by touching the hand row, in both tap styles, and the touches that are refused.

#include "input/input_fixture.h"

namespace mahjong::testing {
namespace {

// Thirteen tiles that make no set and no pair, and the white dragon as the first draw.
constexpr std::initializer_list<int> kLoose = {1, 4, 7, 12, 15, 18, 23, 26, 29, 31, 32, 33, 34};
constexpr int kWhite = 35;

TEST_F(InputTest, OneTapRaisesOnPressAndDiscardsOnRelease) {
  start(kLoose, kWhite);
  const int a = slot(4);
  const int b = slot(15);
  ASSERT_TRUE(driver.press(a));
  EXPECT_NEAR(driver.rise(a), 21.8f, 1e-3);
  ASSERT_TRUE(driver.press(b));  // a new press lowers the raised tile
  EXPECT_FLOAT_EQ(driver.rise(a), 0.0f);
  EXPECT_NEAR(driver.rise(b), 21.8f, 1e-3);
  EXPECT_TRUE(driver.ownDiscards().empty()) << "a press never discards";

  // The release goes to the pressed tile wherever the finger is lifted.
  engine.input.release(0, platform::Vec2{0.0f, 2000.0f});
  const auto own = driver.ownDiscards();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].EP, 11);
  EXPECT_EQ(own[0].xm, b);
  EXPECT_EQ(own[0].HO, 15);
  // Until the re-sort the hand keeps the gap; the panel is gone and no slot is laid out.
  EXPECT_EQ(driver.hand()[b - 1], 0);
  EXPECT_TRUE(driver.offered().empty());
  for (const auto& t : game.Tentou) EXPECT_EQ(t.kind, 0);
  EXPECT_EQ(game.Nyuryoku, 0);
  driver.advance(0.3);
  EXPECT_EQ(driver.hand()[12], kWhite) << "re-sorted, the white dragon in the last slot";
}

TEST_F(InputTest, TwoTapSelectsThenDiscardsTheSelectedTile) {
  game.rule[RULE_TAP_STYLE] = 1;
  start(kLoose, kWhite);
  const int a = slot(1);
  const int b = slot(23);
  const int greyedSlot = slot(31);
  game.JyanTaku->Tehai_Pai_Dark[greyedSlot] = 1;

  ASSERT_TRUE(driver.tap(a));
  EXPECT_NEAR(driver.rise(a), 31.0f, 1e-3);
  ASSERT_TRUE(driver.tap(b));  // the selection moves
  EXPECT_FLOAT_EQ(driver.rise(a), 0.0f);
  EXPECT_NEAR(driver.rise(b), 31.0f, 1e-3);
  ASSERT_TRUE(driver.tap(greyedSlot));  // a greyed tile leaves the selection alone
  EXPECT_FLOAT_EQ(driver.rise(greyedSlot), 0.0f);
  EXPECT_EQ(game.paiupon, b);
  EXPECT_TRUE(driver.ownDiscards().empty());

  ASSERT_TRUE(driver.tap(b));
  const auto own = driver.ownDiscards();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].xm, b);
  EXPECT_EQ(game.paiupon, 0);
}

TEST_F(InputTest, TouchesAreRefusedWhileInputIsClosed) {
  struct Case {
    const char* what;
    void (*close)(GameController&);
  };
  const Case cases[] = {
      {"pause menu open", [](GameController& g) { g.cyudan_flag = true; }},
      {"another screen", [](GameController& g) { g.SCREEN_PROCESS = g.SCREEN_YAKU_PRE; }},
      {"no input", [](GameController& g) { g.Nyuryoku = 0; }},
      {"call question", [](GameController& g) { g.Nyuryoku = 2; }},
  };
  start(kLoose, kWhite);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int saved = game.Nyuryoku;
    const int screen = game.SCREEN_PROCESS;
    c.close(game);
    for (int style : {0, 1}) {
      game.rule[RULE_TAP_STYLE] = style;
      const int s = slot(7);
      driver.press(s);
      EXPECT_FLOAT_EQ(driver.rise(s), 0.0f);
      driver.release(s);
      driver.tap(s);
      EXPECT_TRUE(driver.ownDiscards().empty());
    }
    game.cyudan_flag = false;
    game.SCREEN_PROCESS = screen;
    game.Nyuryoku = saved;
  }
  game.rule[RULE_TAP_STYLE] = 0;
  EXPECT_TRUE(driver.discardTile(7)) << "input opens again";
  EXPECT_EQ(driver.ownDiscards().size(), 1u);
}

TEST_F(InputTest, GreyedTileIsNeitherRaisedNorDiscarded) {
  start(kLoose, kWhite);
  const int s = slot(12);
  game.JyanTaku->Tehai_Pai_Dark[s] = 1;
  ASSERT_TRUE(driver.press(s));
  EXPECT_FLOAT_EQ(driver.rise(s), 0.0f);
  ASSERT_TRUE(driver.release(s));
  EXPECT_TRUE(driver.ownDiscards().empty());
}

// As after a fourth call whose kuikae tiles are both remaining tiles: one must go anyway.
class FourMeldTest : public InputTest, public ::testing::WithParamInterface<int> {};

TEST_P(FourMeldTest, BothTilesGreyedStillDiscards) {
  const int style = GetParam();
  game.rule[RULE_TAP_STYLE] = style;
  start(kLoose, kWhite);
  game.furokazu[0] = 4;
  game.JyanTaku->Tehai_Pai_Kind[1][1] = 5;
  game.JyanTaku->Tehai_Pai_Kind[1][2] = 5;
  for (int s = 3; s <= 14; ++s) game.JyanTaku->Tehai_Pai_Kind[1][s] = 0;
  game.JyanTaku->Tehai_Pai_Dark[1] = 1;
  game.JyanTaku->Tehai_Pai_Dark[2] = 1;
  driver.syncHandRow();
  ASSERT_TRUE(driver.press(2));
  EXPECT_NEAR(driver.rise(2), style == 0 ? 0.0f : 31.0f, 1e-3) << "two-tap raises it";
  ASSERT_TRUE(driver.release(2));
  if (style == 1) {
    EXPECT_EQ(game.Nyuryoku, 1) << "the first tap only selects";
    EXPECT_EQ(game.paiupon, 2);
    ASSERT_TRUE(driver.tap(2));
  }
  EXPECT_EQ(game.ghomsg->xm, 2);
  EXPECT_EQ(game.Nyuryoku, 0) << "the discard went out";
}

INSTANTIATE_TEST_SUITE_P(TapStyles, FourMeldTest, ::testing::Values(0, 1));

TEST_F(InputTest, TagsNameTheirDisplayCodeAndCopy) {
  struct Case {
    const char* tag;
    int k, u;
  };
  const Case cases[] = {{"p5_2", 15, 2},   {"m10_4", 10, 4}, {"j7_1", 37, 1},   {"s10_3", 30, 3},
                        {"m1_1", 1, 1},    {"j8_1", -1, -1}, {"m11_1", -1, -1}, {"p5_5", -1, -1},
                        {"m01_1", -1, -1}, {"x5_1", -1, -1}, {"p5_12", -1, -1}, {"p5", -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    game.k = -1;
    game.u = -1;
    game.Hittag_routine(c.tag);
    EXPECT_EQ(game.k, c.k);
    EXPECT_EQ(game.u, c.u);
  }
}

}  // namespace
}  // namespace mahjong::testing
