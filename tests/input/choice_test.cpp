// Choosing the shape of a chi and which of several own-turn kans to declare.

#include <algorithm>
#include <string>

#include "client/touch_components.h"
#include "input/input_fixture.h"

namespace mahjong::testing {
namespace {

constexpr int kWest = 33;

bool calledChi(const Seat1Driver& d) {
  const auto& m = d.messages();
  return std::any_of(m.begin(), m.end(), [](const HostMessage& h) {
    return h.type == MSG_CALL_RESULT && h.furoKind == CALL_CHI && h.caller == 0;
  });
}

TEST_F(InputTest, ChiWithTwoShapesOpensAChoiceThatWaitsForAPick) {
  // 1s 2s 4s in hand and seat 4 discards 3s: shapes (1s 2s) and (2s 4s) fit.
  start({1, 4, 7, 12, 15, 18, 21, 22, 24, 31, 32, 33, 34}, kWest, {9, 19, 23});
  platform::GameObject& hide = engine.scene.create("hide_area", engine.scene.find("Canvas"));
  hide.addImage().rect = platform::Rect{0.0f, 0.0f, 1280.0f, 200.0f};
  placeButtonTouch(engine.scene, hide, "tehai0_click");

  ASSERT_TRUE(driver.discardTile(kWest));
  ASSERT_TRUE(driver.waitForCallQuestion(5.0));
  ASSERT_TRUE(driver.answer(Answer::Chi));
  EXPECT_EQ(driver.centreText(), 1);
  EXPECT_EQ(driver.offered(), std::vector<std::string>{"button_ten6"});
  EXPECT_EQ(game.cinopai, 1);
  // Only the first tile of each shape is bright.
  for (int s = 1; s <= 13; ++s) {
    const int t = game.JyanTaku->Tehai_Pai_Kind[1][s];
    EXPECT_EQ(driver.greyed(s), !(t == 21 || t == 22 || t == 24)) << "slot " << s;
  }

  ASSERT_TRUE(engine.tapObject(hide));
  EXPECT_TRUE(driver.isOffered("button_ten6")) << "the decide button stays";
  ASSERT_TRUE(driver.click("button_ten6"));
  EXPECT_EQ(game.cinopai, 1) << "nothing picked yet: decide waits";
  driver.advance(1.0);
  EXPECT_FALSE(calledChi(driver));

  ASSERT_TRUE(driver.tap(slot(24)));
  EXPECT_EQ(game.ChieKind, 2);
  EXPECT_EQ(game.JyanTaku->PaiCursol[slot(22)], 1);
  EXPECT_EQ(game.JyanTaku->PaiCursol[slot(24)], 1);
  EXPECT_NEAR(driver.rise(slot(24)), game.pai_up, 1e-3);
  ASSERT_TRUE(driver.click("button_ten6"));
  ASSERT_TRUE(driver.waitForTurn(5.0));
  EXPECT_TRUE(calledChi(driver));
  const auto& t = *game.JyanTaku;
  const int meld[3] = {t.Tehai_Furo_Pai1[1][1], t.Tehai_Furo_Pai2[1][1], t.Tehai_Furo_Pai3[1][1]};
  EXPECT_EQ(std::count(meld, meld + 3, 21), 0) << "the 1s stays in the hand";
  EXPECT_EQ(std::count(meld, meld + 3, 24), 1);
}

TEST_F(InputTest, ChiWithThreeShapesPicksByTheTouchedTile) {
  // 3p 4p 6p 7p in hand and seat 4 discards 5p.
  start({1, 4, 7, 13, 14, 16, 17, 23, 26, 31, 32, 33, 34}, kWest, {9, 19, 15});
  ASSERT_TRUE(driver.discardTile(kWest));
  ASSERT_TRUE(driver.waitForCallQuestion(5.0));
  ASSERT_TRUE(driver.answer(Answer::Chi));
  ASSERT_EQ(game.cinopai, 1);
  EXPECT_EQ(game.mgnkmsg->ChieKind, 1) << "the lowest shape is preset";
  EXPECT_EQ(game.ChieKind, 0);
  struct Case {
    int tile, shape;
  };
  for (const Case& c : {Case{14, 1}, Case{16, 2}, Case{17, 3}, Case{13, 1}}) {
    SCOPED_TRACE(c.tile);
    ASSERT_TRUE(driver.tap(slot(c.tile)));
    EXPECT_EQ(game.ChieKind, c.shape);
    EXPECT_EQ(game.mgnkmsg->ChieKind, c.shape);
  }
  ASSERT_TRUE(driver.tap(slot(1)));  // outside every shape: the pick stays
  EXPECT_EQ(game.ChieKind, 1);
}

TEST_F(InputTest, KanChoicePicksOneOfTwoConcealedKans) {
  // Four 1m and three 7p, the fourth 7p drawn: two concealed kans.
  start({1, 1, 1, 1, 17, 17, 17, 23, 26, 31, 32, 33, 34}, 17, {9, 9, 9, 35});
  ASSERT_TRUE(driver.isOffered("button_ten4"));
  ASSERT_TRUE(driver.click("button_ten4"));
  EXPECT_EQ(driver.centreText(), 2);
  EXPECT_EQ(game.knp, 1);
  ASSERT_TRUE(driver.click("button_ten6"));
  EXPECT_EQ(game.knp, 1) << "nothing picked yet";

  ASSERT_TRUE(driver.tap(driver.drawnSlot()));  // the drawn 7p marks all four
  EXPECT_EQ(game.kuk, 1);
  EXPECT_EQ(game.FOX2, 17);
  int marked = 0;
  for (int s = 1; s <= 14; ++s) marked += game.JyanTaku->PaiCursol[s];
  EXPECT_EQ(marked, 4);
  EXPECT_EQ(game.JyanTaku->PaiCursol[driver.drawnSlot()], 1);

  ASSERT_TRUE(driver.click("button_ten6"));
  EXPECT_EQ(game.knp, 0);
  EXPECT_EQ(game.kuk, 0);
  driver.advance(2.5);
  EXPECT_EQ(game.JyanTaku->Tehai_Furo_Kind[1][1], 3);
  EXPECT_EQ(game.JyanTaku->Tehai_Furo_Pai1[1][1], 17);
}

TEST_F(InputTest, KanChoiceBetweenAnAddedAndAConcealedKan) {
  // 1m 1m and four 7p in hand; seat 2 throws a 1m for the pon, and the human later draws the
  // fourth 1m: an added kan of 1m and a concealed kan of 7p are both on offer.
  start({1, 1, 4, 17, 17, 17, 17, 23, 26, 29, 32, 33, 34}, 31, {9, 19, 29, 37, 1}, {{2, {1}}});
  computerDiscards = {1};
  ASSERT_TRUE(driver.discardTile(31));
  ASSERT_TRUE(driver.waitForCallQuestion(5.0));
  ASSERT_TRUE(driver.answer(Answer::Pon));
  ASSERT_TRUE(driver.waitForTurn(5.0));
  ASSERT_TRUE(driver.discardTile(32));
  ASSERT_TRUE(driver.waitForTurn(10.0));
  ASSERT_EQ(game.KNP, 2);
  ASSERT_TRUE(driver.click("button_ten4"));
  ASSERT_EQ(game.knp, 1);

  auto marked = [this] {
    int n = 0;
    for (int s = 1; s <= 14; ++s) n += game.JyanTaku->PaiCursol[s];
    return n;
  };
  const int drawn = driver.drawnSlot();
  ASSERT_TRUE(driver.tap(drawn));  // the fourth 1m: the added kan, that tile alone
  EXPECT_EQ(game.kuk, 2);
  EXPECT_EQ(game.FOX3, 1);
  EXPECT_EQ(game.xm, drawn);
  EXPECT_EQ(marked(), 1);
  EXPECT_NEAR(driver.rise(drawn), game.pai_up, 1e-3);
  ASSERT_TRUE(driver.tap(slot(17)));  // a 7p: the concealed kan, four tiles
  EXPECT_EQ(game.kuk, 1);
  EXPECT_EQ(marked(), 4);
  ASSERT_TRUE(driver.tap(drawn));  // back to the added kan, and decide
  ASSERT_TRUE(driver.click("button_ten6"));
  EXPECT_EQ(game.gkirumsg->EP, 0);

  driver.advance(2.5);
  const auto& t = *game.JyanTaku;
  EXPECT_EQ(t.Tehai_Furo_Kind[1][1], 5) << "the pon became an added kan";
  EXPECT_EQ(t.Tehai_Furo_FromKind[1][1], 1) << "the pon's source (the next seat) stays";
  EXPECT_EQ(game.furokazu[0], 1);
  EXPECT_EQ(game.pkunk, 1);
  ASSERT_TRUE(driver.waitForTurn(5.0));
  EXPECT_GE(driver.hand()[drawn - 1], 1) << "the replacement draw in the drawn slot";
}

}  // namespace
}  // namespace mahjong::testing
