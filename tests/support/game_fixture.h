#pragma once

// The tests' fixture: a headless game (the simulator's HeadlessGame) per test, and the
// simulator's names the tests use.

#include <gtest/gtest.h>

#include "sim/hand_checks.h"
#include "sim/headless_game.h"
#include "sim/seat1_driver.h"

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

class GameFixture : public ::testing::Test {
 protected:
  GameHarness world;
  platform::headless::HeadlessPlatform& engine = world.engine;
  GameController& game = world.game;
};

}  // namespace mahjong::testing
