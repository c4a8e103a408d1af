#pragma once

// The tests' fixture: a headless game (the simulator's HeadlessGame) per test, and the
// simulator's names the tests use.

#include <gtest/gtest.h>

#include <functional>

#include "sim/hand_checks.h"
#include "sim/headless_game.h"
#include "sim/seat1_driver.h"
#include "state/seat_decider.h"

namespace mahjong::testing {

using GameHarness = sim::HeadlessGame;
using sim::Answer;
using sim::bindTableModelAndRecords;
using sim::buildInputScene;
using sim::checkPoints;
using sim::checkTiles;
using sim::HostMessage;
using sim::Seat1Driver;
using sim::tableTotal;

// A seat decider made of two functions, for a test that scripts or watches a seat; an empty
// function leaves that side to the game's own.
struct ScriptedSeat : SeatDecider {
  std::function<void(GameController&, int kind)> onReceive;
  std::function<void(GameController&, int task, int seat)> onDecide;
  void receive(GameController& g, int kind) override {
    if (onReceive) {
      onReceive(g, kind);
    } else {
      SeatDecider::receive(g, kind);
    }
  }
  void decide(GameController& g, int task, int seat) override {
    if (onDecide) {
      onDecide(g, task, seat);
    } else {
      SeatDecider::decide(g, task, seat);
    }
  }
  // Takes seats first..last of the game.
  void sit(GameController& g, int first, int last) {
    for (int s = first; s <= last; ++s) g.seatDeciders[s] = this;
  }
};

class GameFixture : public ::testing::Test {
 protected:
  GameHarness world;
  platform::headless::HeadlessPlatform& engine = world.engine;
  GameController& game = world.game;
};

}  // namespace mahjong::testing
