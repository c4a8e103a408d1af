// The action buttons on the human's own turn and on an offered discard: riichi and its
// cancel, the silent downgrade of a riichi discard, own-turn kans, the refused win, the pass,
// and the touch areas around the hand.

#include <algorithm>
#include <string>
#include <vector>

#include "client/touch_components.h"
#include "input/input_fixture.h"

namespace mahjong::testing {
namespace {

using Names = std::vector<std::string>;

// 123m 456p 789s 56m 99p and the west wind drawn: only the west wind's discard keeps a wait.
constexpr std::initializer_list<int> kOneWait = {1, 2, 3, 5, 6, 14, 15, 16, 19, 19, 27, 28, 29};
constexpr int kWest = 33;

// A scene object with an image carrying the touch component of a touch area.
platform::GameObject& touchArea(platform::Scene& scene, const std::string& type) {
  platform::GameObject& area = scene.create(type + "_area", scene.find("Canvas"));
  area.addImage().rect = platform::Rect{0.0f, 0.0f, 1280.0f, 200.0f};
  placeButtonTouch(scene, area, type);
  return area;
}

TEST_F(InputTest, RiichiGreysTheDiscardsThatBreakTheWaitAndCancelRestores) {
  start(kOneWait, kWest);
  EXPECT_EQ(driver.offered(), Names{"button_ten1"});
  ASSERT_TRUE(driver.click("button_ten1"));
  EXPECT_EQ(driver.offered(), Names{"button_ten0"}) << "only the cancel button";
  for (int s = 1; s <= 14; ++s) {
    EXPECT_EQ(driver.greyed(s), s != slot(kWest)) << "slot " << s;
  }
  ASSERT_TRUE(driver.click("button_ten0"));
  for (int s = 1; s <= 14; ++s) EXPECT_FALSE(driver.greyed(s));
  EXPECT_EQ(driver.offered(), Names{"button_ten1"});
  EXPECT_EQ(game.REACHPUSHED_COUNT, 0);

  ASSERT_TRUE(driver.click("button_ten1"));
  driver.discardTile(5);  // greyed: refused
  EXPECT_TRUE(driver.ownDiscards().empty());
  ASSERT_TRUE(driver.discardTile(kWest));
  driver.advance(2.0);  // the announcement, then the riichi discard itself
  const auto own = driver.ownDiscards();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].EP, 12);
  EXPECT_EQ(game.JyanTaku->Tehai_ReachFlag[1], 1);
  for (int c = 1; c <= 37; ++c) EXPECT_EQ(game.DMKN[c], 0);
  // The stick has been placed: the human's own stick is marked for the rank mode and paid.
  EXPECT_EQ(game.REACHSITA, 1);
  EXPECT_EQ(game.JyanTaku->Tehai_Tokuten[1], game.JyanTaku->Tehai_Tokuten[2] - 1000);
}

// In riichi the drawn tile goes out by itself, but never while the pause menu is open, and
// not at all once the player has left the match.
class RiichiAutoDiscard : public InputTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RiichiAutoDiscard, WaitsForThePauseMenuAndStopsOffTheTable) {
  const bool leave = GetParam();
  start(kOneWait, kWest, {35, 36, 37, 32});
  ASSERT_TRUE(driver.click("button_ten1"));
  ASSERT_TRUE(driver.discardTile(kWest));
  // The three computer seats throw their dragons; the human draws the south wind.
  ASSERT_TRUE(driver.advanceUntil([&] { return game.timer_reach_on; }));
  driver.clearMessages();
  if (leave) {
    game.SCREEN_PROCESS = game.SCREEN_TITLE;
  } else {
    game.cyudan_flag = true;
  }
  driver.advance(3.0);
  EXPECT_TRUE(driver.ownDiscards().empty());
  EXPECT_EQ(game.timer_reach_on, !leave) << "paused, it waits; off the table, it is gone";
  if (!leave) {
    game.cyudan_flag = false;
    driver.advance(1.0);
    const auto own = driver.ownDiscards();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].EP, 11);
  }
}

INSTANTIATE_TEST_SUITE_P(PausedOrLeft, RiichiAutoDiscard, ::testing::Bool());

