// The one-away expectation: each discard valued by the wins two steps ahead.

#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace mahjong::testing {
namespace {

class OneAwayExpectation : public GameFixture {
 protected:
  // 123m 456m 789p 11s 5s with the 1z and 3z to throw: after one honour, a draw of the 6s
  // or the 7s, and the other honour, the hand waits on the other of the two.
  void prepare(std::string_view river = "", std::string_view ownRiver = "",
               std::string_view hand = "123m 456m 789p 11s 5s 1z 3z") {
    freshTable(game, 5);
    addRiver(game, 2, river);
    addRiver(game, 1, ownRiver);
    setHand(game, hand);
    buildWorkCopy(game, 1);
    game.THINK_kind = GameController::T_SUTEPAI;
    game.comp_reechplus = 0;
    game.comp_LOCKEN[0][0] = 31;
    game.comp_LOCKEN[0][1] = 33;
    game.comp_LOCKEN_p[0][0] = 26;
    game.comp_LOCKEN_p[0][1] = 27;
    game.comp_ho = 99;
    game.comp_tenp = 0;
  }
  void candidate(int value, int tile) {
    int col = 1;
    while (game.comp_MO[2][col] != 0) ++col;
    game.comp_MO[1][col] = value;
    game.comp_MO[2][col] = tile;
  }
};

TEST_F(OneAwayExpectation, NoUsefulTilesChooseNothing) {
  prepare();
  game.comp_LOCKEN_p = {};
  game.COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
  EXPECT_EQ(game.comp_tenp, 0);
  EXPECT_EQ(game.comp_ho, 99);
  EXPECT_EQ(game.comp_ODPN10[31], 0);
}

TEST_F(OneAwayExpectation, WinsAreWeighedByTheirTilesAndTheDraw) {
  struct Case {
    const char* name;
    const char* river;
    const char* ownRiver;
    int value;
  };
  // Draw 6s, win on 7s (two-sided, 1 han, worth 2) and draw 7s, win on 6s (closed, worth
  // 1), each win worth its value times the unseen copies plus 1; then the thin-wait bonus of
  // an honour, its 3 unseen copies and 6.
  for (const Case& c : {
           Case{"all copies unseen", "", "", (2 * 4 + 1) + (1 * 4 + 1) + 3 + 6},
           // Two 6s visible: the draw of the 6s loses a quarter, the win on it counts 2.
           Case{"two 6s visible", "66s", "", (9 - 2) + (1 * 2 + 1) + 3 + 6},
           // None left: the quarter goes twice, and the win on it counts only 1.
           Case{"no 6s left", "6666s", "", (9 - 2 - 2) + 1 + 3 + 6},
           // The 7s in the seat's own river: each win on it is worth 1.
           Case{"furiten on the 7s", "", "7s", 1 + (1 * 4 + 1) + 3 + 6},
       }) {
    SCOPED_TRACE(c.name);
    prepare(c.river, c.ownRiver);
    game.COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
    EXPECT_EQ(game.comp_ODPN10[31], c.value);
    EXPECT_EQ(game.comp_ODPN10[33], c.value);
    EXPECT_EQ(game.comp_tenp, 2);
    EXPECT_EQ(game.comp_d_ODPN10, c.value);
  }
}

TEST_F(OneAwayExpectation, EqualValuesGoToTheDecompositionsFirstChoice) {
  prepare();
  candidate(80, 31);
  candidate(70, 33);
  game.COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
  EXPECT_EQ(game.comp_ho, 33);

  prepare();
  candidate(60, 31);
  candidate(60, 33);
  game.COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
  EXPECT_EQ(game.comp_ho, 31);

  // Values of 500 or more do not count: the first of the equal codes stays.
  prepare();
  candidate(600, 31);
  candidate(500, 33);
  game.COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
  EXPECT_EQ(game.comp_ho, 31);
}

TEST_F(OneAwayExpectation, ACallKeepsNothingOfTheCallBefore) {
  // The same discards and draws on another hand first (11s 9s: neither draw leaves a wait on
  // the 6s or the 7s), then the hand of the cases above, valued as ever.
  prepare("", "", "123m 456m 789p 11s 9s 1z 3z");
  game.COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
  const int other = game.comp_ODPN10[31];
  prepare();
  game.COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
  EXPECT_EQ(game.comp_ODPN10[31], (2 * 4 + 1) + (1 * 4 + 1) + 3 + 6);
  EXPECT_EQ(game.comp_ODPN10[33], (2 * 4 + 1) + (1 * 4 + 1) + 3 + 6);
  EXPECT_NE(other, game.comp_ODPN10[31]);
}

TEST_F(OneAwayExpectation, DiscardsTheHandDoesNotHoldAreSkipped) {
  prepare();
  game.comp_LOCKEN[0][0] = 32;  // not in the hand
  game.comp_LOCKEN[0][1] = 0;
  game.COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
  EXPECT_EQ(game.comp_ODPN10[32], 0);
  EXPECT_EQ(game.comp_ho, 99);
}

}  // namespace
}  // namespace mahjong::testing
