#pragma once

// Shared set-up of the referee's tests: a headless game with the stand-in players attached.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>

#include "state/messages.h"
#include "state/table_model.h"
#include "state/util.h"
#include "support/game_fixture.h"
#include "support/host_driver.h"
#include "support/wall_rig.h"

namespace mahjong::testing {

class HostTest : public GameFixture {
 protected:
  HostDriver driver{game};

  // A table of the given size with the match settings, before any hand.
  void table(bool fourPlayers, int mode = GameController::MODE_JIYUTAIKYOKU, int length = 0) {
    game.GAME_JOIN = fourPlayers;
    game.hito = fourPlayers ? 4 : 3;
    game.GAME_MODE = mode;
    game.rule[RULE_LENGTH] = length;
  }

  // Match start without the opening: reset, set-up, a new wall.
  void newMatch() {
    game.mZERO();
    game.InitGame();
    game.mKYOKUINIT();
    game.mYMYM();
  }

  // Puts the given tiles at the given wall positions (see rigWall).
  void rig(const std::map<int, int>& placed) { ASSERT_TRUE(rigWall(game, placed)); }

  // The 13 dealt tiles of a seat (positions 13s-12 .. 13s).
  static std::map<int, int> hand(int seat, std::initializer_list<int> tiles) {
    std::map<int, int> m;
    int p = 13 * seat - 12;
    for (int t : tiles) m[p++] = t;
    return m;
  }

  static std::map<int, int> merge(std::initializer_list<std::map<int, int>> parts) {
    std::map<int, int> all;
    for (const auto& part : parts) all.insert(part.begin(), part.end());
    return all;
  }

  // Makes seat d the dealer of the coming hand (and the first dealer of the match).
  void forceDealer(int d) {
    game.MYOY = game.KAIKYOKU_OY = game.MU_FF = game.pMYOY = d;
    for (int s = 1; s <= game.hito; ++s) game.yk[s] = 31 + mod(s - d, game.hito);
  }

  // Runs routines until the first hand result has arrived (or nothing is left to run).
  bool runToHandEnd(double maxSeconds = 600.0) {
    const double end = engine.routines.now() + maxSeconds;
    const std::size_t before = driver.results.size();
    while (driver.results.size() == before && engine.routines.pending() > 0 &&
           engine.routines.nextDue() <= end) {
      engine.routines.runNext();
    }
    return driver.results.size() > before;
  }

  // Deals the rigged wall and hands the hand start to the stand-in client.
  void dealAndStart() {
    game.mSENTAKU();
    game.ClientReceive(MSG_HAND_START);
  }

  // Live-wall position of the k-th draw after the deal (k from 1).
  int drawPosition(int k) const { return (game.GAME_JOIN ? 53 : 40) + k; }
};

}  // namespace mahjong::testing