TEST_F(InputTest, RiichiDiscardThatBreaksTenpaiGoesOutPlain) {
  start(kOneWait, kWest);
  game.REACHPUSHED_COUNT = 1;  // riichi prepared without the greying
  ASSERT_TRUE(driver.discardTile(5));
  driver.advance(2.0);
  const auto own = driver.ownDiscards();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].EP, 11);
  EXPECT_EQ(game.JyanTaku->Tehai_ReachFlag[1], 0);
  EXPECT_EQ(game.ppRON[1], 0);
}

TEST_F(InputTest, RiichiWithFourOfATileMarksItAgainstAConcealedKan) {
  // 1111m 3m 456p 789s 99p, and the west wind drawn: riichi waiting on 2m.
  start({1, 1, 1, 1, 3, 14, 15, 16, 19, 19, 27, 28, 29}, kWest);
  ASSERT_TRUE(driver.click("button_ten1"));
  ASSERT_TRUE(driver.discardTile(kWest));
  driver.advance(2.0);
  ASSERT_EQ(driver.ownDiscards().size(), 1u);
  EXPECT_EQ(driver.ownDiscards()[0].EP, 12);
  EXPECT_EQ(game.DMKN[1], 1);
  EXPECT_EQ(game.DMKN[3], 0);
  EXPECT_NE(game.ppRON[1], 0) << "the waits at the declaration are kept";
}

TEST_F(InputTest, InRiichiWithAKanOnOfferOnlyTheDrawnTileMayGo) {
  // 111m 234p 567s 99p 56m: riichi on the west wind, then the fourth 1m comes.
  start({1, 1, 1, 12, 13, 14, 25, 26, 27, 19, 19, 5, 6}, kWest, {9, 9, 9, 1});
  ASSERT_TRUE(driver.click("button_ten1"));
  ASSERT_TRUE(driver.discardTile(kWest));
  ASSERT_TRUE(driver.waitForTurn(10.0));
  ASSERT_EQ(game.richiko[0], 1);
  ASSERT_TRUE(driver.isOffered("button_ten4")) << "the kan keeps the waits";
  EXPECT_FALSE(game.timer_reach_on) << "no automatic discard while he decides";
  const int drawn = driver.drawnSlot();
  for (int style : {0, 1}) {
    game.rule[RULE_TAP_STYLE] = style;
    driver.tap(slot(12));
    driver.tap(slot(12));
    EXPECT_NEAR(driver.rise(slot(12)), 0.0f, 1e-3);
  }
  EXPECT_EQ(driver.ownDiscards().size(), 1u) << "only the riichi discard so far";
  game.rule[RULE_TAP_STYLE] = 0;
  ASSERT_TRUE(driver.discard(drawn));
  ASSERT_EQ(driver.ownDiscards().size(), 2u);
  EXPECT_EQ(driver.ownDiscards()[1].HO, 1);
}

TEST_F(InputTest, OwnTurnKanIsDeclaredThroughTheTurnRecord) {
  // Three 7p in hand and the fourth drawn: the kan button, then the host's kan.
  start({1, 4, 7, 17, 17, 17, 23, 26, 29, 31, 32, 33, 34}, 17, {9, 9, 9, 35});
  ASSERT_TRUE(driver.isOffered("button_ten4"));
  ASSERT_TRUE(driver.click("button_ten4"));
  EXPECT_EQ(game.gkirumsg->EP, 0) << "cleared once the host has the reply";
  driver.advance(2.5);
  const auto& m = driver.messages();
  const bool kan = std::any_of(m.begin(), m.end(), [](const HostMessage& h) {
    return h.type == MSG_CALL_RESULT && h.furoKind == CALL_CONCEALED_KAN && h.caller == 0;
  });
  EXPECT_TRUE(kan);
  EXPECT_EQ(game.JyanTaku->Tehai_Furo_Kind[1][1], 3);
}

