#pragma once

// A rigged hand with the human as dealer, played through the seat-1 driver: the real host
// and client, computer seats that discard what they draw and never call, unless a test
// says otherwise.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <vector>

#include "support/game_fixture.h"
#include "support/wall_rig.h"

namespace mahjong::testing {

class InputTest : public GameFixture {
 protected:
  Seat1Driver driver{engine, game};
  // Tile codes the computer seats discard on their turns (in order), instead of the drawn
  // tile; and whether they pon the human's discards.
  std::vector<int> computerDiscards;

  ScriptedSeat computers;

  void SetUp() override {
    computers.onDecide = [this](GameController& g, int task, int seat) { decide(g, task, seat); };
    computers.sit(game, 2, 4);
  }

  // Deals a hand at the four-player table: the human's 13 tiles and his first draw (the
  // dealer's 14th tile), then the wall's next draws in order (seat 2, 3, 4, 1, 2, ...).
  // Waits until the human may discard.
  void start(std::initializer_list<int> human, int first, std::initializer_list<int> draws = {},
             std::map<int, std::vector<int>> others = {}) {
    game.GAME_JOIN = true;
    game.hito = 4;
    game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
    game.mZERO();
    game.InitGame();
    makeHumanDealer();
    game.mKYOKUINIT();
    game.mYMYM();
    std::map<int, int> placed;
    int p = 1;
    for (int t : human) placed[p++] = t;
    for (const auto& [seat, tiles] : others) {
      int q = 13 * seat - 12;
      for (int t : tiles) placed[q++] = t;
    }
    placed[53] = first;
    int d = 54;
    for (int t : draws) placed[d++] = t;
    ASSERT_TRUE(rigWall(game, placed));
    game.SCREEN_PROCESS = game.SCREEN_JONG;
    game.mSENTAKU();
    game.ClientReceive(MSG_HAND_START);
    ASSERT_TRUE(driver.waitForTurn());
  }

  // Slots of the tiles in the hand, for readable expectations.
  int slot(int code) const { return driver.slotOf(code); }

 private:
  void makeHumanDealer() {
    game.MYOY = 1;
    game.pMYOY = 1;
    game.KAIKYOKU_OY = 1;
    game.MU_FF = 1;
    game.mgfirst->OY = 1;
    for (int s = 1; s <= game.hito; ++s) game.yk[s] = 31 + (s - 1) % game.hito;
  }

  void decide(GameController& g, int task, int seat) {
    if (task == GameController::T_SUTEPAI) {
      const int s = seat;
      int slot = 14 - 3 * g.mfurokazu[s - 1];
      int tile = g.MQ_Kind[s][slot];
      if (!computerDiscards.empty()) {
        tile = computerDiscards.front();
        computerDiscards.erase(computerDiscards.begin());
      }
      g.RESULT_SUTEPAI_paikind = tile;
      g.RESULT_SUTEPAI_reach = 0;
      return;
    }
    if (task == GameController::T_ACTION)
      g.RESULT_PLAYER_action[seat - 1] = GameController::A_CANCEL;
  }
};

}  // namespace mahjong::testing
