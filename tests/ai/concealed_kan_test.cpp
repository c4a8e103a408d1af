// A computer seat's concealed kan on its own draw.

#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "host/host_fixture.h"

namespace mahjong::testing {
namespace {

class ConcealedKan : public GameFixture {
 protected:
  // Host seat `player` (3 unless told) has drawn the 14th tile of `hand`; its waits are
  // those of the first 13 tiles.
  void drawn(std::string_view hand, bool inRiichi = false, int player = 3) {
    freshTable(game, 5);
    game.mNOKORI = 40;
    game.TONKYOKU = 1;
    game.mYNKIKN = {};
    game.compuDMKN = {};
    game.mrichiko = {};
    game.comp_Tenpaikun = {};
    for (int s = 1; s <= 4; ++s) {
      game.TOKUU[s] = 25000;
      game.yk[s] = 30 + s;
    }
    game.MU_FF = player;
    game.mcompu_MO_FF = player;
    game.GOhomsg_EP = EP_NONE;
    game.MQ_Kind = {};
    const std::vector<int> t = codes(hand);
    for (std::size_t x = 0; x < t.size() && x < 14; ++x) game.MQ_Kind[player][x + 1] = t[x];
    // The waits as the host recorded them before the draw.
    const int drawnTile = game.MQ_Kind[player][14];
    game.MQ_Kind[player][14] = 0;
    game.mQUICK(player);
    game.mNANIMACHI(player, 0);
    game.MQ_Kind[player][14] = drawnTile;
    if (inRiichi) game.mrichiko[player - 1] = 1;
  }
  int decide() { return game.KNCHECK(); }
  bool parked(int tile) {
    return game.GOhomsg_EP == EP_CONCEALED_KAN && game.GOhomsg_lpno == 2 &&
           game.GOhomsg_PKind == tile;
  }
};

TEST_F(ConcealedKan, HonourQuadWithSetsIsDeclaredAndParked) {
  drawn("777z 123m 456p 159s 2z 7z");
  EXPECT_EQ(decide(), 37);
  EXPECT_TRUE(parked(37));
}

TEST_F(ConcealedKan, KanThatBreaksARunEndsTheSearch) {
  // The 5p quad beside 4p and 6p is refused, and the 1m quad below it is not tried.
  drawn("555p 46p 1111m 9s 23z 4z 5p");
  EXPECT_EQ(decide(), 0);
  EXPECT_EQ(game.GOhomsg_EP, 0);
  // Without the 6p the same quad is declared.
  drawn("555p 4p 1111m 9s 23z 4z 6z 5p");
  EXPECT_EQ(decide(), 15);
}

// The judgement answers for seat 1 as for the computer seats, for a policy that plays seat 1
// as a computer player; it parks nothing, and does not need seat 1 to be the last drawer.
TEST_F(ConcealedKan, SeatOneIsJudgedAlikeAndNothingIsParked) {
  struct Case {
    const char* name;
    const char* hand;
    bool inRiichi;
    bool seatFourInRiichi;
    int tile;
  };
  for (const Case& c : {
           Case{"honour quad", "777z 123m 456p 159s 2z 7z", false, false, 37},
           Case{"not tenpai against a riichi", "777z 123m 456p 159s 2z 7z", false, true, 0},
           Case{"breaks a run", "555p 46p 1111m 9s 23z 4z 5p", false, false, 0},
           Case{"keeps the riichi waits", "222m 345p 678s 99s 55z 2m", true, false, 2},
           Case{"changes the riichi waits", "2223m 345p 678s 999s 2m", true, false, 0},
       }) {
    SCOPED_TRACE(c.name);
    for (const int player : {1, 3}) {
      drawn(c.hand, c.inRiichi, player);
      if (c.seatFourInRiichi) game.mrichiko[3] = 1;
      game.mcompu_MO_FF = 4;  // the last computer that drew
      EXPECT_EQ(game.computerConcealedKan(player), c.tile) << "player " << player;
      EXPECT_EQ(game.GOhomsg_EP, EP_NONE);
    }
  }
}

TEST_F(ConcealedKan, NoKanWhenTheTableForbidsIt) {
  struct Case {
    const char* name;
    void (*set)(GameController&);
  };
  for (const Case& c : {
           Case{"four kans on the table",
                [](GameController& g) {
                  g.mYNKIKN[1] = 2;
                  g.mYNKIKN[4] = 2;
                }},
           Case{"one seat with four kans", [](GameController& g) { g.mYNKIKN[2] = 4; }},
           Case{"the wall is empty", [](GameController& g) { g.mNOKORI = 0; }},
           Case{"not tenpai against a riichi", [](GameController& g) { g.mrichiko[0] = 1; }},
       }) {
    SCOPED_TRACE(c.name);
    drawn("777z 123m 456p 159s 2z 7z");
    c.set(game);
    EXPECT_EQ(decide(), 0);
    EXPECT_EQ(game.GOhomsg_EP, 0);
  }
  // Three kans and a tenpai hand against a riichi: declared.
  drawn("777z 123m 456p 78s 99s 7z");
  game.mYNKIKN[1] = 3;
  game.mrichiko[0] = 1;
  EXPECT_EQ(decide(), 37);
}

TEST_F(ConcealedKan, TooFewSetsMakeNoKan) {
  drawn("777z 13m 46p 79s 9p 2z 5z 6z 7z");
  EXPECT_EQ(decide(), 0);
}

TEST_F(ConcealedKan, RiichiSeatKeepsItsWaits) {
  // Waiting on 9s and 5z: the 2m quad leaves the waits as they are.
  drawn("222m 345p 678s 99s 55z 2m", true);
  EXPECT_EQ(decide(), 2);
  EXPECT_TRUE(parked(2));
  // Never for a tile held four times at the declaration.
  drawn("222m 345p 678s 99s 55z 2m", true);
  game.compuDMKN[2][2] = 1;
  EXPECT_EQ(decide(), 0);
  // 2223m waits on 1m, 3m and 4m; after the kan only on the 3m.
  drawn("2223m 345p 678s 999s 2m", true);
  EXPECT_EQ(decide(), 0);
  EXPECT_EQ(game.GOhomsg_EP, 0);
}

// The whole road through the referee: seat 2 holds 67777m 123p 456s 55z (waiting on 5m and
// 8m), draws the 1z, declares the 7m kan by its own decision and draws the 3z as the
// replacement. Its waits must then be those of 6m 123p 456s 55z 1z: none.
class ConcealedKanOnTheTable : public HostTest {};

TEST_F(ConcealedKanOnTheTable, KanOutsideRiichiLeavesTheHostWithTheNewWaits) {
  table(true);
  newMatch();
  forceDealer(1);
  rig(merge({hand(2, {6, 7, 7, 7, 7, 11, 12, 13, 24, 25, 26, 35, 35}),
             {{drawPosition(1), 31}, {drawPosition(2), 33}}}));
  game.THINK_rule[RULE_STRENGTH] = 5;
  bool seen = false;
  std::array<int, 15> waitsAfterKan{};
  // The real kan decision; the stand-in policy for the rest.
  ScriptedSeat seats;
  seats.onDecide = [&](GameController& g, int task, int seat) {
    if (task == GameController::T_KAN) {
      g.computerDecide(task, seat);
      return;
    }
    if (task == GameController::T_SUTEPAI && seat == 2 && g.mYNKIKN[2] == 1 && !seen) {
      seen = true;
      waitsAfterKan = g.RNN[2];
    }
    driver.decide(g, task, seat);
  };
  seats.sit(game, 2, 4);
  dealAndStart();
  ASSERT_EQ(game.RNN[2][1], 5);
  ASSERT_EQ(game.RNN[2][2], 8);
  ASSERT_TRUE(runToHandEnd());
  EXPECT_EQ(game.STOCK31[1][7], 1);
  ASSERT_TRUE(seen) << "seat 2 made no kan";
  for (int x = 1; x <= 13; ++x) EXPECT_EQ(waitsAfterKan[x], 0) << x;
  EXPECT_EQ(driver.results.back().check, "");
}

}  // namespace
}  // namespace mahjong::testing