TEST_F(InputTest, RefusedWinShowsItsReasonAndKeepsTheTurn) {
  struct Case {
    int cyonbo;
    int text;
  };
  const Case cases[] = {{1, 3}, {2, 4}, {6, 4}, {3, 5}, {4, 0}};
  start(kOneWait, kWest);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cyonbo);
    game.CENTER_TEXT_KESI();
    game.JyanTaku->NakiKind[8] = 1;
    game.button_disable();
    game.Tentou_routine();
    ASSERT_TRUE(driver.isOffered("button_ten5"));
    game.JyanTaku->cyonbo = c.cyonbo;
    ASSERT_TRUE(driver.click("button_ten5"));
    EXPECT_EQ(driver.centreText(), c.text);
    EXPECT_FALSE(driver.isOffered("button_ten5"));
    EXPECT_TRUE(driver.isOffered("button_ten1")) << "the other buttons stay";
    EXPECT_EQ(game.Nyuryoku, 1);
  }
  game.JyanTaku->NakiKind[8] = 0;
  EXPECT_TRUE(driver.discardTile(kWest));
  EXPECT_EQ(driver.ownDiscards().size(), 1u);
}

TEST_F(InputTest, PassAnswersTheOfferAndPlayGoesOn) {
  // Seat 2 discards the north wind, which the human holds twice.
  start({1, 4, 7, 12, 15, 18, 23, 26, 29, 31, 32, 34, 34}, kWest, {34, 9, 9});
  platform::GameObject& hide = touchArea(engine.scene, "tehai0_click");
  ASSERT_TRUE(driver.discardTile(kWest));
  ASSERT_TRUE(driver.waitForCallQuestion(5.0));
  EXPECT_EQ(driver.offered(), (Names{"button_ten3", "cancel_back"}));
  EXPECT_TRUE(game.timer_nkgon_on) << "the discard blinks";

  // The area that hides the panel waits while the question is open.
  ASSERT_TRUE(engine.tapObject(hide));
  EXPECT_EQ(driver.offered(), (Names{"button_ten3", "cancel_back"}));

  // The pass area passes on the press, before any release.
  ASSERT_TRUE(engine.input.pressOn(*game.cancel_back));
  EXPECT_FALSE(game.timer_nkgon_on);
  EXPECT_EQ(game.Nyuryoku, 0);
  for (int a = 1; a <= 8; ++a) EXPECT_EQ(game.JyanTaku->NakiKind[a], 0);
  engine.input.releaseOn(*game.cancel_back);
  driver.clearMessages();
  driver.advance(2.0);
  const auto& m = driver.messages();
  EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const HostMessage& h) {
    return h.type == MSG_TURN && h.EP == discardEvent(3, false);
  })) << "seat 3 discards next";
}

TEST_F(InputTest, TouchAreasLayThePanelOutAgainWithoutClearingCallGreying) {
  // Seat 4 discards 1s; the human chis it with 2s 3s and keeps a 4s, which may not go now.
  start({1, 4, 7, 12, 15, 18, 22, 23, 24, 31, 32, 33, 34}, kWest, {9, 19, 21});
  platform::GameObject& hide = touchArea(engine.scene, "tehai0_click");
  platform::GameObject& back = touchArea(engine.scene, "tehai2_click");
  ASSERT_TRUE(driver.discardTile(kWest));
  ASSERT_TRUE(driver.waitForCallQuestion(5.0));
  ASSERT_TRUE(driver.answer(Answer::Chi));  // one shape only: sent at once
  ASSERT_TRUE(driver.waitForTurn(5.0));
  EXPECT_EQ(game.JyanTaku->Tehai_Furo_Kind[1][1], 1);
  ASSERT_NE(slot(24), 0);
  EXPECT_TRUE(driver.greyed(slot(24)));

  ASSERT_TRUE(engine.tapObject(hide));
  ASSERT_TRUE(engine.tapObject(back));
  EXPECT_TRUE(driver.greyed(slot(24))) << "the kuikae tile stays greyed";
  driver.discardTile(24);
  EXPECT_TRUE(driver.ownDiscards().size() == 1u && driver.ownDiscards()[0].HO == kWest);
  ASSERT_TRUE(driver.discardTile(1));
  EXPECT_EQ(driver.ownDiscards().size(), 2u);
}

}  // namespace
}  // namespace mahjong::testing
